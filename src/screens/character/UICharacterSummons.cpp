/*
 * Builds the summon list of the owning character and keeps it current. Activation attaches the
 * detail dialog, fills the list and subscribes to the character's summon changes, each of which
 * runs a full rebuild. A rebuild remembers the selected object id, clears the selection manager,
 * then sets up one row per pet and one per summoning skill. Deactivation detaches the dialog,
 * deselects and unsubscribes.
 */
#include "screens/character/UICharacterSummons.h"

#include <map>
#include <vector>
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"

#include "base/utils/GenericUtils.h"
#include "definitions/character/ICharacterData.h"
#include "engine/core/GameObject.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {

namespace {
BasePlayerCharacterEntity* Owning() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  return controller ? controller->OwningCharacter() : nullptr;
}
}  // namespace

UIList* UICharacterSummons::CacheSummonList() {
  return UIList::Cached(cacheSummonList_, GetGameObject(),
                        uiCharacterSummonPrefab ? &uiCharacterSummonPrefab->GetGameObject() : nullptr,
                        uiCharacterSummonContainer.Get());
}

UICharacterSummonSelectionManager* UICharacterSummons::CacheSummonSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UICharacterSummonSelectionManager>(&GetGameObject());
  // Set on each call, so a component that was only just added is in single selection mode too.
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

void UICharacterSummons::UpdateOwningCharacterData() {
  // Without an owning character the list stays as it was.
  if (BasePlayerCharacterEntity* owning = Owning()) UpdateData(*owning);
}

void UICharacterSummons::OnActivate() {
  // Attached before the rebuild below, because that may select an entry again and the dialog has
  // to be in place by then.
  dialog_.Attach(*CacheSummonSelectionManager(), uiSummonDialog.Get(), [this] { return character_; });
  UpdateOwningCharacterData();
  // Removes an earlier subscription first; its handle would otherwise be overwritten and its
  // handler could no longer be removed.
  Unsubscribe();
  if (BasePlayerCharacterEntity* owning = Owning()) {
    subscribed_ = owning;
    summonsHandle_ = owning->onSummonsOperation.Add([this](Engine::SyncListOp, int32_t) { OnSummonsOperation(); });
  }
}

void UICharacterSummons::OnDeactivate() {
  UICharacterSummonSelectionManager* manager = CacheSummonSelectionManager();
  // Detached before the deselection, so the dialog is no longer attached when the selection is
  // dropped.
  dialog_.Detach(*manager);
  manager->DeselectSelectedUI();
  Unsubscribe();
}

void UICharacterSummons::Unsubscribe() {
  // The character may be gone already, in which case there is nothing to remove. Clearing both
  // fields makes a repeated call harmless, as when disabling is followed by destruction.
  if (BasePlayerCharacterEntity* owning = subscribed_.Get()) owning->onSummonsOperation.Remove(summonsHandle_);
  subscribed_ = nullptr;
  summonsHandle_ = 0;
}

void UICharacterSummons::UpdateData(const ICharacterData& character) {
  BindParts();
  character_ = &character;
  UICharacterSummonSelectionManager* manager = CacheSummonSelectionManager();
  // 0 stands for no selection. The id is read before the manager is cleared, since the selected
  // entry cannot be asked for afterwards.
  uint32_t selectedObjectId = 0;
  if (UICharacterSummon* selected = manager->SelectedUI(); selected && selected->Data())
    selectedObjectId = selected->Data()->objectId;
  manager->DeselectSelectedUI();
  manager->Clear();
  std::map<int32_t, UICharacterSummon*> skillCards;
  const std::vector<CharacterSummonPtr> summons = character.Summons().ToVector();
  CacheSummonList()->Generate<CharacterSummonPtr>(
      summons, FilterCategory::None, [&](int32_t index, const CharacterSummonPtr& summon, Engine::GameObject* row) {
        UICharacterSummon* entry = row ? row->GetComponent<UICharacterSummon>() : nullptr;
        if (!entry || !summon) {
          if (entry) HideSubView(entry);
          return;
        }
        if (summon->type == SummonType::Skill) {
          // The first summon of a skill gets the card, later ones join its stack and their rows
          // are switched off. Three summons with data id 7 give one card with two stacked entries,
          // whose count reads 3.
          if (auto card = skillCards.find(summon->dataId); card != skillCards.end()) {
            card->second->AddStackingEntry(summon);
            row->SetActive(false);
            return;
          }
        }
        entry->Setup(summon, character_, index);
        entry->Show();
        if (summon->type == SummonType::Pet) {
          // Each pet moves to the front in turn, so of two pets the one handled later stands
          // first.
          row->GetTransform().SetAsFirstSibling();
        } else if (summon->type == SummonType::Skill) {
          skillCards[summon->dataId] = entry;
        }
        manager->Add(entry);
        // Selects only after the entry was added to the manager, which was emptied above.
        if (selectedObjectId != 0 && summon->objectId == selectedObjectId) entry->OnClickSelect();
      });
}

void UICharacterSummons::Awake() {
  UiPanelBase::Awake();
  BindParts();
}

void UICharacterSummons::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  NamedChildren::Bind(uiSummonDialog, GetGameObject(), "Dialog");
  // A container set in the scene is kept; otherwise the transform of the child "Container" is
  // used, if there is one.
  if (!uiCharacterSummonContainer.Get()) {
    if (Engine::GameObject* container = NamedChildren::Find(GetGameObject(), "Container"))
      uiCharacterSummonContainer = &container->GetTransform();
  }
}

}  // namespace Varkendel
