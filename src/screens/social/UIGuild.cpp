/*
 * Shows the client's guild: texts, experience gauge, members, roles and skills, with buttons that
 * open dialogs or send requests to the server. A guild update from the network manager goes to
 * UpdateGuildUIs, which refreshes the texts and then rebuilds the three lists. Button handlers
 * change no guild data themselves; a change becomes visible when the next update arrives. The two
 * selection managers sit on the window's own object and carry the selected role or skill from one
 * rebuild to the next.
 */
#include "screens/social/UIGuild.h"

#include <vector>

#include "base/text/TranslationManager.h"
#include "base/utils/GenericUtils.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/GuildSkill.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/GuildData.h"
#include "screens/character/NamedChildren.h"
#include "screens/social/ChatLineFormat.h"
#include "screens/social/SocialObjects.h"
#include "screens/social/UIGuildDialogs.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {
namespace {

template <class T>
void BindDialog(Engine::Ref<T>& ref, Engine::GameObject& window, const char* name) {
  // A reference set beforehand wins. Otherwise the search starts at the window's parent, so a
  // dialog placed beside the window is found too; a window without a parent searches itself.
  if (ref.Get()) return;
  Engine::Transform* parent = window.GetTransform().Parent();
  NamedChildren::Bind(ref, parent ? parent->GetGameObject() : window, name);
}

void BindContainer(Engine::Ref<Engine::Transform>& ref, Engine::GameObject& window, const char* name) {
  if (ref.Get()) return;
  if (Engine::GameObject* found = NamedChildren::Find(window, name)) ref = &found->GetTransform();
}

void SetText(const Engine::Ref<TextWrapper>& ref, const std::string& value) {
  if (TextWrapper* text = ref.Get()) text->SetText(value);
}

// The rebuild of a role or skill list: the selected position remembered, the entries made from
// `records`, each shown and added, and the entry at that position selected again.
template <class TUI, class Manager, class Record>
void RegenerateByPosition(Manager& manager, UIList& list, const std::vector<Record>& records) {
  // The position has to be read before Clear empties the manager. It is the position that
  // survives, not the record: with row 2 selected, the new row 2 is selected even if it now shows
  // another record, and nothing is selected if only two records remain. Without a selection the
  // index is -1, which matches no row.
  TUI* selected = manager.SelectedUI();
  const int32_t selectedIndex = selected ? manager.IndexOf(selected) : -1;
  manager.DeselectSelectedUI();
  manager.Clear();
  list.Generate<Record>(records, FilterCategory::None,
                        [&](int32_t index, const Record& record, Engine::GameObject* row) {
                          TUI* entry = row ? row->GetComponent<TUI>() : nullptr;
                          if (!entry) return;
                          entry->SetData(record);
                          entry->Show();
                          manager.Add(entry);
                          // Selecting comes last, when the entry has its data and is already in
                          // the manager.
                          if (index == selectedIndex) entry->OnClickSelect();
                        });
}

}  // namespace

GuildData* UIGuild::Guild() { return BaseGameNetworkManager::ClientGuild(); }

void UIGuild::BindParts() {
  UISocialGroupT::BindParts();
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(textGuildName, self, "GuildName");
  NamedChildren::Bind(textLeaderName, self, "LeaderName");
  NamedChildren::Bind(textLevel, self, "Level");
  NamedChildren::Bind(textSkillPoint, self, "SkillPoint");
  NamedChildren::Bind(textMessage, self, "Message");
  NamedChildren::Bind(inputFieldMessage, self, "MessageField");
  // The gauge's text is looked for under "Exp" rather than the whole window, so without that child
  // neither gauge view is bound here.
  if (Engine::GameObject* exp = NamedChildren::Find(self, "Exp")) {
    if (!uiGageExp.imageGage.Get()) uiGageExp.imageGage = exp->GetComponent<Engine::Image>();
    NamedChildren::Bind(uiGageExp.textValue, *exp, "Text");
  }
  BindContainer(uiRoleContainer, self, "Roles");
  BindContainer(uiSkillContainer, self, "Skills");
  NamedChildren::Bind(uiRoleDialog, self, "RoleDialog");
  NamedChildren::Bind(uiSkillDialog, self, "SkillDialog");
  // These three dialogs are searched from the window's parent, unlike the role and skill dialogs
  // above, which must be inside the window.
  BindDialog(uiGuildCreate, self, "GuildCreate");
  BindDialog(uiGuildRoleSetting, self, "GuildRoleSetting");
  BindDialog(uiGuildMemberRoleSetting, self, "GuildMemberRoleSetting");
  BindChildButton(self, "Create", *this, [this] { OnClickCreateGuild(); });
  BindChildButton(self, "ChangeLeader", *this, [this] { OnClickChangeLeader(); });
  BindChildButton(self, "SetRole", *this, [this] { OnClickSetRole(); });
  BindChildButton(self, "SetMemberRole", *this, [this] { OnClickSetMemberRole(); });
  BindChildButton(self, "SetMessage", *this, [this] { OnClickSetGuildMessage(); });
  BindChildButton(self, "Kick", *this, [this] { OnClickKickFromGuild(); });
  BindChildButton(self, "Leave", *this, [this] { OnClickLeaveGuild(); });
}

