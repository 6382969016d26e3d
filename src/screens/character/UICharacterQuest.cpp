/*
 * Fills one quest view from its record and keeps the task progress current. UpdateData draws the
 * texts, the reward cards and the state marker, while UpdateUi regenerates the task rows, because
 * progress also depends on the character. Rewards and tasks use two separate lists, each created
 * on first use. BindParts has to run before the parts are read, so both Awake and UpdateData call
 * it.
 */
#include "screens/character/UICharacterQuest.h"

#include <string>
#include <vector>

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/world/Quest.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "screens/character/UIQuestTask.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {
namespace {

// This helper and the next accept null, so a layout may leave out any of these parts.
void SetActive(Engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

void SetText(TextWrapper* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

UIList* UICharacterQuest::CacheRewardItemList() {
  return UIList::Cached(cacheRewardItemList_, GetGameObject(), uiRewardItemPrefab.Get(), uiRewardItemContainer.Get());
}

UIList* UICharacterQuest::CacheQuestTaskList() {
  return UIList::Cached(cacheQuestTaskList_, GetGameObject(),
                        uiQuestTaskPrefab ? &uiQuestTaskPrefab->GetGameObject() : nullptr, uiQuestTaskContainer.Get());
}

void UICharacterQuest::UpdateData() {
  BindParts();
  const CharacterQuest* record = data_.get();
  // Without a record the view keeps what it showed before.
  if (!record) return;
  const Quest* quest = record->GetQuest();
  const bool complete = record->isComplete;
  // Asked only for an unfinished quest, so complete and tasksDone are never both true. That makes
  // exactly one of the three markers at the end active: complete false with tasksDone true lights
  // only the tasks-complete one.
  const bool tasksDone = !complete && record->IsAllTasksDone(Character());
  const std::string& titleFormat = complete    ? TranslationManager::uiFormatQuestTitleComplete
                                   : tasksDone ? TranslationManager::uiFormatQuestTitleTasksComplete
                                               : TranslationManager::uiFormatQuestTitleOnGoing;
  SetText(uiTextTitle.Get(),
          UiTexts::Format(titleFormat, quest ? quest->EntityName() : TranslationManager::unknownTitle));
  SetText(uiTextDescription.Get(),
          UiTexts::Format(TranslationManager::uiFormatSimple,
                          quest ? quest->EntityDescription() : TranslationManager::unknownDescription));
  SetText(uiTextRewardExp.Get(),
          UiTexts::Format(TranslationManager::uiFormatRewardExp, UiTexts::N0(quest ? quest->rewardExp : 0)));
  SetText(uiTextRewardGold.Get(),
          UiTexts::Format(TranslationManager::uiFormatRewardGold, UiTexts::N0(quest ? quest->rewardGold : 0)));

  // The cards are set up for the owning character, not for this view's Character(); without a
  // controller they get null.
  if (quest && showRewardItemList) {
    const ICharacterData* owning = nullptr;
    if (IOwningCharacterController* controller = IOwningCharacterController::Instance())
      owning = controller->OwningCharacterData();
    CacheRewardItemList()->Generate<ItemAmount>(
        quest->rewardItems, FilterCategory::None, [owning](int32_t, const ItemAmount& reward, Engine::GameObject* row) {
          auto* card = row ? row->GetComponent<UIDataForCharacter<UICharacterItemData>>() : nullptr;
          if (!card) return;
          // A reward entry without an item hides its row, which may still show a card from an
          // earlier quest.
          if (!reward.item) {
            HideSubView(card);
            return;
          }
          // The reward is not in any inventory, so a level 1 item is created for display and the
          // index is -1. A reward of 5 pieces becomes one card with amount 5.
          card->Setup(UICharacterItemData(CharacterItem::Create(*reward.item, 1, reward.amount), 1,
                                          InventoryType::NonEquipItems),
                      owning, -1);
          card->Show();
        });
  } else if (cacheRewardItemList_) {
    // Touches the list only if it exists, so a view that never shows rewards does not create one
    // just to hide it.
    cacheRewardItemList_->HideAll();
  }
  // The section is hidden with an empty reward list too, so no heading stands over nothing.
  SetActive(uiRewardItemRoot.Get(), showRewardItemList && quest && !quest->rewardItems.empty());
  SetActive(uiQuestTaskRoot.Get(), showQuestTaskList && quest && !quest->tasks.empty());
  // UpdateUi returns early without a quest, so rows left from an earlier quest have to be hidden
  // here.
  if (!quest && cacheQuestTaskList_) cacheQuestTaskList_->HideAll();

  SetActive(questCompleteStatusObject.Get(), complete);
  SetActive(questTasksCompleteStatusObject.Get(), tasksDone);
  SetActive(questOnGoingStatusObject.Get(), !complete && !tasksDone);
}

void UICharacterQuest::Awake() {
  UIDataForCharacter::Awake();
  BindParts();
}

void UICharacterQuest::BindParts() {
  // Rows fill in before their first activation, so the parts are also bound on first use.
  if (partsBound_) return;
  // The guard also protects the click handler below: bound twice, one click would call
  // OnClickSelect twice.
  partsBound_ = true;
  // As a list row: its marker is the direct child "Selected" and the button on it selects it.
  Engine::ChildBinding::Bind(objectSelected, GetGameObject(), "Selected");
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
  // The parts the layout left unset, by their children's names.
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextTitle, self, "Title");
  NamedChildren::Bind(uiTextDescription, self, "Description");
  NamedChildren::Bind(uiTextRewardExp, self, "RewardExp");
  NamedChildren::Bind(uiTextRewardGold, self, "RewardGold");
  NamedChildren::BindObject(uiRewardItemRoot, self, "RewardItems");
  NamedChildren::BindObject(uiQuestTaskRoot, self, "Tasks");
  // A container set in the layout wins; the child's name is only the fallback.
  if (!uiRewardItemContainer.Get())
    if (Engine::GameObject* list = NamedChildren::Find(self, "RewardItemList"))
      uiRewardItemContainer = &list->GetTransform();
  if (!uiQuestTaskContainer.Get())
    if (Engine::GameObject* list = NamedChildren::Find(self, "TaskList")) uiQuestTaskContainer = &list->GetTransform();
  NamedChildren::BindObject(questOnGoingStatusObject, self, "OnGoing");
  NamedChildren::BindObject(questTasksCompleteStatusObject, self, "TasksComplete");
  NamedChildren::BindObject(questCompleteStatusObject, self, "Complete");
}

void UICharacterQuest::UpdateUi() {
  const Quest* quest = GetQuest();
  // A quest is found only through a record, so past this test the row callback can use record
  // without a null check.
  if (!quest || !showQuestTaskList) return;
  const CharacterQuest* record = data_.get();
  const ICharacterData* character = Character();
  CacheQuestTaskList()->Generate<QuestTask>(
      quest->tasks, FilterCategory::None,
      [record, character](int32_t index, const QuestTask& task, Engine::GameObject* row) {
        UIQuestTask* entry = row ? row->GetComponent<UIQuestTask>() : nullptr;
        if (!entry) return;
        // GetProgress requires this output argument; only the returned progress is used. The row
        // index picks the task's progress, so rows must keep the order of quest->tasks.
        bool done = false;
        entry->SetData(UIQuestTaskData(task, record->GetProgress(character, index, done)));
        entry->Show();
      });
}

}  // namespace Varkendel
