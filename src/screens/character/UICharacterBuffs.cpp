/*
 * Rebuilds the buff cards of one character and links their selection to a detail dialog.
 * Activation attaches the dialog to the selection manager on this object, deactivation detaches it
 * and drops the selection, and UpdateData refills both the list and the manager. The dialog asks
 * for character_ through a callback, so it gets whichever character was stored last.
 */
#include "screens/character/UICharacterBuffs.h"

#include <string>
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"

#include "base/utils/GenericUtils.h"
#include "definitions/character/ICharacterData.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

UIList* UICharacterBuffs::CacheBuffList() {
  return UIList::Cached(cacheBuffList_, GetGameObject(),
                        uiCharacterBuffPrefab ? &uiCharacterBuffPrefab->GetGameObject() : nullptr,
                        uiCharacterBuffContainer.Get());
}

UICharacterBuffSelectionManager* UICharacterBuffs::CacheBuffSelectionManager() {
  // Attach, detach and rebuild must all work on the same manager, so it is looked up on this
  // object and added only when absent.
  auto* manager = GenericUtils::GetOrAddComponent<UICharacterBuffSelectionManager>(&GetGameObject());
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

void UICharacterBuffs::OnActivate() {
  dialog_.Attach(*CacheBuffSelectionManager(), uiBuffDialog.Get(), [this] { return character_; });
}

void UICharacterBuffs::OnDeactivate() {
  UICharacterBuffSelectionManager* manager = CacheBuffSelectionManager();
  dialog_.Detach(*manager);
  manager->DeselectSelectedUI();
}

void UICharacterBuffs::UpdateData(const ICharacterData* character) {
  BindParts();
  character_ = character;
  UICharacterBuffSelectionManager* manager = CacheBuffSelectionManager();
  std::string selectedKey;
  // The key is copied out before the manager is cleared and the cards are refilled.
  if (UICharacterBuff* selected = manager->SelectedUI(); selected && selected->Data())
    selectedKey = selected->Data()->GetKey();
  manager->DeselectSelectedUI();
  manager->Clear();
  if (!character) {
    CacheBuffList()->HideAll();
    return;
  }
  const std::vector<CharacterBuffPtr> buffs = character->Buffs().ToVector();
  // The row callback holds selectedKey by reference, so it must not outlive this call.
  CacheBuffList()->Generate<CharacterBuffPtr>(
      buffs, FilterCategory::None,
      [this, manager, &selectedKey](int32_t index, const CharacterBuffPtr& buff, Engine::GameObject* row) {
        UICharacterBuff* entry = row ? row->GetComponent<UICharacterBuff>() : nullptr;
        if (!entry) return;
        // An expired buff keeps its row but is hidden and never reaches the manager: with 5, 0 and
        // 2 seconds left, rows 0 and 2 show.
        if (!buff || buff->buffRemainsDuration <= 0) {
          HideSubView(entry);
          return;
        }
        entry->Setup(buff, character_, index);
        entry->Show();
        manager->Add(entry);
        // Comes after Add, so the manager already knows the card when it is selected.
        if (!selectedKey.empty() && buff->GetKey() == selectedKey) entry->OnClickSelect();
      });
}

void UICharacterBuffs::Awake() {
  UiPanelBase::Awake();
  BindParts();
}

void UICharacterBuffs::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  NamedChildren::Bind(uiBuffDialog, GetGameObject(), "Dialog");
  if (!uiCharacterBuffContainer.Get()) {
    if (Engine::GameObject* container = NamedChildren::Find(GetGameObject(), "Container"))
      uiCharacterBuffContainer = &container->GetTransform();
  }
}

}  // namespace Varkendel
