#include "screens/dashboard/VehicleUiDashboardInputs.h"

#include <algorithm>

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Image.h"
#include "screens/dashboard/PlayerManagerDashboardSources.h"

namespace GameAssets::Scripts::Interface {

namespace {

constexpr float kRevNeedleStop = 250.0f;
constexpr float kGaugeSweep = 270.0f;
constexpr float kMilesPerKilometre = 0.62f;

// Shows or hides a set gauge group, touching it only when its state differs.
void ShowGauge(Engine::GameObject* gauge, bool show) {
  if (gauge && gauge->ActiveSelf() != show) gauge->SetActive(show);
}

// Turns a set needle to -angle about the screen axis, keeping its other two angles.
void TurnNeedle(Engine::GameObject* needle, float angle) {
  if (!needle) return;
  Engine::Transform& t = needle->GetTransform();
  const Engine::Vector3 euler = t.LocalEulerAngles();
  t.SetLocalEulerAngles(Engine::Vector3(euler.x, euler.y, -angle));
}

}  // namespace

void VehicleUiDashboardInputs::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(RPMNeedle, self, "Gauges/RPMNeedle");
  Engine::ChildBinding::Bind(KMHNeedle, self, "Gauges/KMHNeedle");
  Engine::ChildBinding::Bind(turboGauge, self, "Gauges/TurboGauge");
  Engine::ChildBinding::Bind(turboNeedle, self, "Gauges/TurboGauge/Needle");
  Engine::ChildBinding::Bind(NOSGauge, self, "Gauges/NOSGauge");
  Engine::ChildBinding::Bind(NoSNeedle, self, "Gauges/NOSGauge/Needle");
  Engine::ChildBinding::Bind(NoSFill, self, "Gauges/NOSGauge/Fill");
  Engine::ChildBinding::Bind(heatGauge, self, "Gauges/HeatGauge");
  Engine::ChildBinding::Bind(heatNeedle, self, "Gauges/HeatGauge/Needle");
  Engine::ChildBinding::Bind(fuelGauge, self, "Gauges/FuelGauge");
  Engine::ChildBinding::Bind(fuelNeedle, self, "Gauges/FuelGauge/Needle");
}

IDashboardSources& VehicleUiDashboardInputs::Sources() {
  if (IDashboardSources* registered = IDashboardSources::Registered(GetWorld())) return *registered;
  static PlayerManagerDashboardSources game;
  return game;
}

void VehicleUiDashboardInputs::GetValues() {
  IDashboardSources& sources = Sources();
  IDashboardSources::CarReadings car;
  // A car held still (on a race's grid, in a start view) still shows its own readings: kept from
  // before, its speedometer would show the speed it was driven at when it was stopped. A car driven
  // from outside is not the player's and leaves what was shown.
  if (!sources.ReadCurrentCar(car) || car.externalController) return;

  ShowGauge(NOSGauge.Get(), car.useNOS);
  ShowGauge(turboGauge.Get(), car.useTurbo);
  ShowGauge(heatGauge.Get(), car.useEngineHeat);
  ShowGauge(fuelGauge.Get(), car.useFuelConsumption);

  RPM = car.engineRPM;
  KMH = car.speed;
  direction = car.direction;
  Gear = static_cast<float>(car.currentGear);
  changingGear = car.changingGear;
  NGear = car.NGear;
  ABS = car.ABSAct;
  ESP = car.ESPAct;
  Park = car.handbrakeInput > 0.1f;
  Headlights = car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn;
  indicators = car.indicatorsOn;

  RPMNeedleRotation = car.maxEngineRPM > 0
                          ? std::clamp(car.engineRPM / (car.maxEngineRPM / kRevNeedleStop), 0.0f, kRevNeedleStop)
                          : 0.0f;
  KMHNeedleRotation = sources.SpeedInMiles() ? car.speed * kMilesPerKilometre : car.speed;
  BoostNeedleRotation = car.turboBoost / 30.0f * kGaugeSweep;
  NoSNeedleRotation = car.NoS / 100.0f * kGaugeSweep;
  NoSFillValue = car.NoS / 100.0f;
  heatNeedleRotation = car.engineHeat / 110.0f * kGaugeSweep;
  fuelNeedleRotation = car.fuelTankCapacity > 0 ? car.fuelTank / car.fuelTankCapacity * kGaugeSweep : 0.0f;

  TurnNeedle(RPMNeedle.Get(), RPMNeedleRotation);
  TurnNeedle(KMHNeedle.Get(), KMHNeedleRotation);
  TurnNeedle(turboNeedle.Get(), BoostNeedleRotation);
  TurnNeedle(NoSNeedle.Get(), NoSNeedleRotation);
  if (Engine::Image* fill = NoSFill.Get()) fill->SetFillAmount(NoSFillValue);
  TurnNeedle(heatNeedle.Get(), heatNeedleRotation);
  TurnNeedle(fuelNeedle.Get(), fuelNeedleRotation);
}

}  // namespace GameAssets::Scripts::Interface