UIList* UIGuild::RoleList() {
  return UIList::Cached(roleList_, GetGameObject(), uiRolePrefab ? &uiRolePrefab->GetGameObject() : nullptr,
                        uiRoleContainer.Get());
}

UIList* UIGuild::SkillList() {
  return UIList::Cached(skillList_, GetGameObject(), uiSkillPrefab ? &uiSkillPrefab->GetGameObject() : nullptr,
                        uiSkillContainer.Get());
}

UIGuildRoleSelectionManager* UIGuild::RoleSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UIGuildRoleSelectionManager>(&GetGameObject());
  // Set on each call, so a manager just added and one already on the object both end up in single
  // selection, which the handlers rely on when they ask for the one selected entry.
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

UIGuildSkillSelectionManager* UIGuild::SkillSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UIGuildSkillSelectionManager>(&GetGameObject());
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

void UIGuild::OnEnable() {
  UISocialGroupT::OnEnable();
  roleDialog_.Attach(*RoleSelectionManager(), uiRoleDialog.Get());
  skillDialog_.Attach(*SkillSelectionManager(), uiSkillDialog.Get());
  // Shows the guild as it stands now, since updates raised while the window was disabled were not
  // heard.
  UpdateGuildUIs(Guild());
  if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance()) {
    // Removing the old handle first keeps a single subscription even if this runs twice without
    // OnDisable between.
    manager->onClientUpdateGuild.Remove(guildHandle_);
    guildHandle_ = manager->onClientUpdateGuild.Add([this](GuildData* guild) { UpdateGuildUIs(guild); });
  }
}

void UIGuild::OnDisable() {
  UISocialGroupT::OnDisable();
  if (UIGuildCreate* create = uiGuildCreate.Get()) create->Hide();
  // Deselects while the dialogs are still attached; Detach follows.
  RoleSelectionManager()->DeselectSelectedUI();
  SkillSelectionManager()->DeselectSelectedUI();
  roleDialog_.Detach();
  skillDialog_.Detach();
  if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance())
    manager->onClientUpdateGuild.Remove(guildHandle_);
  guildHandle_ = 0;
}

void UIGuild::UpdateGuildUIs(GuildData* guild) {
  // Without a guild the lists are not rebuilt; UpdateTexts handles the null case for the texts
  // when UpdateUIs is called by another path.
  if (!guild) return;
  // Set before UpdateUIs, so the base class's pass already finds the new count. The texts are read
  // from Guild(), while the lists below use the guild passed in.
  memberAmount = guild->CountMember();
  UpdateUIs();
  std::vector<SocialCharacterData> members;
  std::vector<uint8_t> roles;
  // The two vectors run in parallel: the member at index 3 has the role in roles[3], so neither
  // may be sorted or filtered alone before the rows are made.
  guild->GetSortedMembers(members, roles);
  RegenerateMembers(members, [&](UISocialCharacter& entry, int32_t index) {
    if (auto* member = dynamic_cast<UIGuildCharacter*>(&entry)) {
      const uint8_t role = roles[static_cast<size_t>(index)];
      member->Setup(member->Data(), role, guild->GetRole(role));
    }
  });
  UpdateRoles(*guild);
  UpdateSkills(*guild);
}

