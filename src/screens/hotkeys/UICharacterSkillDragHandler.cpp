/*
 * Tracks where a dragged skill card came from and clears the source hotkey when a slot's card ends
 * its drag unclaimed. A setup call stores the source and its kind, which CanDrag and OnEndDrag
 * then go by.
 */
#include "screens/hotkeys/UICharacterSkillDragHandler.h"

#include "engine/core/GameObject.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/hotkeys/UICharacterHotkey.h"
#include "screens/skills/UICharacterSkill.h"

namespace Varkendel {

void UICharacterSkillDragHandler::SetupForSkills(UICharacterSkill& card) {
  uiCharacterSkill = &card;
  sourceLocation = SourceLocation::Skills;
}

void UICharacterSkillDragHandler::SetupForHotkey(UICharacterHotkey* slot) {
  uiCharacterHotkey = slot;
  sourceLocation = SourceLocation::Hotkey;
}

UICharacterSkill* UICharacterSkillDragHandler::CacheUI() {
  if (!cacheUI_.Get()) cacheUI_ = GetGameObject().GetComponent<UICharacterSkill>();
  return cacheUI_.Get();
}

void UICharacterSkillDragHandler::Start() {
  UIDragHandler::Start();
  if (UICharacterSkill* card = CacheUI()) rootTransform = &card->CacheRoot().GetTransform();
}

bool UICharacterSkillDragHandler::CanDrag() const {
  switch (sourceLocation) {
    case SourceLocation::Skills: return uiCharacterSkill.Get() != nullptr;
    case SourceLocation::Hotkey: return uiCharacterHotkey.Get() != nullptr;
  }
  return false;
}

void UICharacterSkillDragHandler::OnEndDrag(Engine::PointerEventData& e) {
  UIDragHandler::OnEndDrag(e);
  // Relies on the drop target having set isDropped before the drag ends; otherwise a card moved to
  // another slot would also clear its source. CanDrag guarantees that the slot dereferenced below
  // exists.
  if (isDropped || !CanDrag() || sourceLocation != SourceLocation::Hotkey) return;
  BasePlayerCharacterEntity* owning = UICharacterSkill::OwningCharacter();
  if (owning) owning->UnAssignHotkey(uiCharacterHotkey->HotkeyId());
}

}  // namespace Varkendel
