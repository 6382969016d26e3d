/*
 * Turns a quest task and its progress into one line of text. UpdateData binds the text part, picks
 * the target, the amount and a format by task kind, then fills the format in.
 */
#include "screens/character/UIQuestTask.h"

#include <string>

#include "base/text/TranslationManager.h"
#include "definitions/items/BaseItem.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/QuestTask.h"
#include "screens/character/NamedChildren.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UIQuestTask::Awake() {
  // The base entry wakes first, then the parts are bound; BindParts does nothing if an earlier
  // UpdateData has already bound them.
  UISelectionEntry::Awake();
  BindParts();
}

void UIQuestTask::BindParts() {
  // Rows fill in before their first activation, so the parts are also bound on first use.
  if (partsBound_) return;
  // Set before the lookup, so a missing child is searched for once and not on every update.
  partsBound_ = true;
  NamedChildren::Bind(uiTextTaskDescription, GetGameObject(), "Description");
}

void UIQuestTask::UpdateData() {
  BindParts();
  TextWrapper* text = uiTextTaskDescription.Get();
  if (!text) return;
  const QuestTask& task = data_.questTask;
  const BaseGameData* target = nullptr;
  int32_t amount = 0;
  const std::string* format = nullptr;
  switch (task.taskType) {
    case QuestTaskType::KillMonster:
      target = task.monsterCharacterAmount.monster;
      amount = task.monsterCharacterAmount.amount;
      // Reaching the amount already counts as complete: 9 of 10 takes the plain format, 10 of 10
      // the complete one.
      format = data_.progress < amount ? &TranslationManager::uiFormatQuestTaskKillMonster
                                       : &TranslationManager::uiFormatQuestTaskKillMonsterComplete;
      break;
    case QuestTaskType::CollectItem:
      target = task.itemAmount.item;
      amount = task.itemAmount.amount;
      format = data_.progress < amount ? &TranslationManager::uiFormatQuestTaskCollectItem
                                       : &TranslationManager::uiFormatQuestTaskCollectItemComplete;
      break;
    default: return;  // a kind this view does not know keeps its text
  }
  // A task without a target still gets its line, with unknownTitle in place of the name.
  text->SetText(UiTexts::Format(*format, {target ? target->EntityName() : TranslationManager::unknownTitle,
                                          UiTexts::N0(data_.progress), UiTexts::N0(amount)}));
}

}  // namespace Varkendel
