/*
 * Turns a card dropped on a hotkey slot into an assignment of that slot and, when the card came
 * out of another slot, into a swap. OnDrop checks the slot, the rectangle and the drag handler,
 * claims the drag, then offers the card's item or skill to the slot. Swap carries the slot's
 * earlier contents past that assignment and sends them to the source slot through the owning
 * character's server call.
 */
#include "screens/hotkeys/UICharacterHotkeyDropHandler.h"

#include <string>

#include "definitions/character/CharacterSkill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/hotkeys/UICharacterHotkey.h"
#include "screens/hotkeys/UICharacterSkillDragHandler.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemDragHandler.h"
#include "screens/skills/UICharacterSkill.h"

namespace Varkendel {
namespace {

const Engine::Logger kLog("UICharacterHotkeyDropHandler");

// This slot's contents before the drop, sent to the source slot once this slot took the card.
struct Swap {
  bool fromOtherSlot = false;
  std::string sourceHotkeyId;
  HotkeyType type = HotkeyType::None;
  std::string relateId;

  void SendIfAccepted(bool accepted) const {
    if (!accepted || !fromOtherSlot) return;
    if (BasePlayerCharacterEntity* owning = UICharacterSkill::OwningCharacter())
      owning->CallServerAssignHotkey(sourceHotkeyId, type, relateId);
  }
};

}  // namespace

void UICharacterHotkeyDropHandler::Start() {
  if (!uiCharacterHotkey.Get()) uiCharacterHotkey = GetGameObject().GetComponent<UICharacterHotkey>();
}

Engine::RectTransform* UICharacterHotkeyDropHandler::DropRect() {
  if (!dropRect_.Get()) dropRect_ = GetGameObject().GetComponent<Engine::RectTransform>();
  return dropRect_.Get();
}

void UICharacterHotkeyDropHandler::OnDrop(Engine::PointerEventData& e) {
  UICharacterHotkey* slot = uiCharacterHotkey.Get();
  if (!slot) {
    kLog.Warning("[UICharacterHotkeyDropHandler] `uiCharacterHotkey` is empty");
    return;
  }
  Engine::RectTransform* rect = DropRect();
  if (!rect || !Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, e.position)) return;
  Engine::GameObject* dragged = e.pointerDrag.Get();
  auto* handler = dragged ? dragged->GetComponent<UIDragHandler>() : nullptr;
  if (!handler || handler->isDropped) return;
  // Claimed before the slot is asked, so a refused card still counts as dropped:
  // UICharacterSkillDragHandler::OnEndDrag then leaves its source hotkey alone, and a second drop
  // target returns at the check above.
  handler->isDropped = true;
  Swap swap;
  // Copied before the assignment, so that the source gets what this slot held earlier. Example:
  // the card of slot A with skill X lands on slot B with skill Y; B is assigned X, then A is sent
  // Y.
  swap.type = slot->Data().type;
  swap.relateId = slot->Data().relateId;
  if (auto* itemDrag = dynamic_cast<UICharacterItemDragHandler*>(handler)) {
    swap.fromOtherSlot = itemDrag->sourceLocation == UICharacterItemDragHandler::SourceLocation::Hotkey;
    swap.sourceHotkeyId = itemDrag->hotkeyId;
    // A card dragged out of another slot is the card on the handler's own object.
    const UICharacterItem* card = swap.fromOtherSlot ? itemDrag->CacheUI() : itemDrag->uiCharacterItem.Get();
    const CharacterItem* item = card && card->Data().characterItem ? card->Data().characterItem.get() : nullptr;
    // A card without item data gives a null item; the && then skips AssignItem and nothing is
    // sent.
    swap.SendIfAccepted(item && slot->AssignItem(*item));
  } else if (auto* skillDrag = dynamic_cast<UICharacterSkillDragHandler*>(handler)) {
    const UICharacterHotkey* source = skillDrag->uiCharacterHotkey.Get();
    // The source slot must still exist, as its id is the target of the swap.
    swap.fromOtherSlot = skillDrag->sourceLocation == UICharacterSkillDragHandler::SourceLocation::Hotkey && source;
    if (source) swap.sourceHotkeyId = source->HotkeyId();
    UICharacterSkill* card = skillDrag->sourceLocation == UICharacterSkillDragHandler::SourceLocation::Skills
                                 ? skillDrag->uiCharacterSkill.Get()
                                 : skillDrag->CacheUI();
    const BaseSkill* skill = card ? card->Skill() : nullptr;
    swap.SendIfAccepted(skill && slot->AssignSkill(*skill));
  }
}

}  // namespace Varkendel
