/*
 * Decides whether a menu is shown to a character. A menu passes when its target dialog admits the
 * character and every one of its conditions holds. Custom conditions are looked up by name in one
 * table shared by the whole process, so a method must be bound before a menu that names it is
 * tested.
 */
#include <map>
#include <string>
#include <utility>

#include "definitions/character/CharacterQuest.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/world/BaseNpcDialog.h"
#include "definitions/world/Faction.h"
#include "definitions/world/NpcDialogMenu.h"
#include "definitions/world/Quest.h"
#include "engine/core/Log.h"

namespace {

std::map<std::string, NpcDialogConditionData::Method>& BoundMethods() {
  // Built on the first call, so Bind also works while other static objects are still being
  // initialized.
  static std::map<std::string, NpcDialogConditionData::Method> methods;
  return methods;
}

}  // namespace

// Binding a name again replaces its method, and an empty method removes the name.
void NpcDialogConditionData::Bind(const std::string& name, Method method) {
  if (method) {
    BoundMethods()[name] = std::move(method);
  } else {
    BoundMethods().erase(name);
  }
}

bool NpcDialogConditionData::Invoke(const IPlayerCharacterData& character) const {
  const auto found = BoundMethods().find(methodName);
  if (found == BoundMethods().end()) {
    // An unbound condition hides its menu rather than showing a choice nobody checks.
    Engine::Logger("NpcDialogCondition").Warning("No method is bound to the condition \"" + methodName + "\"");
    return false;
  }
  return found->second(character);
}

bool NpcDialogCondition::IsPass(const IPlayerCharacterData& character) const {
  // These stay false when no quest is set or the character has no entry for it, so QuestNotStarted
  // passes in both cases.
  bool hasQuest = false;
  bool isAllTasksDone = false;
  bool isComplete = false;
  if (quest) {
    const int32_t index = PlayerCharacterDataExtension::IndexOfQuest(character, quest->DataId());
    if (index >= 0) {
      const CharacterQuestPtr& entry = character.Quests().At(static_cast<size_t>(index));
      if (entry) {
        hasQuest = true;
        isAllTasksDone = entry->IsAllTasksDone(&character);
        isComplete = entry->isComplete;
      }
    }
  }
  switch (conditionType) {
    // Both level tests include the limit: with a limit of 10, a level 10 character passes either
    // one.
    case NpcDialogConditionType::LevelMoreThanOrEqual: return character.Level() >= conditionalLevel;
    case NpcDialogConditionType::LevelLessThanOrEqual: return character.Level() <= conditionalLevel;
    case NpcDialogConditionType::QuestNotStarted: return !hasQuest;
    case NpcDialogConditionType::QuestOngoing: return !isAllTasksDone;
    case NpcDialogConditionType::QuestTasksCompleted: return hasQuest && isAllTasksDone;
    case NpcDialogConditionType::QuestCompleted: return hasQuest && isComplete;
    case NpcDialogConditionType::FactionIs:
      // A faction test without a faction is an authoring fault; it admits nobody.
      return faction && character.FactionId() == faction->DataId();
    case NpcDialogConditionType::Custom: return conditionData.Invoke(character);
  }
  return true;
}

bool NpcDialogMenu::IsPassConditions(const IPlayerCharacterData& character) const {
  // The target dialog is asked first; a menu without a target depends on its conditions alone, and
  // with none of those it passes.
  if (dialog && !dialog->IsPassMenuCondition(character)) return false;
  for (const NpcDialogCondition& condition : showConditions) {
    if (!condition.IsPass(character)) return false;
  }
  return true;
}
