/*
 * Turns a hand or a list index into a stack plus two closures that put it back or destroy it
 * there, so callers need not know which storage they touch. The closures hold a plain pointer to
 * the character or its list, so a place must not outlive them. Edit the stack through its pointer:
 * writeBack stores the object captured at creation, not a later value of the stack field.
 */
#include "definitions/items/ItemStackPlace.h"

#include <memory>

#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"

namespace {

ItemStackPlace Hand(ICharacterData& character, bool right) {
  ItemStackPlace place;
  EquipWeaponsPtr weapons = character.EquipWeapons();
  if (weapons) place.stack = right ? weapons->rightHand : weapons->leftHand;
  ICharacterData* c = &character;
  auto assign = [c, right](CharacterItemPtr item) {
    // The weapons are read again at write time, so a change made to the other hand meanwhile is
    // kept.
    EquipWeaponsPtr w = c->EquipWeapons();
    if (!w) w = std::make_shared<EquipWeapons>();
    (right ? w->rightHand : w->leftHand) = std::move(item);
    c->SetEquipWeapons(w);
  };
  CharacterItemPtr stack = place.stack;
  place.writeBack = [assign, stack] { assign(stack); };
  // A hand never holds the shared const empty record: it gets an empty record of its own.
  place.destroy = [assign] { assign(std::make_shared<CharacterItem>()); };
  return place;
}

ItemStackPlace ListElement(IList<CharacterItemPtr>& list, int32_t index, bool removeOnDestroy) {
  ItemStackPlace place;
  // A bad index gets closures that do nothing, so callers can run them without a test.
  if (index < 0 || static_cast<size_t>(index) >= list.Count()) {
    place.writeBack = [] {};
    place.destroy = [] {};
    return place;
  }
  place.stack = list.At(static_cast<size_t>(index));
  IList<CharacterItemPtr>* l = &list;
  const size_t i = static_cast<size_t>(index);
  CharacterItemPtr stack = place.stack;
  // The index is not checked again here, so the list must not shrink or shift before this runs.
  place.writeBack = [l, i, stack] { l->Set(i, stack); };
  place.destroy = [l, i, removeOnDestroy] {
    if (removeOnDestroy) l->RemoveAt(i);
    else l->Set(i, CharacterItem::CreateEmptySlot());
  };
  return place;
}

}  // namespace

ItemStackPlace ItemStackPlace::RightHand(ICharacterData& character) { return Hand(character, true); }

ItemStackPlace ItemStackPlace::LeftHand(ICharacterData& character) { return Hand(character, false); }

ItemStackPlace ItemStackPlace::EquipItem(ICharacterData& character, int32_t index) {
  return ListElement(character.EquipItems(), index, !CharacterInventoryExtension::IsLimitInventorySlot());
}

ItemStackPlace ItemStackPlace::NonEquipItem(ICharacterData& character, int32_t index) {
  return ListElement(character.NonEquipItems(), index, !CharacterInventoryExtension::IsLimitInventorySlot());
}
