#pragma once

#include <cstdint>

#include "engine/core/World.h"

class IPlayerCharacterData;

namespace Varkendel {

// What the NPC dialog window needs of the character this client controls. The player controller
// registers itself as the world's instance while it owns a character and unregisters when it
// goes away, so windows and rows made from templates find it without a reference.
class INpcDialogClient {
 public:
  virtual ~INpcDialogClient() = default;

  // The owning character's record, or null when there is none.
  virtual const IPlayerCharacterData* OwningCharacterData() const = 0;
  virtual bool IsOwningCharacterAlive() const = 0;
  virtual bool CallServerSelectNpcDialogMenu(uint8_t menuIndex) = 0;
  virtual bool CallServerBuyNpcItem(int32_t index, int32_t amount) = 0;

  static INpcDialogClient* Owning() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->Single<INpcDialogClient>() : nullptr;
  }
  static bool Register(Engine::World& world, INpcDialogClient* client) {
    return world.RegisterSingle<INpcDialogClient>(client);
  }
  static void Unregister(Engine::World& world, INpcDialogClient* client) {
    world.UnregisterSingle<INpcDialogClient>(client);
  }
};

}  // namespace Varkendel
