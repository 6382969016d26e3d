#pragma once

#include <optional>
#include <string>

#include "definitions/character/CharacterHotkey.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel {

// Uses what a hotkey holds, as the player controller does (an item as equip, unequip, skill item,
// building or use; a skill as a queued use). The controller registers itself as its world's
// single instance while it exists.
class IHotkeyUser {
 public:
  virtual ~IHotkeyUser() = default;
  virtual void UseHotkey(HotkeyType type, const std::string& relateId, std::optional<Engine::Vector3> aimPosition) = 0;

  static IHotkeyUser* Instance() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->Single<IHotkeyUser>() : nullptr;
  }
};

}  // namespace Varkendel