void UIGuild::UpdateRoles(const GuildData& guild) {
  RegenerateByPosition<UIGuildRole>(*RoleSelectionManager(), *RoleList(), guild.GetRoles());
}

void UIGuild::UpdateSkills(const GuildData& guild) {
  std::vector<UIGuildSkillData> skills;
  // Goes through the game's guild skills, not just those the guild has learned, and pairs each
  // with the guild's level in it. Null records are left out and take up no row.
  for (GuildSkill* skill : GameInstance::GuildSkills().Values())
    if (skill) skills.emplace_back(skill, guild.GetSkillLevel(skill->DataId()));
  RegenerateByPosition<UIGuildSkill>(*SkillSelectionManager(), *SkillList(), skills);
}

void UIGuild::UpdateUIs() {
  UpdateTexts(Guild());
  UISocialGroupT::UpdateUIs();
}

void UIGuild::UpdateTexts(const GuildData* guild) {
  const auto simple = [](const std::string& value) {
    return UiTexts::Format(TranslationManager::uiFormatSimple, {value});
  };
  SetText(textGuildName, simple(guild ? EscapeRichText(guild->guildName()) : TranslationManager::unknownTitle));
  SocialCharacterData leader;
  // False without a guild or when the leader's id is not among the members; the unknown title is
  // shown then.
  const bool leaderKnown = guild && guild->TryGetMember(guild->leaderId, leader);
  SetText(textLeaderName,
          UiTexts::Format(TranslationManager::uiFormatSocialLeader,
                          {leaderKnown ? EscapeRichText(leader.characterName) : TranslationManager::unknownTitle}));
  // Guild numbers keep their "," grouping.
  SetText(textLevel,
          UiTexts::Format(TranslationManager::uiFormatLevel, {UiTexts::N0(guild ? guild->level : 0, false)}));
  const int32_t nextLevelExp = guild ? guild->GetNextLevelExp() : 0;
  if (nextLevelExp > 0) {
    uiGageExp.Update(guild->exp, nextLevelExp);
  } else {
    // Past the end of the experience table: a full gauge of the table's last step.
    const std::vector<int32_t>& tree = GuildData::SystemSetting().GuildExpTree();
    const int32_t index = guild ? guild->level - 2 : -1;
    // The level check keeps the index at 1 or more and the size check keeps it inside the table.
    // Level 3 reads tree[1]; with a table of four steps, level 5 reads tree[3], while level 6
    // would need tree[4] and falls to the empty gauge.
    if (guild && guild->level >= 3 && index < static_cast<int32_t>(tree.size())) {
      const int32_t last = tree[static_cast<size_t>(index)];
      uiGageExp.Update(last, last);
    } else {
      uiGageExp.Update(0, 0);
    }
  }
  SetText(textSkillPoint,
          UiTexts::Format(TranslationManager::uiFormatSkillPoints, {UiTexts::N0(guild ? guild->skillPoint : 0)}));
  if (!guild) {
    // Forgetting the message as well makes the comparison below see a difference when a guild with
    // a message is shown again, even if its text is the same as before.
    guildMessage_.clear();
    SetText(textMessage, UiTexts::Format(TranslationManager::uiFormatSocialLeader, {""}));
    if (InputFieldWrapper* field = inputFieldMessage.Get()) field->SetText("");
    return;
  }
  // Updates arrive for other reasons too, such as a new member. Stopping here on an unchanged
  // message keeps them from overwriting what the player is typing in the field.
  if (guild->guildMessage == guildMessage_) return;
  guildMessage_ = guild->guildMessage;
  SetText(textMessage, UiTexts::Format(TranslationManager::uiFormatSocialLeader, {EscapeRichText(guildMessage_)}));
  // The field gets the raw message, while the label gets the escaped one. Escaped text here would
  // be sent back as part of the message by OnClickSetGuildMessage.
  if (InputFieldWrapper* field = inputFieldMessage.Get()) field->SetText(guildMessage_);
}

bool UIGuild::IsRoleAvailable(uint8_t guildRole) {
  const GuildData* guild = Guild();
  return guild && guild->IsRoleAvailable(guildRole);
}

int32_t UIGuild::GetSocialId() {
  BasePlayerCharacterEntity* owning = OwningCharacter();
  // 0 stands for no guild, the same value as when there is no owning character.
  return owning ? owning->GuildId() : 0;
}

