/*
 * Drives a window that lists the members of a group such as a party. Update polls the group id and
 * refreshes the markers when it changes, while the derived window supplies the rows through
 * RegenerateMembers. Selection lives in a manager component on the window's object, shared by the
 * rows, the member detail view and the confirm dialogs. Rights and limits come from virtual
 * queries, so this code needs no knowledge of the kind of group.
 */
#include "screens/social/UISocialGroup.h"

#include "base/text/TranslationManager.h"
#include "base/utils/GenericUtils.h"
#include "engine/core/GameObject.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/NamedChildren.h"
#include "screens/social/ChatLineFormat.h"
#include "screens/social/UISocialCharacter.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

BasePlayerCharacterEntity* UISocialGroup::OwningCharacter() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  return controller ? controller->OwningCharacter() : nullptr;
}

void UISocialGroup::Awake() {
  UiPanelBase::Awake();
  EnsureBound();
}

void UISocialGroup::EnsureBound() {
  if (bound_) return;
  bound_ = true;
  BindParts();
}

void UISocialGroup::BindParts() {
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(textMemberAmount, self, "MemberAmount");
  if (!uiMemberContainer.Get())
    if (Engine::GameObject* container = NamedChildren::Find(self, "Members"))
      uiMemberContainer = &container->GetTransform();
  BindObjectList(owningCharacterIsInGroupObjects, self, "InGroup");
  BindObjectList(owningCharacterIsNotInGroupObjects, self, "NotInGroup");
  BindObjectList(owningCharacterIsLeaderObjects, self, "Leader");
  BindObjectList(owningCharacterIsNotLeaderObjects, self, "NotLeader");
  BindObjectList(owningCharacterCanKickObjects, self, "CanKick");
  BindObjectList(owningCharacterCannotKickObjects, self, "CannotKick");
  BindChildButton(self, "Close", *this, [this] { Hide(); });
}

UIList* UISocialGroup::MemberList() {
  // Uses the container found by BindParts, so the parts must be bound before the first call.
  return UIList::Cached(memberList_, GetGameObject(), MemberPrefab(), uiMemberContainer.Get());
}

UISocialCharacterSelectionManager* UISocialGroup::MemberSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UISocialCharacterSelectionManager>(&GetGameObject());
  // Set on every access, so single selection also holds for a component that was just added.
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

UISocialCharacter* UISocialGroup::SelectedMember() { return MemberSelectionManager()->SelectedUI(); }

void UISocialGroup::Update() {
  const int32_t socialId = GetSocialId();
  if (socialId == currentSocialId_) return;
  // Stored before UpdateUIs, which reads it to choose between the in-group and not-in-group
  // markers.
  currentSocialId_ = socialId;
  UpdateUIs();
  // Leaving a group need not bring new member data, so the old rows are hidden here.
  if (socialId <= 0) HideMembers();
}

void UISocialGroup::HideMembers() { MemberList()->HideAll(); }

void UISocialGroup::UpdateUIs() {
  if (TextWrapper* text = textMemberAmount.Get()) {
    const int32_t limit = GetMaxMemberAmount();
    text->SetText(
        limit < 1 ? UiTexts::Format(TranslationManager::uiFormatSocialMemberAmountNoLimit, {UiTexts::N0(memberAmount)})
                  : UiTexts::Format(TranslationManager::uiFormatSocialMemberAmount,
                                    {UiTexts::N0(memberAmount), UiTexts::N0(limit)}));
  }
  SetObjectsActive(owningCharacterIsInGroupObjects, currentSocialId_ > 0);
  // The exact opposite of the test above for whole numbers, so 0 and negative ids both count as no
  // group.
  SetObjectsActive(owningCharacterIsNotInGroupObjects, currentSocialId_ < 1);
  const bool leads = OwningCharacterIsLeader();
  SetObjectsActive(owningCharacterIsLeaderObjects, leads);
  SetObjectsActive(owningCharacterIsNotLeaderObjects, !leads);
  const bool kicks = OwningCharacterCanKick();
  SetObjectsActive(owningCharacterCanKickObjects, kicks);
  SetObjectsActive(owningCharacterCannotKickObjects, !kicks);
}

void UISocialGroup::OnEnable() {
  UiPanelBase::OnEnable();
  EnsureBound();
  UISocialCharacter* dialog = MemberDialog();
  // Set before attaching, because the detail view asks this window whether its member leads.
  if (dialog) dialog->uiSocialGroup = this;
  memberDialog_.Attach(*MemberSelectionManager(), dialog);
  UpdateUIs();
}

void UISocialGroup::OnDisable() {
  UiPanelBase::OnDisable();
  // Deselected while attached, so the detail view closes with the selection.
  MemberSelectionManager()->DeselectSelectedUI();
  memberDialog_.Detach();
}

// Rebuilds the rows and carries the selection over by row position, not by member id. With row 2
// selected, a refill of five members selects row 2 again, while a refill of two members leaves
// nothing selected.
void UISocialGroup::RegenerateMembers(const std::vector<SocialCharacterData>& members,
                                      const std::function<void(UISocialCharacter&, int32_t)>& setup) {
  // May be called before the window was ever active, and the list needs its container.
  EnsureBound();
  UISocialCharacterSelectionManager* manager = MemberSelectionManager();
  UISocialCharacter* selected = manager->SelectedUI();
  // Read before Clear empties the manager. The value -1 matches no row, so without a selection
  // none is made.
  const int32_t selectedIndex = selected ? manager->IndexOf(selected) : -1;
  manager->DeselectSelectedUI();
  manager->Clear();
  MemberList()->Generate<SocialCharacterData>(
      members, FilterCategory::None, [&](int32_t index, const SocialCharacterData& member, Engine::GameObject* row) {
        UISocialCharacter* entry = row ? row->GetComponent<UISocialCharacter>() : nullptr;
        if (!entry) return;
        // Comes before the data, since UISocialCharacter::UpdateData asks this window for the
        // leader markers.
        entry->uiSocialGroup = this;
        entry->SetData(UISocialCharacterData(member));
        // The optional setup runs once the entry holds its data and before it is shown.
        if (setup) setup(*entry, index);
        entry->Show();
        // Added before the possible OnClickSelect below, so the manager already knows the entry
        // when it is selected.
        manager->Add(entry);
        if (index == selectedIndex) entry->OnClickSelect();
      });
}

void UISocialGroup::ConfirmOnSelectedMember(const std::string& title, const std::string& descriptionFormat,
                                            std::function<void(const std::string&)> onYes) {
  UISocialCharacter* selected = SelectedMember();
  if (!selected) return;
  // A copy, because the rows may be refilled while the dialog is open. The callback keeps the id
  // of the member named in the text, whatever is selected when the player answers.
  const SocialCharacterData member = selected->Member();
  Confirm(title, UiTexts::Format(descriptionFormat, {EscapeRichText(member.characterName)}),
          [onYes = std::move(onYes), id = member.id] { onYes(id); });
}

void UISocialGroup::Confirm(const std::string& title, const std::string& description, std::function<void()> onYes) {
  GlobalDialog* dialogs = GlobalDialog::Instance();
  // Without a dialog the action is dropped; it does not run unconfirmed.
  if (!dialogs) return;
  dialogs->ShowMessageDialog(title, description, false, true, true, false, nullptr,
                             [onYes = std::move(onYes)] { onYes(); });
}

}  // namespace Varkendel
