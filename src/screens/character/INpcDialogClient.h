#pragma once

#include <cstdint>

#include "engine/core/World.h"

class IPlayerCharacterData;

namespace Varkendel {

// What the NPC dialog window needs of the character this client controls. The running game
// answers through the owning player entity; a world may register another answer as its single
// instance (tests write the requests down), so windows and rows made from templates find it
// without a reference.
class INpcDialogClient {
 public:
  virtual ~INpcDialogClient() = default;

  // The owning character's record, or null when there is none.
  virtual const IPlayerCharacterData* OwningCharacterData() const = 0;
  virtual bool IsOwningCharacterAlive() const = 0;
  virtual bool CallServerSelectNpcDialogMenu(uint8_t menuIndex) = 0;
  virtual bool CallServerBuyNpcItem(int32_t index, int32_t amount) = 0;

  // The world's registered client, else the owning player entity (`OwningNpcDialogClient`).
  static INpcDialogClient* Owning();
  static bool Register(Engine::World& world, INpcDialogClient* client) {
    return world.RegisterSingle<INpcDialogClient>(client);
  }
  static void Unregister(Engine::World& world, INpcDialogClient* client) {
    world.UnregisterSingle<INpcDialogClient>(client);
  }
};

}  // namespace Varkendel
