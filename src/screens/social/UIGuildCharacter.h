#pragma once

#include <cstdint>

#include "definitions/core/SocialSystemSetting.h"
#include "engine/core/Ref.h"
#include "screens/social/UISocialCharacter.h"

namespace Varkendel {

class TextWrapper;

// A guild member entry: the member as a social entry, and its role's name (child "Role").
class UIGuildCharacter : public UISocialCharacter {
 public:
  Engine::Ref<TextWrapper> uiGuildRole;

  template <class V>
  void Fields(V& v) {
    UISocialCharacter::Fields(v);
    v("uiGuildRole", uiGuildRole);
  }

  uint8_t GuildRole() const { return guildRole_; }
  void Setup(const UISocialCharacterData& data, uint8_t guildRole, const GuildRoleData& guildRoleData);

 private:
  uint8_t guildRole_ = 0;
};

// One role of a guild's table: its name, its two rights and its share of experience.
// Views left unset come from the children "Name", "CanInvite", "CanKick" and "ShareExp".
class UIGuildRole : public UISelectionEntry<GuildRoleData> {
 public:
  Engine::Ref<TextWrapper> textRoleName, textCanInvite, textCanKick, textShareExpPercentage;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("textRoleName", textRoleName);
  }

  void UpdateData() override;

 protected:
  void Awake() override;
  void BindParts();

 private:
  bool partsBound_ = false;
};

}  // namespace Varkendel
