/*
 * Builds, at construction, a table of links that each tie one synced field to one place in the
 * car, and runs the same table in both directions. On the owning side SetValues writes the pose,
 * the linked values and the wheel cambers into the fields. On a receiving side GetValues moves the
 * body toward the synced pose first, then runs the table the other way and applies the cambers.
 * The limits are checked twice: in each field's acceptFromOwner, and again when a receiver copies
 * the value. Awake has to find the controller, body and wheels before either pass has anything to
 * work on.
 */
#include "systems/vehicles/NetworkVehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleBehaviour.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleLights.h"
#include "engine/vehicle/VehicleWheel.h"
#include "systems/vehicles/CarStateLimits.h"

namespace GameAssets::Scripts::Vehicles {

// Everything a synced field mirrors, as places to read or write; the preset is written back to
// the controller after a receiving pass.
struct VehicleMirrorContext {
  Engine::VehicleController& car;
  Engine::VehicleBehaviour preset;
  // Null for a car without a lights component; the two beam links then use noLights, so sending
  // writes false and receiving changes nothing on the car.
  Engine::VehicleLights* lights;
  bool noLights = false;  // stands in for the beams of a car without lights
};

namespace {

using Limits = CarStateLimits;

// The rotation as a unit quaternion; false for one that names no rotation.
bool Unit(const Engine::Quaternion& q, Engine::Quaternion& out) {
  // The check has to come before the division, so that a quaternion Turn refuses is not scaled by
  // its length.
  if (!Limits::Turn(q)) return false;
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  out = Engine::Quaternion(q.x / length, q.y / length, q.z / length, q.w / length);
  return true;
}

template <class T>
using Check = std::function<bool(const T&)>;

// The lambda holds its own copy of the range, so the check can be stored in a field or link and
// used long after this call.
Check<float> In(Limits::Range range) {
  return [range](const float& v) { return range.Holds(v); };
}
// Refuses NaN and infinities only; it sets no range.
Check<float> AnyFinite() {
  return [](const float& v) { return std::isfinite(v); };
}

// A value out of what the field takes keeps the local one.
template <class T>
void Receive(const Engine::SyncField<T>& field, T& value, const Check<T>& check) {
  // An empty check takes every value, which is how the bool fields are bound.
  if (check && !check(field.Value())) return;
  value = field.Value();
}

// Walks the hierarchy depth first and skips wheels on the root object itself. The resulting order
// is the index into Cambers, so owner and receiver must have their wheels in the same child order
// for entry i to mean the same wheel on both.
void CollectWheels(const Engine::Transform& t, std::vector<Engine::Ref<Engine::VehicleWheel>>& out) {
  for (Engine::Transform* child : t.Children()) {
    for (Engine::VehicleWheel* w : child->GetGameObject().GetComponents<Engine::VehicleWheel>()) out.emplace_back(w);
    CollectWheels(*child, out);
  }
}

}  // namespace

// Binding here puts the acceptance checks in place before Awake runs. The links hold no car:
// Mirror hands them one on each pass.
NetworkVehicle::NetworkVehicle() { BindFields(); }
NetworkVehicle::~NetworkVehicle() = default;

// Stores one closure that serves both directions, with the same check guarding the field and the
// copy on the receiver. The closure refers to the field by reference, which holds because the
// fields and links_ are members of the same object.
template <class T>
void NetworkVehicle::Bind(Engine::SyncField<T>& field, T& (*ref)(VehicleMirrorContext&), Check<T> check) {
  field.acceptFromOwner = check;
  links_.push_back([&field, ref, check](VehicleMirrorContext& m, bool toFields) {
    T& value = ref(m);
    if (toFields) {
      field.Set(value);
      return;
    }
    Receive(field, value, check);
  });
}

// The owner sends what its car applied; a receiving car steps from them as its inputs, which
// its own step clamps like any driver's.
void NetworkVehicle::BindInput(Engine::SyncField<float>& field, float Engine::VehicleInputs::*input) {
  // The two directions use different places: sending reads `applied`, receiving writes `inputs`.
  // Both are reached through the same member pointer, as they share the VehicleInputs type.
  field.acceptFromOwner = AnyFinite();
  links_.push_back([&field, input](VehicleMirrorContext& m, bool toFields) {
    if (toFields) {
      field.Set(m.car.applied.*input);
      return;
    }
    Receive(field, m.car.inputs.*input, AnyFinite());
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
  // The leading + turns the lambda into a plain function pointer; a bare lambda would not match
  // Bind's parameter while T is being deduced. The int32_t checks are wrapped in Check for the
  // same reason.
  Bind(
      CurrentGear, +[](M& m) -> int32_t& { return m.car.drivetrain.currentGear; },
      Check<int32_t>([](const int32_t& g) { return Limits::Gear(g); }));
  Bind(
      Direction, +[](M& m) -> int32_t& { return m.car.drivetrain.direction; },
      Check<int32_t>([](const int32_t& d) { return Limits::Direction(d); }));
  Bind(
      ChangingGear, +[](M& m) -> bool& { return m.car.drivetrain.changingGear; });
  Bind(
      SemiAutomaticGear, +[](M& m) -> bool& { return m.car.semiAutomaticGear; });
  Bind(
      FuelInput, +[](M& m) -> float& { return m.car.fuelInput; }, In(Limits::kShare));
  Bind(
      EngineRunning, +[](M& m) -> bool& { return m.car.drivetrain.engineRunning; });
  Bind(
      LowBeamHeadLightsOn, +[](M& m) -> bool& { return m.lights ? m.lights->lowBeamHeadLightsOn : m.noLights; });
  Bind(
      HighBeamHeadLightsOn, +[](M& m) -> bool& { return m.lights ? m.lights->highBeamHeadLightsOn : m.noLights; });
  Bind(
      CanGoReverseNow, +[](M& m) -> bool& { return m.car.canGoReverseNow; });
  Bind(
      MaxEngineTorque, +[](M& m) -> float& { return m.car.drivetrain.maxEngineTorque; }, In(Limits::kTorque));
  Bind(
      BrakeTorque, +[](M& m) -> float& { return m.car.brakeTorque; }, In(Limits::kBrakeTorque));
  Bind(
      MinEngineRPM, +[](M& m) -> float& { return m.car.drivetrain.minEngineRpm; }, In(Limits::kEngineRpm));
  Bind(
      MaxEngineRPM, +[](M& m) -> float& { return m.car.drivetrain.maxEngineRpm; }, In(Limits::kEngineRpm));
  Bind(
      EngineInertia, +[](M& m) -> float& { return m.car.drivetrain.engineInertia; }, In(Limits::kInertia));
  Bind(
      UseRevLimiter, +[](M& m) -> bool& { return m.car.drivetrain.useRevLimiter; });
  Bind(
      UseExhaustFlame, +[](M& m) -> bool& { return m.car.useExhaustFlame; });
  // Links through m.preset edit the pass's copy of the behaviour preset, so a received value
  // reaches the car only when Mirror hands that copy back.
  Bind(
      HighspeedsteerAngle, +[](M& m) -> float& { return m.preset.highSpeedSteerAngle; }, In(Limits::kSteerAngle));
  Bind(
      HighspeedsteerAngleAtspeed, +[](M& m) -> float& { return m.preset.highSpeedSteerAngleAtSpeed; },
      In(Limits::kSteerAtSpeedKmh));
  Bind(
      AntiRollFrontHorizontal, +[](M& m) -> float& { return m.preset.antiRollFront; }, In(Limits::kAntiRoll));
  Bind(
      AntiRollRearHorizontal, +[](M& m) -> float& { return m.preset.antiRollRear; }, In(Limits::kAntiRoll));
  Bind(
      AntiRollVertical, +[](M& m) -> float& { return m.car.antiRollVertical; }, In(Limits::kAntiRoll));
  Bind(
      Maxspeed, +[](M& m) -> float& { return m.car.drivetrain.maxSpeed; }, In(Limits::kMaxSpeedKmh));
  Bind(
      EngineHeat, +[](M& m) -> float& { return m.car.engineHeat; }, In(Limits::kShare));
  Bind(
      EngineHeatRate, +[](M& m) -> float& { return m.car.engineHeatRate; }, In(Limits::kShare));
  Bind(
      TotalGears, +[](M& m) -> int32_t& { return m.car.drivetrain.totalGears; },
      Check<int32_t>([](const int32_t& n) { return Limits::Gears(n); }));
  Bind(
      GearShiftingDelay, +[](M& m) -> float& { return m.car.drivetrain.gearShiftingDelay; }, In(Limits::kShiftDelay));
  Bind(
      GearShiftingThreshold, +[](M& m) -> float& { return m.car.gearShiftingThreshold; }, In(Limits::kShare));
  Bind(
      ClutchInertia, +[](M& m) -> float& { return m.car.drivetrain.clutchInertia; }, In(Limits::kInertia));
  Bind(
      NGear, +[](M& m) -> bool& { return m.car.drivetrain.neutral; });
  Bind(
      Launched, +[](M& m) -> float& { return m.car.launched; }, In(Limits::kShare));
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
  // Cambers and the pose have no link in the table, so they get only their acceptance check here;
  // SetValues, EasePose and GetValues move them by hand.
  Cambers.acceptFromOwner = [](const std::vector<float>& c) { return Limits::Cambers(c); };
  TrPosition.acceptFromOwner = [this](const Engine::Vector3& p) { return AcceptPosition(p); };
  TrRotation.acceptFromOwner = [](const Engine::Quaternion& q) { return Limits::Turn(q); };
  // TopSpeed is asked for at each check rather than once here, because the controller is not known
  // yet at construction and its limits can change later.
  TrVelocity.acceptFromOwner = [this](const Engine::Vector3& v) { return Limits::Speed(v, TopSpeed()); };
  TrAngularVelocity.acceptFromOwner = [](const Engine::Vector3& w) { return Limits::Spin(w); };
}

double NetworkVehicle::Clock() const { return GetWorld().GetTime().realtimeSinceStartup; }

// Metres per second. Without a controller the highest allowed km/h is divided by 3.6 and given the
// headroom factor, so a limit exists even then.
float NetworkVehicle::TopSpeed() const {
  const Engine::VehicleController* car = _carController.Get();
  return car ? Limits::TopSpeed(*car) : Limits::kMaxSpeedKmh.high / 3.6f * Limits::kSpeedHeadroom;
}

// The car cannot have gone further than its top speed takes it since the last position taken
// (or since it was made, for the first).
bool NetworkVehicle::AcceptPosition(const Engine::Vector3& position) {
  // A refused position leaves both reachFrom_ and reachAt_ alone, so the next one is still
  // measured from the last accepted place and over the whole time since. Before the first
  // acceptance the car's own current position is the start.
  const double now = Clock();
  const Engine::Vector3 from = reachFrom_.value_or(GetTransform().Position());
  if (!Limits::Reach(from, position, now - reachAt_, TopSpeed())) return false;
  reachFrom_ = position;
  reachAt_ = now;
  return true;
}

void NetworkVehicle::Awake() {
  Engine::GameObject& go = GetGameObject();
  _carController = go.GetComponent<Engine::VehicleController>();
  _rigid = go.GetComponent<Engine::Rigidbody>();
  _wheelColliders.clear();
  CollectWheels(GetTransform(), _wheelColliders);
  // One entry per wheel found, all zero at first. SetValues keeps this length, so wheels added
  // after Awake are not sent.
  Cambers.Set(std::vector<float>(_wheelColliders.size(), 0.0f));
  reachFrom_.reset();
  reachAt_ = Clock();
  SetupVariables();
}

// Runs from both Awake and OnSetup. It assigns the same fixed settings each time, so the repeat
// changes nothing.
void NetworkVehicle::SetupVariables() {
  for (Engine::SyncElement* e : SyncElements()) {
    e->delivery = Engine::Delivery::ReliableOrdered;
    e->mode = Engine::SyncMode::OwnerToServerRelay;
  }
}

void NetworkVehicle::Mirror(bool toFields) {
  Engine::VehicleController* car = _carController.Get();
  if (!car) return;
  // BehaviourPreset is copied into the context before the links run and must be set back after
  // them; the sending pass returns earlier and so leaves the car's preset untouched.
  VehicleMirrorContext m{*car, car->BehaviourPreset(), car->GetComponent<Engine::VehicleLights>()};
  for (const Link& link : links_) link(m, toFields);
  if (toFields) return;
  car->SetBehaviourPreset(m.preset);
  // A peer's gear and direction are kept to what the local gearbox has.
  Engine::Drivetrain& d = car->drivetrain;
  // Done after all links, when the received gear is in place. With six gears a received 9 becomes
  // 5, and an empty gear list gives 0. A direction of 0 counts as forward.
  d.currentGear = std::clamp(d.currentGear, 0, std::max<int32_t>(0, static_cast<int32_t>(d.gears.size()) - 1));
  d.direction = d.direction < 0 ? -1 : 1;
}

void NetworkVehicle::SetValues() {
  const Engine::Transform& t = GetTransform();
  TrPosition.Set(t.Position());
  TrRotation.Set(t.Rotation());
  // Without a body the two velocity fields keep their last values while the rest is still sent.
  if (const Engine::Rigidbody* body = _rigid.Get()) {
    TrVelocity.Set(body->Velocity());
    TrAngularVelocity.Set(body->AngularVelocity());
  }
  Mirror(true);
  // Works on a copy of the list, so a wheel that no longer exists keeps the camber sent last and
  // the other indexes do not shift.
  std::vector<float> cambers = Cambers.Value();
  for (size_t i = 0; i < cambers.size() && i < _wheelColliders.size(); ++i)
    if (const Engine::VehicleWheel* w = _wheelColliders[i].Get()) cambers[i] = w->camber;
  Cambers.Set(cambers);
}

// The difference is first brought into 0..360 and then into -180..180. From 350 to 10 the raw -340
// becomes 20, so t = 0.5 gives 360, not 180. The result is not wrapped back into 0..360, and t
// outside 0..1 is clamped.
float NetworkVehicle::EaseAngle(float current, float target, float t) {
  float d = std::fmod(target - current, 360.0f);
  if (d < 0) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return current + d * std::clamp(t, 0.0f, 1.0f);
}

// Velocities are set outright once they differ by more than the bound, while position and rotation
// are eased. A value that fails its check leaves that part of the body, and its stored difference,
// as they were. With no body nothing happens here, but GetValues still mirrors the controller.
void NetworkVehicle::EasePose() {
  Engine::Rigidbody* body = _rigid.Get();
  if (!body) return;
  const float t = Engine::Time::DeltaTime();
  // A peer's broken or absurd numbers never reach the physics.
  if (Limits::Spin(TrAngularVelocity.Value())) {
    _angDif = (body->AngularVelocity() - TrAngularVelocity.Value()).magnitude();
    if (_angDif > kDifferenceBound) body->SetAngularVelocity(TrAngularVelocity.Value());
  }
  if (Limits::Speed(TrVelocity.Value(), TopSpeed())) {
    _velDif = (body->Velocity() - TrVelocity.Value()).magnitude();
    if (_velDif > kDifferenceBound) body->SetVelocity(TrVelocity.Value());
  }
  const Engine::Transform& tr = GetTransform();
  if (Limits::Place(TrPosition.Value())) {
    _dist = Engine::Vector3::Distance(tr.Position(), TrPosition.Value());
    if (_dist > kDifferenceBound) {
      // The frame time is the share of the gap closed: with 0.02 s, a gap of 1 m shrinks by 0.02 m
      // in this call.
      _wantedPosition = Engine::Vector3::Lerp(tr.Position(), TrPosition.Value(), t);
      body->MovePosition(_wantedPosition);
    }
  }
  if (Engine::Quaternion synced; Unit(TrRotation.Value(), synced)) {
    const Engine::Quaternion current = tr.Rotation();
    _dot = Engine::Quaternion::Dot(current, synced);
    // A quaternion and its negative are the same rotation, so a dot near -1 means aligned just as
    // one near 1 does. The synced side was scaled to unit length above, without which these bounds
    // would mean little.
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
  // Both lengths bound the loop, because the received list may be longer or shorter than the local
  // wheels. Each camber is checked on its own, so one bad entry does not cost the others.
  for (size_t i = 0; i < cambers.size() && i < _wheelColliders.size(); ++i)
    if (Engine::VehicleWheel* w = _wheelColliders[i].Get(); w && Limits::kCamber.Holds(cambers[i]))
      w->camber = cambers[i];
}

}  // namespace GameAssets::Scripts::Vehicles
