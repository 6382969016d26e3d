/*
 * Sends storage and campfire requests through the owning player entity, which is looked up anew
 * for each request, so nothing here holds on to a character that has since changed.
 */
#include "screens/storage/OwningStorageRequests.h"

#include "engine/core/World.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {

// The world is asked on each call, so an answer registered later takes over from the next call on.
// Without a world, the stateless static object answers.
IStorageRequests& IStorageRequests::Owning() {
  static OwningStorageRequests live;
  Engine::World* world = Engine::World::CurrentOrNull();
  if (IStorageRequests* registered = world ? world->Single<IStorageRequests>() : nullptr) return *registered;
  return live;
}

BasePlayerCharacterEntity* OwningStorageRequests::Entity() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* entity = controller ? controller->OwningCharacter() : nullptr;
  // An entity already marked destroyed counts as none, and the request then returns false.
  return entity && !entity->IsDestroyed() ? entity : nullptr;
}

bool OwningStorageRequests::CloseStorage() {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerCloseStorage();
}

bool OwningStorageRequests::TurnOnCampFire(uint32_t objectId) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerTurnOnCampFire(objectId);
}

bool OwningStorageRequests::TurnOffCampFire(uint32_t objectId) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerTurnOffCampFire(objectId);
}

}  // namespace Varkendel
