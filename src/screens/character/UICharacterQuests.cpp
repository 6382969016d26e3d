/*
 * Lists a character's quests, follows changes to them and shows the selected one in a detail
 * dialog. Activation attaches the dialog, rebuilds the list for the owning character and
 * subscribes to its quest operations, each of which triggers another rebuild. Deactivation undoes
 * the dialog link, the selection and the subscription. UpdateData carries the selection over by
 * the quest's data id.
 */
#include "screens/character/UICharacterQuests.h"

#include <vector>

#include "base/utils/GenericUtils.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"

namespace Varkendel {
namespace {
BasePlayerCharacterEntity* Owning() { return UICharacterQuest::OwningCharacter(); }
}  // namespace

UIList* UICharacterQuests::CacheQuestList() {
  return UIList::Cached(cacheQuestList_, GetGameObject(),
                        uiCharacterQuestPrefab ? &uiCharacterQuestPrefab->GetGameObject() : nullptr,
                        uiCharacterQuestContainer.Get());
}

UICharacterQuestSelectionManager* UICharacterQuests::CacheQuestSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UICharacterQuestSelectionManager>(&GetGameObject());
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

void UICharacterQuests::SetHideCompleteQuest(bool hide) {
  // An unchanged value skips the rebuild; a changed one rebuilds for the stored character, which
  // may be null and then hides the rows.
  if (hide == hideCompleteQuest_) return;
  hideCompleteQuest_ = hide;
  UpdateData(character_);
}

void UICharacterQuests::UpdateOwningCharacterData() {
  // Without an owning character the list is left as it is.
  if (BasePlayerCharacterEntity* owning = Owning()) UpdateData(owning);
}

void UICharacterQuests::OnActivate() {
  UICharacterQuestSelectionManager* manager = CacheQuestSelectionManager();
  dialog_.Attach(*manager, uiQuestDialog.Get(), [this]() -> const ICharacterData* { return character_; });
  // Deactivation drops the selection but not the entries, so a reopened window can select its
  // first one here. The rebuild below then carries that choice over.
  if (manager->Count() > 0) {
    manager->Select(0);
  } else if (UICharacterQuest* detail = uiQuestDialog.Get()) {
    HideSubView(detail);
  }
  UpdateOwningCharacterData();
  // Clears any earlier subscription first, so repeated activation cannot leave two handlers that
  // each rebuild the list.
  Unsubscribe();
  if (BasePlayerCharacterEntity* owning = Owning()) {
    subscribed_ = owning;
    questsHandle_ = owning->onQuestsOperation.Add([this](Engine::SyncListOp, int32_t) { UpdateOwningCharacterData(); });
  }
}

void UICharacterQuests::OnDeactivate() {
  UICharacterQuestSelectionManager* manager = CacheQuestSelectionManager();
  dialog_.Detach(*manager);
  manager->DeselectSelectedUI();
  Unsubscribe();
}

void UICharacterQuests::Unsubscribe() {
  // Removes the handler from the entity it was added to, since the owning character may be a
  // different one by now.
  if (BasePlayerCharacterEntity* owning = subscribed_.Get()) owning->onQuestsOperation.Remove(questsHandle_);
  subscribed_ = nullptr;
  questsHandle_ = 0;
}

void UICharacterQuests::UpdateData(const IPlayerCharacterData* character) {
  BindParts();
  character_ = character;
  UICharacterQuestSelectionManager* manager = CacheQuestSelectionManager();
  // 0 stands for no selection, and the reselect test in the row callback skips it.
  int32_t selectedDataId = 0;
  if (UICharacterQuest* selected = manager->SelectedUI(); selected && selected->Data())
    selectedDataId = selected->Data()->dataId;
  manager->DeselectSelectedUI();
  // The entries must go before the rows are refilled, or the manager would hold old and new
  // entries together.
  manager->Clear();
  if (!character) {
    CacheQuestList()->HideAll();
    return;
  }
  const std::vector<CharacterQuestPtr> quests = character->Quests().ToVector();
  CacheQuestList()->Generate<CharacterQuestPtr>(
      quests, FilterCategory::None,
      [this, manager, selectedDataId](int32_t index, const CharacterQuestPtr& quest, Engine::GameObject* row) {
        UICharacterQuest* entry = row ? row->GetComponent<UICharacterQuest>() : nullptr;
        if (!entry) return;
        // The null test comes first because the others read the quest. With completed quests
        // hidden, a list of ongoing, complete, ongoing shows rows 0 and 2, which keep those
        // indices.
        if (!quest || !GameInstance::Quests().ContainsKey(quest->dataId) || (hideCompleteQuest_ && quest->isComplete)) {
          HideSubView(entry);
          return;
        }
        entry->Setup(quest, character_, index);
        entry->Show();
        manager->Add(entry);
        // If the selected quest is gone or now hidden, no row matches and nothing is selected.
        if (selectedDataId != 0 && quest->dataId == selectedDataId) entry->OnClickSelect();
      });
}

void UICharacterQuests::Awake() {
  UiPanelBase::Awake();
  BindParts();
}

void UICharacterQuests::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  NamedChildren::Bind(uiQuestDialog, GetGameObject(), "Dialog");
  // The handler keeps a Ref and tests it on each click instead of using a raw this pointer.
  if (Engine::GameObject* close = NamedChildren::Find(GetGameObject(), "Close"))
    if (auto* button = close->GetComponent<Engine::Button>())
      button->onClick.Add([self = Engine::Ref<UICharacterQuests>(this)] {
        if (UICharacterQuests* window = self.Get()) window->Hide();
      });
  // The child named "Container" is used only when the layout set no container.
  if (!uiCharacterQuestContainer.Get()) {
    if (Engine::GameObject* container = NamedChildren::Find(GetGameObject(), "Container"))
      uiCharacterQuestContainer = &container->GetTransform();
  }
}

}  // namespace Varkendel
