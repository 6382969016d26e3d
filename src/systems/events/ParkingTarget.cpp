/*
 * Measures how far the player's car fills a parking bay by counting trigger volumes. The physics
 * callbacks keep a detected flag on each ParkingTrigger, and ParkingTarget turns the share of
 * raised flags into a percentage when asked. Between queries the flags are the lasting state, and
 * ResetTrigger lowers them for a new attempt.
 */
#include "systems/events/ParkingTarget.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace GameAssets::Scripts::Racing {

namespace {

bool IsPlayerCar(const Engine::Collider& other) { return other.GetGameObject().CompareTag(ParkingTrigger::VehicleTag); }

// Walks the tree parent first, starting with the bay's own object.
void Collect(Engine::Transform& at, std::vector<Engine::Ref<ParkingTrigger>>& out) {
  if (auto* trigger = at.GetGameObject().GetComponent<ParkingTrigger>()) out.emplace_back(trigger);
  for (Engine::Transform* child : at.Children()) Collect(*child, out);
}

}  // namespace

void ParkingTrigger::Awake() {
  if (auto* volume = GetGameObject().GetComponent<Engine::Collider>()) volume->SetIsTrigger(true);
}

void ParkingTrigger::OnTriggerEnter(Engine::Collider& other) {
  if (IsPlayerCar(other)) detected = true;
}

void ParkingTrigger::OnTriggerExit(Engine::Collider& other) {
  if (IsPlayerCar(other)) detected = false;
}

void ParkingTarget::Awake() {
  if (parkingTriggers.empty()) Collect(GetTransform(), parkingTriggers);
}

int32_t ParkingTarget::ParkingAccuracyPercent() {
  _accuracy = 0;
  if (parkingTriggers.empty()) {
    // No trigger to divide by: the bay can never be filled.
    _percentsPerTrigger = 0;
    accuracy = 0;
    return accuracy;
  }
  _percentsPerTrigger = 100.0f / static_cast<float>(parkingTriggers.size());
  float sum = 0;
  for (const Engine::Ref<ParkingTrigger>& ref : parkingTriggers) {
    const ParkingTrigger* trigger = ref.Get();
    if (trigger && trigger->detected) {
      sum += _percentsPerTrigger;
      _accuracy = sum;
    }
  }
  // Rounding to tens also absorbs float error from the repeated adding. With four triggers, one
  // inside gives 25, then 2.5, and 20 percent; three give 75, then 7.5, and 80, as halves go to
  // the even number.
  const float tenths = sum / 10.0f;
  accuracy = static_cast<int32_t>(std::nearbyint(static_cast<double>(tenths))) * 10;
  return accuracy;
}

void ParkingTarget::ResetTrigger() {
  for (const Engine::Ref<ParkingTrigger>& ref : parkingTriggers)
    if (ParkingTrigger* trigger = ref.Get()) trigger->detected = false;
}

}  // namespace GameAssets::Scripts::Racing
