/*
 * Builds, replaces and tears down the Bullet vehicle behind a car, and keeps the wheel list and
 * wheel models in line with it. FixedUpdate compares the current Rigidbody with the chassis in use
 * and rebuilds when they differ or the wheels were marked dirty. The vehicle joins the physics
 * world as an action and receives this controller as its step hooks, through which the physics
 * step calls back. Update then poses the models from the wheels' state.
 */
#include "engine/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/RaycastVehicleBody.h"
#include "engine/vehicle/VehicleDamage.h"
#include "engine/vehicle/VehicleWheel.h"

namespace Engine {

namespace {

// NaN and both infinities become 0, so a broken input releases the pedal; even positive infinity
// does not count as full.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float ClampSigned(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }

// Walks depth first, an object's own wheels before its children's. This order becomes the order of
// wheels_ and so of Bullet's wheel indexes.
void CollectWheels(Transform& t, std::vector<Ref<VehicleWheel>>& out) {
  for (VehicleWheel* w : t.GetGameObject().GetComponents<VehicleWheel>()) out.emplace_back(w);
  for (Transform* child : t.Children()) CollectWheels(*child, out);
}

}  // namespace

VehicleController::VehicleController() = default;

VehicleController::~VehicleController() { DestroyVehicle(); }

void VehicleController::Start() {
  body_ = GetComponent<Rigidbody>();
  if (!body_) Log::Error("VehicleController on '" + Name() + "' has no Rigidbody; the car cannot move");
  FindWheels();
}

// The wheel list survives disabling; with chassis_ cleared, the next FixedUpdate after enabling
// builds a new vehicle from it.
void VehicleController::OnDisable() { DestroyVehicle(); }

void VehicleController::StartEngine(bool instant) { drivetrain.StartEngine(instant); }

void VehicleController::KillEngine() { drivetrain.KillEngine(); }

void VehicleController::RebuildGears() { drivetrain.RebuildGears(DrivenWheelRadius()); }

// Only sets a flag: the vehicle is replaced in the next FixedUpdate, so several changes in a row
// cost one rebuild.
void VehicleController::RebuildWheels() { wheelsDirty_ = true; }

VehicleDamage* VehicleController::Damage() const { return GetComponent<VehicleDamage>(); }

bool VehicleController::AnyWheelGrounded() const {
  for (const Ref<VehicleWheel>& w : wheels_)
    if (w && w->IsGrounded()) return true;
  return false;
}

bool VehicleController::AllWheelsGrounded() const {
  // Without this a car with no wheels would count as fully grounded. A wheel that is gone also
  // makes the answer false, while AnyWheelGrounded just skips it.
  if (wheels_.empty()) return false;
  for (const Ref<VehicleWheel>& w : wheels_)
    if (!w || !w->IsGrounded()) return false;
  return true;
}

void VehicleController::FindWheels() {
  wheels_.clear();
  CollectWheels(GetTransform(), wheels_);
  wheelsDirty_ = false;
}

bool VehicleController::IsDriven(const VehicleWheel& w) const {
  switch (driveType) {
    case DriveType::Fwd: return w.front;
    case DriveType::Rwd: return !w.front;
    case DriveType::Awd: return true;
  }
  return true;
}

// Averages the radii of the driven wheels, so 0.30 and 0.32 give 0.31; 0.34 stands in when no
// driven wheel is found.
float VehicleController::DrivenWheelRadius() const {
  // The gears are often built before Start found the wheels (a car configured as it is made):
  // the car's own wheels count then, not a stock radius.
  std::vector<Ref<VehicleWheel>> found;
  if (wheelsDirty_ || wheels_.empty()) CollectWheels(GetTransform(), found);
  const std::vector<Ref<VehicleWheel>>& wheels = found.empty() ? wheels_ : found;
  float sum = 0;
  int n = 0;
  for (const Ref<VehicleWheel>& w : wheels)
    if (w && IsDriven(*w)) {
      sum += w->radius;
      ++n;
    }
  return n > 0 ? sum / static_cast<float>(n) : 0.34f;
}

void VehicleController::ApplyInputs() {
  if (!canControl) {
    // Brake, steer, handbrake, clutch and reverse are left untouched on this path, so values
    // written to `applied` from outside persist.
    applied.throttle = 0;
    applied.nitro = 0;
    return;
  }
  applied.throttle = Clamp01(inputs.throttle);
  applied.brake = Clamp01(inputs.brake);
  applied.steer = ClampSigned(inputs.steer);
  applied.handbrake = Clamp01(inputs.handbrake);
  applied.nitro = Clamp01(inputs.nitro);
  applied.clutch = Clamp01(inputs.clutch);
  applied.reverse = inputs.reverse;
}

void VehicleController::FixedUpdate() {
  if (wheelsDirty_) {
    // The old vehicle goes first because its wheel indexes match the list that FindWheels is about
    // to replace.
    DestroyVehicle();
    FindWheels();
  }
  EnsureVehicle();
}

void VehicleController::EnsureVehicle() {
  Rigidbody* rb = body_.Get();
  // A missing, inactive or kinematic body counts as no body, which takes an existing vehicle down
  // until the body is dynamic again.
  btRigidBody* body = rb && rb->IsActiveAndEnabled() && !rb->IsKinematic() ? rb->BulletBody() : nullptr;
  // Nothing to do if the vehicle already stands on this body, or if there is neither. A body
  // without wheels never sets chassis_, so it is tried again each step.
  if (body == chassis_ && (vehicle_ != nullptr) == (body != nullptr)) return;
  DestroyVehicle();
  if (body && !wheels_.empty()) BuildVehicle(*body);
}

void VehicleController::BuildVehicle(btRigidBody& chassis) {
  physics_ = &GetWorld().Service<PhysicsWorld>();
  // Bullet stores the inverse mass; a static body has 0 there, and 1 is used to avoid dividing by
  // zero.
  const float mass = chassis.getInvMass() > 0 ? static_cast<float>(1.0 / chassis.getInvMass()) : 1.0f;
  raycaster_ =
      std::make_unique<detail::WheelRaycaster>(physics_->DynamicsWorld(), *physics_, &chassis, GetGameObject().Layer());
  btRaycastVehicle::btVehicleTuning tuning;
  vehicle_ = std::make_unique<detail::RaycastVehicleBody>(tuning, &chassis, raycaster_.get(),
                                                          static_cast<detail::VehicleStepHooks*>(this));
  // Axis indexes for right, up and forward: x, y and z.
  vehicle_->setCoordinateSystem(0, 1, 2);
  // Bullet's wheel indexes follow wheels_: drop wheels that are gone first.
  wheels_.erase(std::remove_if(wheels_.begin(), wheels_.end(), [](const Ref<VehicleWheel>& w) { return !w; }),
                wheels_.end());
  const Transform& car = GetTransform();
  const Quaternion toLocal = Quaternion::Inverse(car.Rotation());
  struct Side {
    int32_t index;
    float x;
  };
  std::vector<Side> fronts, rears;
  wheelX_.clear();
  float frontZ = 0, rearZ = 0;
  for (size_t i = 0; i < wheels_.size(); ++i) {
    VehicleWheel* w = wheels_[i].Get();
    if (!w) continue;
    // Wheel places are taken relative to the car and turned into its frame, as Bullet expects
    // connection points in chassis space.
    const Vector3 local = toLocal * (w->GetTransform().Position() - car.Position());
    const float travel = std::max(0.01f, w->suspensionDistance);
    const float radius = std::max(0.05f, w->radius);
    btWheelInfo& info = vehicle_->addWheel(detail::ToBullet(local), btVector3(0, -1, 0), btVector3(1, 0, 0), travel,
                                           radius, tuning, w->front);
    // Bullet's suspension figures are per unit of chassis mass.
    info.m_suspensionStiffness = std::max(1.0f, w->spring) / mass;
    info.m_wheelsDampingCompression = std::max(0.0f, w->damper) / mass;
    info.m_wheelsDampingRelaxation = std::max(0.0f, w->damper) / mass;
    info.m_maxSuspensionTravelCm = travel * 100.0f;
    // The cap is the larger of four times the fully compressed spring force and four times the
    // car's weight, so a soft spring can still carry the car: at 1200 kg it is at least 47088 N.
    info.m_maxSuspensionForce = std::max(w->spring * travel * 4.0f, mass * 9.81f * 4.0f);
    info.m_rollInfluence = 0.3f;
    (w->front ? fronts : rears).push_back({static_cast<int32_t>(vehicle_->getNumWheels() - 1), local.x});
    (w->front ? frontZ : rearZ) += local.z;
    // Pushed once per added wheel, so wheelX_ shares Bullet's indexes.
    wheelX_.push_back(local.x);
  }
  // The wheelbase is the distance between the mean z of the two axles, at least 0.5 m; with one
  // axle missing the earlier value stays.
  if (!fronts.empty() && !rears.empty()) {
    const float base = frontZ / static_cast<float>(fronts.size()) - rearZ / static_cast<float>(rears.size());
    wheelbase_ = std::max(0.5f, std::fabs(base));
  }
  auto bar = [](std::vector<Side>& axle, float stiffness) {
    detail::RaycastVehicleBody::AntiRoll a;
    // An anti-roll bar links exactly two wheels; other axles get the default AntiRoll. The wheel
    // with the smaller x is the left one, whatever order they were found in.
    if (axle.size() != 2) return a;
    const bool firstLeft = axle[0].x < axle[1].x;
    a.left = firstLeft ? axle[0].index : axle[1].index;
    a.right = firstLeft ? axle[1].index : axle[0].index;
    a.stiffness = stiffness;
    return a;
  };
  vehicle_->antiRoll = {bar(fronts, preset_.antiRollFront), bar(rears, preset_.antiRollRear)};
  vehicle_->drive.resize(static_cast<size_t>(vehicle_->getNumWheels()));
  vehicle_->resetSuspension();
  // Bullet puts resting bodies to sleep, and a sleeping chassis would not answer the throttle.
  chassis.setActivationState(DISABLE_DEACTIVATION);
  chassis_ = &chassis;
  haveHeading_ = false;
  // Added last, once wheels, bars and drive slots are in place, since the world may step the
  // vehicle from here on.
  physics_->AddAction(vehicle_.get());
}

void VehicleController::DestroyVehicle() {
  // The action must leave the world before the vehicle is freed, and the vehicle goes before the
  // raycaster it points to. Repeat calls are harmless, as the pointers are empty by then.
  if (vehicle_ && physics_) physics_->RemoveAction(vehicle_.get());
  vehicle_.reset();
  raycaster_.reset();
  chassis_ = nullptr;
}

void VehicleController::Update() {
  // Wheel models follow their wheels.
  const Quaternion carRot = GetTransform().Rotation();
  for (const Ref<VehicleWheel>& ref : wheels_) {
    VehicleWheel* w = ref.Get();
    if (!w) continue;
    if (Transform* m = w->model.Get()) m->SetPositionAndRotation(w->WheelPosition(), w->WheelRotation());
    // The brake model takes the wheel's position and steering but not its rolling, so a caliper
    // does not spin with the rim.
    if (Transform* b = w->brakeModel.Get())
      b->SetPositionAndRotation(w->WheelPosition(), carRot * Quaternion::AngleAxis(w->SteerAngle(), Vector3::up));
  }
}

}  // namespace Engine
