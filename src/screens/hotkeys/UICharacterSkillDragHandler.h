#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "screens/hud/UIDragHandler.h"
#include "screens/skills/ISkillCardDragSetup.h"

namespace Varkendel {

class UICharacterHotkey;
class UICharacterSkill;

// Drags a skill card from a skill list or a hotkey slot. A slot's card dropped on nothing
// clears that hotkey; a listed card dropped on nothing changes nothing.
class UICharacterSkillDragHandler : public UIDragHandler, public ISkillCardDragSetup {
 public:
  enum class SourceLocation : uint8_t { Skills = 0, Hotkey = 1 };

  SourceLocation sourceLocation = SourceLocation::Skills;
  Engine::Ref<UICharacterSkill> uiCharacterSkill;
  Engine::Ref<UICharacterHotkey> uiCharacterHotkey;

  void SetupForSkills(UICharacterSkill& card) override;
  void SetupForHotkey(UICharacterHotkey* slot);
  UICharacterSkill* CacheUI();

  bool CanDrag() const override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  Engine::Ref<UICharacterSkill> cacheUI_;
};

}  // namespace Varkendel
