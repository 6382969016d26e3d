#include "systems/vehicles/NetworkVehicle.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleBehaviour.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleLights.h"
#include "engine/vehicle/VehicleWheel.h"

namespace GameAssets::Scripts::Vehicles {

// Everything a synced field mirrors, as places to read or write; the preset is written back to
// the controller after a receiving pass.
struct VehicleMirrorContext {
  Engine::VehicleController& car;
  Engine::VehicleBehaviour preset;
  Engine::VehicleLights* lights;
  bool noLights = false;  // stands in for the beams of a car without lights
};

namespace {

// What a peer's pose may hold before the physics takes it: far past any car, short of what
// turns the physics' numbers into garbage.
constexpr float kMaxSpeed = 1000.0f;         // m/s
constexpr float kMaxAngularSpeed = 1000.0f;  // rad/s
constexpr float kMaxDistance = 1000000.0f;   // m from the origin

bool Within(const Engine::Vector3& v, float limit) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && v.magnitude() <= limit;
}
// The rotation as a unit quaternion; false for one that names no rotation.
bool Unit(const Engine::Quaternion& q, Engine::Quaternion& out) {
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (!std::isfinite(length) || length < 1e-6f) return false;
  out = Engine::Quaternion(q.x / length, q.y / length, q.z / length, q.w / length);
  return true;
}

// A peer's broken number keeps the local value.
template <class T>
void Receive(const Engine::SyncField<T>& field, T& value) {
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(field.Value())) return;
  value = field.Value();
}

void CollectWheels(const Engine::Transform& t, std::vector<Engine::Ref<Engine::VehicleWheel>>& out) {
  for (Engine::Transform* child : t.Children()) {
    for (Engine::VehicleWheel* w : child->GetGameObject().GetComponents<Engine::VehicleWheel>()) out.emplace_back(w);
    CollectWheels(*child, out);
  }
}

}  // namespace

NetworkVehicle::NetworkVehicle() { BindFields(); }
NetworkVehicle::~NetworkVehicle() = default;

template <class T>
void NetworkVehicle::Bind(Engine::SyncField<T>& field, T& (*ref)(VehicleMirrorContext&)) {
  links_.push_back([&field, ref](VehicleMirrorContext& m, bool toFields) {
    T& value = ref(m);
    if (toFields) {
      field.Set(value);
      return;
    }
    Receive(field, value);
  });
}

// The owner sends what its car applied; a receiving car steps from them as its inputs, which
// its own step clamps like any driver's.
void NetworkVehicle::BindInput(Engine::SyncField<float>& field, float Engine::VehicleInputs::*input) {
  links_.push_back([&field, input](VehicleMirrorContext& m, bool toFields) {
    if (toFields) {
      field.Set(m.car.applied.*input);
      return;
    }
    Receive(field, m.car.inputs.*input);
  });
}

