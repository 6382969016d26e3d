#pragma once

#include <array>

#include "engine/core/Ref.h"

namespace Engine {
class InteractionObject;
class InteractionSystem;
}  // namespace Engine
namespace Varkendel {
struct VehicleSeat;
}

namespace GameAssets::Scripts::Avatar::Character {

// What a seated body's hands and feet should hold, and whose interaction runs. Each update starts
// the interaction of a limb that has an object and is not yet running, and stops the one of a
// limb that lost its object (left hand, right hand, left foot, right foot in that order).
struct SeatLimbs {
  std::array<Engine::Ref<Engine::InteractionObject>, 4> objects{};
  std::array<bool, 4> running{};

  void UpdateIkInteraction(Engine::InteractionSystem& system);
  // Each limb whose interaction is not running takes the seat's object for it, when the seat has one.
  void TakeFrom(const Varkendel::VehicleSeat& seat);
  // Each running limb loses its object (the next update stops it).
  void ReleaseRunning();
};

}  // namespace GameAssets::Scripts::Avatar::Character
