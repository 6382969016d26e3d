/*
 * Decides who answers the NPC dialog and supplies the default answer, which forwards to the owning
 * player entity. The entity is looked up for every request, so a respawn or a change of character
 * needs no notice here.
 */
#include "screens/character/OwningNpcDialogClient.h"

#include <limits>

#include "engine/core/World.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {
namespace {

BasePlayerCharacterEntity* Entity() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* entity = controller ? controller->OwningCharacter() : nullptr;
  // A destroyed entity counts as none, which lets the methods below test for null alone.
  return entity && !entity->IsDestroyed() ? entity : nullptr;
}

}  // namespace

INpcDialogClient* INpcDialogClient::Owning() {
  // Holds no state, so one instance can serve every world; callers do not own it.
  static OwningNpcDialogClient live;
  Engine::World* world = Engine::World::CurrentOrNull();
  if (!world) return nullptr;
  if (INpcDialogClient* registered = world->Single<INpcDialogClient>()) return registered;
  return &live;
}

const IPlayerCharacterData* OwningNpcDialogClient::OwningCharacterData() const {
  BasePlayerCharacterEntity* e = Entity();
  return e ? static_cast<const IPlayerCharacterData*>(e) : nullptr;
}

bool OwningNpcDialogClient::IsOwningCharacterAlive() const {
  BasePlayerCharacterEntity* e = Entity();
  // Having no entity reads as not alive.
  return e && !e->IsDead();
}

bool OwningNpcDialogClient::CallServerSelectNpcDialogMenu(uint8_t menuIndex) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerSelectNpcDialogMenu(menuIndex);
}

bool OwningNpcDialogClient::CallServerBuyNpcItem(int32_t index, int32_t amount) {
  // The request carries 16-bit values; one outside them would buy other goods or amounts.
  constexpr int32_t kMax = std::numeric_limits<int16_t>::max();
  // Index 0 is valid, amount 0 is not. Unchecked, an index of 65537 would be cast to 1 and name
  // another item.
  if (index < 0 || index > kMax || amount < 1 || amount > kMax) return false;
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerBuyNpcItem(static_cast<int16_t>(index), static_cast<int16_t>(amount));
}

}  // namespace Varkendel