void NetworkVehicle::BindFields() {
  using M = VehicleMirrorContext;
  BindInput(Throttle, &Engine::VehicleInputs::throttle);
  BindInput(Brake, &Engine::VehicleInputs::brake);
  BindInput(Steer, &Engine::VehicleInputs::steer);
  BindInput(Handbrake, &Engine::VehicleInputs::handbrake);
  BindInput(Nitro, &Engine::VehicleInputs::nitro);
  BindInput(Clutch, &Engine::VehicleInputs::clutch);
  Bind(
      CurrentGear, +[](M& m) -> int32_t& { return m.car.drivetrain.currentGear; });
  Bind(
      Direction, +[](M& m) -> int32_t& { return m.car.drivetrain.direction; });
  Bind(
      ChangingGear, +[](M& m) -> bool& { return m.car.drivetrain.changingGear; });
  Bind(
      SemiAutomaticGear, +[](M& m) -> bool& { return m.car.semiAutomaticGear; });
  Bind(
      FuelInput, +[](M& m) -> float& { return m.car.fuelInput; });
  Bind(
      EngineRunning, +[](M& m) -> bool& { return m.car.drivetrain.engineRunning; });
  Bind(
      LowBeamHeadLightsOn, +[](M& m) -> bool& { return m.lights ? m.lights->lowBeamHeadLightsOn : m.noLights; });
  Bind(
      HighBeamHeadLightsOn, +[](M& m) -> bool& { return m.lights ? m.lights->highBeamHeadLightsOn : m.noLights; });
  Bind(
      CanGoReverseNow, +[](M& m) -> bool& { return m.car.canGoReverseNow; });
  Bind(
      MaxEngineTorque, +[](M& m) -> float& { return m.car.drivetrain.maxEngineTorque; });
  Bind(
      BrakeTorque, +[](M& m) -> float& { return m.car.brakeTorque; });
  Bind(
      MinEngineRPM, +[](M& m) -> float& { return m.car.drivetrain.minEngineRpm; });
  Bind(
      MaxEngineRPM, +[](M& m) -> float& { return m.car.drivetrain.maxEngineRpm; });
  Bind(
      EngineInertia, +[](M& m) -> float& { return m.car.drivetrain.engineInertia; });
  Bind(
      UseRevLimiter, +[](M& m) -> bool& { return m.car.drivetrain.useRevLimiter; });
  Bind(
      UseExhaustFlame, +[](M& m) -> bool& { return m.car.useExhaustFlame; });
  Bind(
      HighspeedsteerAngle, +[](M& m) -> float& { return m.preset.highSpeedSteerAngle; });
  Bind(
      HighspeedsteerAngleAtspeed, +[](M& m) -> float& { return m.preset.highSpeedSteerAngleAtSpeed; });
  Bind(
      AntiRollFrontHorizontal, +[](M& m) -> float& { return m.preset.antiRollFront; });
  Bind(
      AntiRollRearHorizontal, +[](M& m) -> float& { return m.preset.antiRollRear; });
  Bind(
      AntiRollVertical, +[](M& m) -> float& { return m.car.antiRollVertical; });
  Bind(
      Maxspeed, +[](M& m) -> float& { return m.car.drivetrain.maxSpeed; });
  Bind(
      EngineHeat, +[](M& m) -> float& { return m.car.engineHeat; });
  Bind(
      EngineHeatRate, +[](M& m) -> float& { return m.car.engineHeatRate; });
  Bind(
      TotalGears, +[](M& m) -> int32_t& { return m.car.drivetrain.totalGears; });
  Bind(
      GearShiftingDelay, +[](M& m) -> float& { return m.car.drivetrain.gearShiftingDelay; });
  Bind(
      GearShiftingThreshold, +[](M& m) -> float& { return m.car.gearShiftingThreshold; });
  Bind(
      ClutchInertia, +[](M& m) -> float& { return m.car.drivetrain.clutchInertia; });
  Bind(
      NGear, +[](M& m) -> bool& { return m.car.drivetrain.neutral; });
  Bind(
      Launched, +[](M& m) -> float& { return m.car.launched; });
  Bind(
      ABS, +[](M& m) -> bool& { return m.preset.abs; });
  Bind(
      TCS, +[](M& m) -> bool& { return m.preset.tcs; });
  Bind(
      ESP, +[](M& m) -> bool& { return m.preset.esp; });
  Bind(
      SteeringHelper, +[](M& m) -> bool& { return m.preset.steeringHelper; });
  Bind(
      TractionHelper, +[](M& m) -> bool& { return m.preset.tractionHelper; });
  Bind(
      UseCounterSteering, +[](M& m) -> bool& { return m.preset.counterSteering; });
  Bind(
      UseNOS, +[](M& m) -> bool& { return m.car.useNOS; });
  Bind(
      UseTurbo, +[](M& m) -> bool& { return m.car.useTurbo; });
}

void NetworkVehicle::Awake() {
  Engine::GameObject& go = GetGameObject();
  _carController = go.GetComponent<Engine::VehicleController>();
  _rigid = go.GetComponent<Engine::Rigidbody>();
  _wheelColliders.clear();
  CollectWheels(GetTransform(), _wheelColliders);
  Cambers.Set(std::vector<float>(_wheelColliders.size(), 0.0f));
  SetupVariables();
}

