#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Engine {

// Which turn indicators blink.
enum class IndicatorMode : uint8_t { Off = 0, Left = 1, Right = 2, Hazard = 3 };

// The lights of a car as state (a renderer or the network mirror shows them): head lights
// (low and high beams) and indicators are switched by the game; brake and reverse lights follow
// the VehicleController on the same object after every frame.
class VehicleLights : public Behaviour {
 public:
  bool lowBeamHeadLightsOn = false;
  bool highBeamHeadLightsOn = false;
  IndicatorMode indicators = IndicatorMode::Off;
  float indicatorPeriod = 0.8f;  // seconds of one on-off blink
  float brakeThreshold = 0.1f;   // brake input above which the brake lights are on

  bool BrakeLightsOn() const { return brakeOn_; }
  bool ReverseLightsOn() const { return reverseOn_; }
  // The lit half of the blink (state of the bulbs right now).
  bool LeftIndicatorLit() const;
  bool RightIndicatorLit() const;

 protected:
  void LateUpdate() override;

 private:
  bool brakeOn_ = false;
  bool reverseOn_ = false;
  float blinkClock_ = 0;
};

}  // namespace Engine
