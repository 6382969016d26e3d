#pragma once

#include "definitions/character/CharacterQuest.h"
#include "ui/kit/UIDataForCharacter.h"

namespace Varkendel {

// A quest view. This one keeps what it is set up with; the quest's texts, rewards and tasks
// belong to the quest windows.
class UICharacterQuest : public UIDataForCharacter<CharacterQuestPtr> {
 public:
  void UpdateData() override {}
};

}  // namespace Varkendel
