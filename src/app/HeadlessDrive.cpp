/*
 * Puts the player's character into the driver's seat and then leaves the car to a script. Board
 * steps the world itself, walking, asking the server and waiting, and returns a reason as soon as
 * one stage fails. HeadFor only installs the script and returns, so the caller must keep stepping
 * the world for the car to move. NearestRaceTrigger supplies a possible destination.
 */
#include "app/HeadlessDrive.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/movement/MovementTypes.h"
#include "definitions/driving/RaceData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/vehicle/VehicleController.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/types/VehicleEntity.h"
#include "screens/locations/LocationTrigger.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/input/ScriptedCarInput.h"

namespace GameAssets::Scripts::Data {

namespace {

constexpr float kFullLockRadians = 0.6f;  // the angle to the target that asks for full steering
constexpr float kDoorReach = 0.8f;        // metres from the door's handle, inside the boarding reach
// At kStep of 1/50 s this is 30 s of stepped time.
constexpr int32_t kMaxWalkFrames = 1500;  // to walk to the door

}  // namespace

// Distance includes height. The comparison is strict, so of two triggers equally far away the
// first one found stays.
Locations::LocationTrigger* HeadlessDrive::NearestRaceTrigger(Engine::World& world, const Engine::Vector3& from) {
  Locations::LocationTrigger* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Locations::LocationTrigger* trigger : world.FindObjectsOfType<Locations::LocationTrigger>()) {
    if (!dynamic_cast<RaceData*>(trigger->eventData)) continue;
    const float distance = (trigger->GetTransform().Position() - from).magnitude();
    if (distance < best) {
      best = distance;
      nearest = trigger;
    }
  }
  return nearest;
}

std::string HeadlessDrive::Board(Engine::World& world) {
  Managers::PlayerManager* player = Managers::PlayerManager::Instance();
  if (!player) return "there is no player manager";
  Varkendel::CharacterEntity* character = player->PlayerCharacter();
  Vehicles::VehicleHandler* car = player->CurrentVehicleHandler();
  if (!character) return "the session spawned no player character";
  if (!car) return "the session spawned no car";
  auto* entity = car->GetGameObject().GetComponent<Varkendel::VehicleEntity>();
  if (!entity) return "the car '" + car->GetGameObject().Name() + "' is no networked vehicle";
  if (!character->PassengingVehicleEntity()) {
    // The walk to the driver's door, as the keys would move the figure; the server boards only a
    // character within reach of the door's handle.
    const Varkendel::VehicleSeat& seat = entity->seats.empty() ? Varkendel::VehicleSeat::Empty() : entity->seats[0];
    const Engine::Transform* handle = seat.handleTrigger.Get();
    // Worked out anew on each call, so the walk follows a car that shifts; a seat without a handle
    // falls back to the car's own position.
    const auto door = [&] { return handle ? handle->Position() : car->GetTransform().Position(); };
    const auto away = [&] {
      Engine::Vector3 d = door() - character->GetTransform().Position();
      // Height is dropped, so a handle above the character's feet neither tilts the walk nor
      // counts towards the reach.
      d.y = 0;
      return d;
    };
    for (int32_t frame = 0; frame < kMaxWalkFrames && away().magnitude() > kDoorReach; ++frame) {
      character->KeyMovement(away().normalized(), Varkendel::MovementState::Forward);
      world.Step(kStep);
    }
    // The figure is stopped and given one more frame before the distance is measured again. That
    // check also catches a walk that ran out of frames.
    character->StopMove();
    world.Step(kStep);
    if (away().magnitude() > kDoorReach)
      return "the character did not reach the car's door (" +
             std::to_string(static_cast<int32_t>(std::lround(away().magnitude()))) + " m away)";
    if (!character->CallServerEnterVehicle(entity->ObjectId())) return "the character cannot board now";
  }
  // The request's answer is not the boarding itself, so the seat is polled for up to 300 frames, 6
  // s. A character already in a vehicle passes straight through.
  for (int32_t frame = 0; frame < kMaxBoardFrames && !character->PassengingVehicleEntity(); ++frame) world.Step(kStep);
  if (!character->PassengingVehicleEntity()) return "the character did not board the car";
  world.Step(kStep);  // the player manager sees its character drive
  player->EnableVehiclePhysics();
  car->EnableVehicleControl(true, false, false);
  return {};
}

void HeadlessDrive::HeadFor(Engine::VehicleController& controller, const Engine::Vector3& target, float speedKmh,
                            float stopWithin) {
  // The values are captured by copy because the script is used after this call has returned.
  Input::ScriptedCarInput::Of(controller).script = [target, speedKmh,
                                                    stopWithin](const Engine::VehicleController& car) {
    Engine::VehicleInputs in;
    const Engine::Vector3 local = car.GetTransform().InverseTransformPoint(target);
    // With the default `stopWithin` of 0 this is never true, so the car does not stop at the
    // target.
    if (std::hypot(local.x, local.z) < stopWithin) {
      in.handbrake = 1;
      return in;
    }
    // Straight ahead gives 0. A target 3 m aside and 10 m ahead is about 0.29 rad off, which gives
    // about 0.49 of full steering; one behind the car is clamped to full lock.
    in.steer = std::clamp(std::atan2(local.x, local.z) / kFullLockRadians, -1.0f, 1.0f);
    const bool fast = car.Speed() >= speedKmh;
    in.throttle = fast ? 0.0f : 0.6f;
    // The 10 km/h gap keeps throttle and brake apart: at a pace of 40 the car drives below 40,
    // coasts from 40 to 50 and brakes above 50.
    in.brake = car.Speed() > speedKmh + 10 ? 0.5f : 0.0f;
    return in;
  };
}

}  // namespace GameAssets::Scripts::Data