int32_t UIGuild::GetMaxMemberAmount() {
  const GuildData* guild = Guild();
  return guild ? guild->MaxMember() : 0;
}

bool UIGuild::IsLeader(const std::string& characterId) {
  const GuildData* guild = Guild();
  return guild && guild->IsLeader(characterId);
}

bool UIGuild::CanKick(const std::string& characterId) {
  // The guild decides who may kick; without a guild the answer is no.
  GuildData* guild = Guild();
  return guild && guild->CanKick(characterId);
}

bool UIGuild::OwningCharacterIsLeader() {
  BasePlayerCharacterEntity* owning = OwningCharacter();
  return owning && IsLeader(owning->Id());
}

bool UIGuild::OwningCharacterCanKick() {
  BasePlayerCharacterEntity* owning = OwningCharacter();
  return owning && CanKick(owning->Id());
}

void UIGuild::OnClickCreateGuild() {
  // A player already in a guild has an id above 0 and doesn't get the creation dialog.
  if (CurrentSocialId() > 0) return;
  if (UIGuildCreate* create = uiGuildCreate.Get()) create->Show();
}

void UIGuild::OnClickChangeLeader() {
  if (!OwningCharacterIsLeader()) return;
  ConfirmOnSelectedMember(TranslationManager::uiGuildChangeLeader, TranslationManager::uiGuildChangeLeaderDescription,
                          [](const std::string& id) {
                            // The character is looked up when the player confirms, not when the
                            // dialog opens, as it may have gone in between.
                            if (BasePlayerCharacterEntity* owning = OwningCharacter())
                              owning->CallServerChangeGuildLeader(id);
                          });
}

void UIGuild::OnClickSetRole() {
  const GuildData* guild = Guild();
  UIGuildRoleSetting* setting = uiGuildRoleSetting.Get();
  UIGuildRoleSelectionManager* manager = RoleSelectionManager();
  UIGuildRole* selected = manager->SelectedUI();
  if (!OwningCharacterIsLeader() || !guild || !selected || !setting) return;
  // The row's position serves as the role's number, because UpdateRoles adds the rows in the order
  // of GetRoles. The third row thus edits role 2. Reordering or filtering the rows would open the
  // settings of another role.
  const auto index = static_cast<uint8_t>(manager->IndexOf(selected));
  const GuildRoleData role = guild->GetRole(index);
  setting->Show(index, role.roleName, role.canInvite, role.canKick, role.shareExpPercentage);
}

void UIGuild::OnClickSetMemberRole() {
  const GuildData* guild = Guild();
  // The cast gives null both for no selection and for an entry of another type, so the one check
  // below covers both.
  auto* selected = dynamic_cast<UIGuildCharacter*>(SelectedMember());
  UIGuildMemberRoleSetting* setting = uiGuildMemberRoleSetting.Get();
  if (!OwningCharacterIsLeader() || !guild || !selected || !setting) return;
  setting->Show(guild->GetRoles(), selected->Member(), selected->GuildRole());
}

void UIGuild::OnClickSetGuildMessage() {
  InputFieldWrapper* field = inputFieldMessage.Get();
  BasePlayerCharacterEntity* owning = OwningCharacter();
  if (!OwningCharacterIsLeader() || !field || !owning) return;
  // Sends the text only; the label keeps the old message until a guild update brings the new one.
  owning->CallServerSetGuildMessage(field->Text());
}

void UIGuild::OnClickKickFromGuild() {
  // Checks the player's own right to kick; the member to remove is picked by
  // ConfirmOnSelectedMember.
  if (!OwningCharacterCanKick()) return;
  ConfirmOnSelectedMember(TranslationManager::uiGuildKickMember, TranslationManager::uiGuildKickMemberDescription,
                          [](const std::string& id) {
                            if (BasePlayerCharacterEntity* owning = OwningCharacter())
                              owning->CallServerKickFromGuild(id);
                          });
}

void UIGuild::OnClickLeaveGuild() {
  // Needs no role or selection, as it concerns only the player's own membership.
  Confirm(TranslationManager::uiGuildLeave, TranslationManager::uiGuildLeaveDescription, [] {
    if (BasePlayerCharacterEntity* owning = OwningCharacter()) owning->CallServerLeaveGuild();
  });
}

}  // namespace Varkendel
