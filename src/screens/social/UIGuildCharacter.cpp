/*
 * Fills two kinds of row for the guild window: a member with the name of its role, and one entry
 * of the role table with its rights and experience share. Views are looked up by child name, and a
 * missing text view is skipped. The role row binds its views in Awake or at its first data,
 * whichever comes first.
 */
#include "screens/social/UIGuildCharacter.h"

#include "base/text/TranslationManager.h"
#include "definitions/core/SocialSystemSetting.h"
#include "engine/ui/Button.h"
#include "screens/character/NamedChildren.h"
#include "screens/social/ChatLineFormat.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UIGuildCharacter::Setup(const UISocialCharacterData& data, uint8_t guildRole, const GuildRoleData& guildRoleData) {
  SetData(data);
  guildRole_ = guildRole;
  NamedChildren::Bind(uiGuildRole, GetGameObject(), "Role");
  if (TextWrapper* role = uiGuildRole.Get())
    role->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, {EscapeRichText(guildRoleData.roleName)}));
}

void UIGuildRole::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

// The flag lets this run only once; a second pass would add the click handler again, and one click
// would then select twice.
void UIGuildRole::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(textRoleName, self, "Name");
  NamedChildren::Bind(textCanInvite, self, "CanInvite");
  NamedChildren::Bind(textCanKick, self, "CanKick");
  NamedChildren::Bind(textShareExpPercentage, self, "ShareExp");
  NamedChildren::BindObject(objectSelected, self, "Selected");
  // The marker has only just been bound, so the current selection state is applied to it again.
  SetSelected(IsSelected());
  if (auto* button = self.GetComponent<Engine::Button>())
    button->onClick.Add([me = Engine::Ref<UIGuildRole>(this)] {
      // The handler holds a Ref, not a raw pointer, so a click after the row is gone does nothing.
      if (UIGuildRole* entry = me.Get()) entry->OnClickSelect();
    });
}

void UIGuildRole::UpdateData() {
  BindParts();
  if (TextWrapper* name = textRoleName.Get())
    name->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, {EscapeRichText(data_.roleName)}));
  if (TextWrapper* invite = textCanInvite.Get())
    invite->SetText(data_.canInvite ? TranslationManager::uiGuildRoleCanInvite
                                    : TranslationManager::uiGuildRoleCannotInvite);
  if (TextWrapper* kick = textCanKick.Get())
    kick->SetText(data_.canKick ? TranslationManager::uiGuildRoleCanKick : TranslationManager::uiGuildRoleCannotKick);
  if (TextWrapper* share = textShareExpPercentage.Get())
    share->SetText(
        UiTexts::Format(TranslationManager::uiFormatShareExpPercentage, {UiTexts::N0(data_.shareExpPercentage)}));
}

}  // namespace Varkendel
