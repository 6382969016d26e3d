#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/Vector3.h"

namespace Engine {
class VehicleController;
class World;
}  // namespace Engine

namespace GameAssets::Scripts::Locations {
class LocationTrigger;
}

namespace GameAssets::Scripts::Data {

// The player's side of the open world, headless: the character the session spawned boards the car
// the server spawned beside it, and the car is driven by a scripted driver to a point, as a
// player at the keys would. The clock is stepped by hand.
class HeadlessDrive {
 public:
  static constexpr float kStep = 1.0f / 50.0f;     // one physics step per frame
  static constexpr float kSpeedKmh = 40;           // the scripted driver's pace on the way
  static constexpr int32_t kMaxBoardFrames = 300;  // to sit in the driver's seat

  // The trigger of the race location nearest to `from`, null when the scene has none.
  static Locations::LocationTrigger* NearestRaceTrigger(Engine::World& world, const Engine::Vector3& from);

  // The player's character walks to the driver's door of the player's car, asks the server to
  // board it and the frames run until it drives it; the car's physics and control are on. Empty
  // when it drives, else why not.
  static std::string Board(Engine::World& world);

  // The scripted driver: heads for `target` at `speedKmh`, steering by the angle to it; within
  // `stopWithin` metres of it (on the ground) it lets go of the throttle and holds the handbrake.
  static void HeadFor(Engine::VehicleController& controller, const Engine::Vector3& target, float speedKmh,
                      float stopWithin = 0);
};

}  // namespace GameAssets::Scripts::Data