void NetworkVehicle::SetupVariables() {
  for (Engine::SyncElement* e : SyncElements()) {
    e->delivery = Engine::Delivery::ReliableOrdered;
    e->mode = Engine::SyncMode::OwnerToServerRelay;
  }
}

void NetworkVehicle::Mirror(bool toFields) {
  Engine::VehicleController* car = _carController.Get();
  if (!car) return;
  VehicleMirrorContext m{*car, car->BehaviourPreset(), car->GetComponent<Engine::VehicleLights>()};
  for (const Link& link : links_) link(m, toFields);
  if (toFields) return;
  car->SetBehaviourPreset(m.preset);
  // A peer's gear and direction are kept to what the local gearbox has.
  Engine::Drivetrain& d = car->drivetrain;
  d.currentGear = std::clamp(d.currentGear, 0, std::max<int32_t>(0, static_cast<int32_t>(d.gears.size()) - 1));
  d.direction = d.direction < 0 ? -1 : 1;
}

void NetworkVehicle::SetValues() {
  const Engine::Transform& t = GetTransform();
  TrPosition.Set(t.Position());
  TrRotation.Set(t.Rotation());
  if (const Engine::Rigidbody* body = _rigid.Get()) {
    TrVelocity.Set(body->Velocity());
    TrAngularVelocity.Set(body->AngularVelocity());
  }
  Mirror(true);
  std::vector<float> cambers = Cambers.Value();
  for (size_t i = 0; i < cambers.size() && i < _wheelColliders.size(); ++i)
    if (const Engine::VehicleWheel* w = _wheelColliders[i].Get()) cambers[i] = w->camber;
  Cambers.Set(cambers);
}

float NetworkVehicle::EaseAngle(float current, float target, float t) {
  float d = std::fmod(target - current, 360.0f);
  if (d < 0) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return current + d * std::clamp(t, 0.0f, 1.0f);
}

void NetworkVehicle::EasePose() {
  Engine::Rigidbody* body = _rigid.Get();
  if (!body) return;
  const float t = Engine::Time::DeltaTime();
  // A peer's broken or absurd numbers never reach the physics.
  if (Within(TrAngularVelocity.Value(), kMaxAngularSpeed)) {
    _angDif = (body->AngularVelocity() - TrAngularVelocity.Value()).magnitude();
    if (_angDif > kDifferenceBound) body->SetAngularVelocity(TrAngularVelocity.Value());
  }
  if (Within(TrVelocity.Value(), kMaxSpeed)) {
    _velDif = (body->Velocity() - TrVelocity.Value()).magnitude();
    if (_velDif > kDifferenceBound) body->SetVelocity(TrVelocity.Value());
  }
  const Engine::Transform& tr = GetTransform();
  if (Within(TrPosition.Value(), kMaxDistance)) {
    _dist = Engine::Vector3::Distance(tr.Position(), TrPosition.Value());
    if (_dist > kDifferenceBound) {
      _wantedPosition = Engine::Vector3::Lerp(tr.Position(), TrPosition.Value(), t);
      body->MovePosition(_wantedPosition);
    }
  }
  if (Engine::Quaternion synced; Unit(TrRotation.Value(), synced)) {
    const Engine::Quaternion current = tr.Rotation();
    _dot = Engine::Quaternion::Dot(current, synced);
    if (_dot > -0.9999f && _dot < 0.9999f) {
      const Engine::Vector3 a = current.eulerAngles();
      const Engine::Vector3 b = synced.eulerAngles();
      _wantedRotation = {EaseAngle(a.x, b.x, t), EaseAngle(a.y, b.y, t), EaseAngle(a.z, b.z, t)};
      body->MoveRotation(Engine::Quaternion::Euler(_wantedRotation));
    }
  }
}

void NetworkVehicle::GetValues() {
  EasePose();
  Mirror(false);
  const std::vector<float>& cambers = Cambers.Value();
  for (size_t i = 0; i < cambers.size() && i < _wheelColliders.size(); ++i)
    if (Engine::VehicleWheel* w = _wheelColliders[i].Get(); w && std::isfinite(cambers[i])) w->camber = cambers[i];
}

}  // namespace GameAssets::Scripts::Vehicles
