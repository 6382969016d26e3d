#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "screens/social/SocialDetailDialog.h"
#include "screens/social/UIGuildCharacter.h"
#include "screens/social/UIGuildRoleSelectionManager.h"
#include "screens/social/UIGuildSkill.h"
#include "screens/social/UIGuildSkillSelectionManager.h"
#include "screens/social/UISocialGroup.h"
#include "ui/kit/UIGageValue.h"

namespace Varkendel {

class GuildData;
class InputFieldWrapper;
class UIGuildCreate;
class UIGuildMemberRoleSetting;
class UIGuildRoleSetting;

// The guild window: the client's guild (name, leader, level with its experience gauge, skill
// points, message), its members with their roles (leader, online, offline), its roles, every
// registered guild skill at the guild's level of it, and the create, change leader, role, member
// role, message, kick and leave controls. Every change is a request through the owning character;
// the lists follow the client guild event. The message field is replaced only when the server's
// message changes, so a half-typed message survives refreshes of the same message.
//
// Left unset: the texts "GuildName", "LeaderName", "Level", "SkillPoint", "Message", the gauge
// "Exp" (with its "Text"), the field "MessageField", the containers "Roles" and "Skills", the
// detail views "RoleDialog" and "SkillDialog", the dialogs "GuildCreate", "GuildRoleSetting" and
// "GuildMemberRoleSetting" (searched from the window's parent), and the buttons "Create",
// "ChangeLeader", "SetRole", "SetMemberRole", "SetMessage", "Kick" and "Leave".
class UIGuild : public UISocialGroupT<UIGuildCharacter> {
 public:
  Engine::Ref<UIGuildRole> uiRoleDialog;
  Engine::Ref<UIGuildRole> uiRolePrefab;
  Engine::Ref<Engine::Transform> uiRoleContainer;
  Engine::Ref<UIGuildSkill> uiSkillDialog;
  Engine::Ref<UIGuildSkill> uiSkillPrefab;
  Engine::Ref<Engine::Transform> uiSkillContainer;
  Engine::Ref<TextWrapper> textGuildName, textLeaderName, textLevel, textSkillPoint, textMessage;
  UIGageValue uiGageExp;
  Engine::Ref<InputFieldWrapper> inputFieldMessage;
  Engine::Ref<UIGuildCreate> uiGuildCreate;
  Engine::Ref<UIGuildRoleSetting> uiGuildRoleSetting;
  Engine::Ref<UIGuildMemberRoleSetting> uiGuildMemberRoleSetting;

  template <class V>
  void Fields(V& v) {
    UISocialGroupT::Fields(v);
    v("uiRolePrefab", uiRolePrefab);
    v("uiSkillPrefab", uiSkillPrefab);
    v("uiGageExp", uiGageExp);
  }

  static GuildData* Guild();
  UIList* RoleList();
  UIGuildRoleSelectionManager* RoleSelectionManager();
  UIList* SkillList();
  UIGuildSkillSelectionManager* SkillSelectionManager();

  void UpdateGuildUIs(GuildData* guild);
  void UpdateUIs() override;
  bool IsRoleAvailable(uint8_t guildRole);

  int32_t GetSocialId() override;
  int32_t GetMaxMemberAmount() override;
  bool IsLeader(const std::string& characterId) override;
  bool CanKick(const std::string& characterId) override;
  bool OwningCharacterIsLeader() override;
  bool OwningCharacterCanKick() override;

  void OnClickCreateGuild();
  void OnClickChangeLeader();
  void OnClickSetRole();
  void OnClickSetMemberRole();
  void OnClickSetGuildMessage();
  void OnClickKickFromGuild();
  void OnClickLeaveGuild();

 protected:
  void BindParts() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateTexts(const GuildData* guild);
  void UpdateRoles(const GuildData& guild);
  void UpdateSkills(const GuildData& guild);

  std::string guildMessage_;
  bool messageShown_ = false;
  Engine::Ref<UIList> roleList_, skillList_;
  SocialDetailDialog<UIGuildRole, UIGuildRoleSelectionManager> roleDialog_;
  SocialDetailDialog<UIGuildSkill, UIGuildSkillSelectionManager> skillDialog_;
  Engine::Event<GuildData*>::Handle guildHandle_ = 0;
};

}  // namespace Varkendel
