#pragma once

namespace Varkendel {

class UICharacterSkill;

// The drag handler of a listed skill card, which the lists set up with the card it drags (the
// handler lives beside the hotkey slots it drops on).
class ISkillCardDragSetup {
 public:
  virtual ~ISkillCardDragSetup() = default;
  virtual void SetupForSkills(UICharacterSkill& card) = 0;
};

}  // namespace Varkendel
