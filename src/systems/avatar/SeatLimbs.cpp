/*
 * Holds the object wanted for each hand and foot beside a flag for what is already running, and
 * starts or stops interactions where the two differ.
 */
#include "systems/avatar/SeatLimbs.h"

#include "engine/anim/InteractionSystem.h"
#include "kinds/entity/IVehicleEntity.h"

namespace GameAssets::Scripts::Avatar::Character {

void SeatLimbs::UpdateIkInteraction(Engine::InteractionSystem& system) {
  for (size_t i = 0; i < objects.size(); ++i) {
    // The array index is the effector number, so the order used in TakeFrom must match
    // LimbEffector.
    const auto effector = static_cast<Engine::LimbEffector>(i);
    Engine::InteractionObject* object = objects[i].Get();
    if (object && !running[i]) {
      system.StartInteraction(effector, object, true);
      running[i] = true;
    } else if (!object && running[i]) {
      system.StopInteraction(effector);
      running[i] = false;
    }
  }
}

void SeatLimbs::TakeFrom(const Varkendel::VehicleSeat& seat) {
  const std::array<const Engine::Ref<Engine::InteractionObject>*, 4> fromSeat = {
      &seat.leftHandInteractionObject, &seat.rightHandInteractionObject, &seat.leftFootInteractionObject,
      &seat.rightFootInteractionObject};
  // A running limb keeps its object; it has to be released and stopped before another seat's
  // control can replace it.
  for (size_t i = 0; i < objects.size(); ++i)
    if (!running[i] && *fromSeat[i]) objects[i] = *fromSeat[i];
}

// Clears only the wish; the next UpdateIkInteraction sees the flag without an object and stops the
// limb.
void SeatLimbs::ReleaseRunning() {
  for (size_t i = 0; i < objects.size(); ++i)
    if (running[i]) objects[i] = nullptr;
}

}  // namespace GameAssets::Scripts::Avatar::Character
