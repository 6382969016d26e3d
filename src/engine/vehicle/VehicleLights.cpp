/*
 * Works out once per frame which lamps are lit, from the indicator mode, a blink clock and the
 * controller's pedal and direction.
 */
#include "engine/vehicle/VehicleLights.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/vehicle/VehicleController.h"

namespace Engine {

namespace {

bool BlinkLit(float clock, float period) {
  // A period of zero, below zero or NaN gives a steady light and keeps fmod from a zero divisor.
  if (!(period > 0)) return true;
  return std::fmod(clock, period) < period * 0.5f;
}

}  // namespace

bool VehicleLights::LeftIndicatorLit() const {
  return (indicators == IndicatorMode::Left || indicators == IndicatorMode::Hazard) &&
         BlinkLit(blinkClock_, indicatorPeriod);
}

bool VehicleLights::RightIndicatorLit() const {
  return (indicators == IndicatorMode::Right || indicators == IndicatorMode::Hazard) &&
         BlinkLit(blinkClock_, indicatorPeriod);
}

void VehicleLights::LateUpdate() {
  // Resetting while off makes the next blink start with its lit half.
  if (indicators == IndicatorMode::Off) blinkClock_ = 0;
  else blinkClock_ += GetWorld().GetTime().deltaTime;
  const VehicleController* car = GetComponent<VehicleController>();
  if (!car) return;
  brakeOn_ = car->BrakePedal() > brakeThreshold;
  reverseOn_ = car->Direction() < 0;
}

}  // namespace Engine
