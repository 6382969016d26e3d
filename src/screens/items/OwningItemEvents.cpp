/*
 * Finds the owning player's character through the controller and attaches one callback to the item
 * events of its entity. Subscribe stores the entity and one handle per chosen event, and
 * Unsubscribe uses both to detach, so an event added to one must be added to the other. A handle
 * of 0 means that event is not subscribed.
 */
#include "screens/items/OwningItemEvents.h"

#include <memory>
#include <utility>

#include "definitions/character/IPlayerCharacterData.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {

ICharacterData* OwningItemsData() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  // The controller hands its character out read-only; the windows read lists whose accessors
  // are not const (the weapon sets), never writing them.
  return controller ? const_cast<ICharacterData*>(controller->OwningCharacterData()) : nullptr;
}

// A dynamic_cast of null gives null, so having no character and having one of another type end the
// same way for the caller.
IPlayerCharacterData* OwningPlayerData() { return dynamic_cast<IPlayerCharacterData*>(OwningItemsData()); }

BasePlayerCharacterEntity* OwningPlayerEntity() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* entity = controller ? controller->OwningCharacter() : nullptr;
  return entity && !entity->IsDestroyed() ? entity : nullptr;
}

void OwningItemEvents::Subscribe(std::function<void()> changed, uint8_t which) {
  // Runs before the entity lookup, so the earlier subscription ends even when there is no entity
  // now, and its handles are detached before new ones overwrite them.
  Unsubscribe();
  BasePlayerCharacterEntity* entity = OwningPlayerEntity();
  if (!entity) return;
  entity_ = entity;
  // The chosen events share one function object, so state captured by the callback is not copied
  // per event.
  auto shared = std::make_shared<std::function<void()>>(std::move(changed));
  auto onList = [shared](Engine::SyncListOp, int32_t) { (*shared)(); };
  // The mask is tested bit by bit: kEquipItems | kGold is 20 and attaches just those two.
  if (which & kWeaponSet) weaponSet_ = entity->onEquipWeaponSetChange.Add([shared](uint8_t) { (*shared)(); });
  if (which & kWeaponSets) weaponSets_ = entity->onSelectableWeaponSetsOperation.Add(onList);
  if (which & kEquipItems) equipItems_ = entity->onEquipItemsOperation.Add(onList);
  if (which & kNonEquipItems) nonEquipItems_ = entity->onNonEquipItemsOperation.Add(onList);
  if (which & kGold) gold_ = entity->onGoldChange.Add([shared](int32_t) { (*shared)(); });
}

void OwningItemEvents::Unsubscribe() {
  if (CharacterEntity* entity = entity_.Get()) {
    if (weaponSet_) entity->onEquipWeaponSetChange.Remove(weaponSet_);
    if (weaponSets_) entity->onSelectableWeaponSetsOperation.Remove(weaponSets_);
    if (equipItems_) entity->onEquipItemsOperation.Remove(equipItems_);
    if (nonEquipItems_) entity->onNonEquipItemsOperation.Remove(nonEquipItems_);
    // The entity is held as a CharacterEntity, so the gold event needs the cast back to the player
    // type.
    if (auto* player = dynamic_cast<BasePlayerCharacterEntity*>(entity); player && gold_)
      player->onGoldChange.Remove(gold_);
  }
  // Clearing entity and handles makes a repeated call harmless, such as a window's OnDisable
  // followed by the destructor.
  entity_ = nullptr;
  weaponSet_ = weaponSets_ = equipItems_ = nonEquipItems_ = gold_ = 0;
}

}  // namespace Varkendel
