#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

class IDashboardSources;

// The dashboard's reading of the current car, every frame: the gauge groups of the car's
// features, the readings the display writes as labels and lamps, and the needles' angles. Without
// a current car, or while the car cannot be controlled or is driven from outside, the last
// readings and angles stay. Needles and gauges are the children "Gauges/RPMNeedle",
// "Gauges/KMHNeedle", "Gauges/TurboGauge" (needle "Gauges/TurboGauge/Needle"), "Gauges/NOSGauge"
// ("Needle", "Fill"), "Gauges/HeatGauge" ("Needle") and "Gauges/FuelGauge" ("Needle"); each is
// optional.
class VehicleUiDashboardInputs : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> RPMNeedle, KMHNeedle, turboGauge, turboNeedle, NOSGauge, NoSNeedle;
  Engine::Ref<Engine::Image> NoSFill;
  Engine::Ref<Engine::GameObject> heatGauge, heatNeedle, fuelGauge, fuelNeedle;

  float RPMNeedleRotation = 0, KMHNeedleRotation = 0, BoostNeedleRotation = 0, NoSNeedleRotation = 0;
  float heatNeedleRotation = 0, fuelNeedleRotation = 0, NoSFillValue = 0;

  float RPM = 0, KMH = 0;
  int32_t direction = 1;
  float Gear = 0;
  bool changingGear = false, NGear = false, ABS = false, ESP = false, Park = false, Headlights = false;
  int32_t indicators = 0;

  template <class V>
  void Fields(V& /*v*/) {}

  // Reads the car once (the per-frame step).
  void GetValues();

  // The game's readings unless the world holds others.
  IDashboardSources& Sources();

 protected:
  void Awake() override;
  void Update() override { GetValues(); }
};

}  // namespace GameAssets::Scripts::Interface
