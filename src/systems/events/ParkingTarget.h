#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace GameAssets::Scripts::Racing {

// One trigger volume of a parking bay: whether the player's car is inside it.
class ParkingTrigger : public Engine::Behaviour {
 public:
  static constexpr const char* VehicleTag = "PlayerVehicle";
  bool detected = false;

  template <class V>
  void Fields(V&) {}

 protected:
  // The volume is the collider on the same object, made a trigger.
  void Awake() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
};

// A parking bay: how much of it the player's car covers, in steps of 10 percent.
class ParkingTarget : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<ParkingTrigger>> parkingTriggers;
  int32_t accuracy = 0;
  int32_t _counter = 0;
  float _accuracy = 0;
  float _percentsPerTrigger = 0;

  // The share of triggers that see the car, rounded to a multiple of 10 (halves to even). A bay
  // without triggers stays at 0.
  int32_t ParkingAccuracyPercent();
  void ResetTrigger();

  template <class V>
  void Fields(V&) {}

 protected:
  // Takes every ParkingTrigger below the bay when none was given.
  void Awake() override;
};

}  // namespace GameAssets::Scripts::Racing
