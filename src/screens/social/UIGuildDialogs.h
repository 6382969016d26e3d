#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/core/SocialSystemSetting.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "net/social/SocialCharacterData.h"
#include "screens/social/UISocialDialog.h"

namespace Varkendel {

class DropdownWrapper;
class InputFieldWrapper;
class TextWrapper;
class UIItemAmounts;

// Creates a guild: the name field, the gold the owning character holds against the gold the
// creation takes (red when short) and the items it takes. The server checks the name, the gold
// and the items. Left unset: "Name", "RequireGold", "RequireItems"; the buttons "Create", "Close".
class UIGuildCreate : public UISocialDialog {
 public:
  Engine::Ref<InputFieldWrapper> inputFieldGuildName;
  Engine::Ref<TextWrapper> textRequireGold;
  Engine::Ref<UIItemAmounts> uiRequireItems;

  template <class V>
  void Fields(V& v) {
    UISocialDialog::Fields(v);
    v("inputFieldGuildName", inputFieldGuildName);
    v("textRequireGold", textRequireGold);
  }

  void OnClickCreate();

 protected:
  void BindParts() override;
  void OnEnable() override;
};

// Edits one role of the leader's guild: its name, its two rights and its share of experience.
// An empty name, or a share that is not a whole number from 0 to 255, shows its error in the
// shared dialog, sends nothing and keeps the dialog open. Left unset: "Name", "ShareExp",
// "CanInvite", "CanKick"; the buttons "Confirm", "Close".
class UIGuildRoleSetting : public UISocialDialog {
 public:
  Engine::Ref<InputFieldWrapper> inputFieldRoleName;
  Engine::Ref<InputFieldWrapper> inputFieldShareExpPercentage;
  Engine::Ref<Engine::Toggle> toggleCanInvite;
  Engine::Ref<Engine::Toggle> toggleCanKick;
  uint8_t guildRole = 0;

  template <class V>
  void Fields(V& v) {
    UISocialDialog::Fields(v);
    v("inputFieldRoleName", inputFieldRoleName);
    v("inputFieldShareExpPercentage", inputFieldShareExpPercentage);
    v("toggleCanInvite", toggleCanInvite);
    v("toggleCanKick", toggleCanKick);
  }

  void Show(uint8_t role, const std::string& roleName, bool canInvite, bool canKick, uint8_t shareExpPercentage);
  using UISocialDialog::Show;
  void OnClickSetting();

 protected:
  void BindParts() override;
};

// Sets a member's role: the member's name and level and a drop-down of the roles, "none" in
// place of the leader's role 0, which cannot be given. Left unset: "Name", "Level", "Roles"; the
// buttons "Confirm", "Close".
class UIGuildMemberRoleSetting : public UISocialDialog {
 public:
  Engine::Ref<TextWrapper> uiTextName;
  Engine::Ref<TextWrapper> uiTextLevel;
  Engine::Ref<DropdownWrapper> dropdownRoles;
  std::string characterId;

  template <class V>
  void Fields(V& v) {
    UISocialDialog::Fields(v);
    v("uiTextName", uiTextName);
    v("uiTextLevel", uiTextLevel);
    v("dropdownRoles", dropdownRoles);
  }

  void Show(const std::vector<GuildRoleData>& roles, const SocialCharacterData& member, uint8_t guildRole);
  using UISocialDialog::Show;
  void OnClickSetting();

 protected:
  void BindParts() override;
};

}  // namespace Varkendel
