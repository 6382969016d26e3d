// The controller's work inside each physics step: inputs to drive, brakes and steering, the
// driving helpers, and the readings the step leaves behind.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/DrivingHelpers.h"
#include "engine/vehicle/GroundMaterials.h"
#include "engine/vehicle/RaycastVehicleBody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleWheel.h"

namespace Engine {

using detail::FromBullet;

namespace {

constexpr float kTwoPi = 6.28318530718f;

struct Frame {
  Vector3 right, up, forward;
};

// The basis columns are the body's own x, y and z axes in world space, taken as right, up and
// forward.
Frame FrameOf(const btRigidBody& body) {
  const btMatrix3x3& b = body.getWorldTransform().getBasis();
  return {FromBullet(b.getColumn(0)), FromBullet(b.getColumn(1)), FromBullet(b.getColumn(2))};
}

// AngleAxis about one axis for the few angles a car's wheels share (steering, camber), each
// worked out once per update.
class SharedTurns {
 public:
  explicit SharedTurns(const Vector3& axis) : axis_(axis) {}
  Quaternion Of(float angle) {
    // Angles match by exact equality. With both slots filled, a further angle is worked out anew
    // on each call and not kept, which costs time but gives the same result.
    for (size_t i = 0; i < count_; ++i)
      if (angles_[i] == angle) return turns_[i];
    const Quaternion q = Quaternion::AngleAxis(angle, axis_);
    if (count_ < kKept) {
      angles_[count_] = angle;
      turns_[count_++] = q;
    }
    return q;
  }

 private:
  static constexpr size_t kKept = 2;
  Vector3 axis_;
  float angles_[kKept] = {};
  Quaternion turns_[kKept];
  size_t count_ = 0;
};

// Brings a difference of angles back into -pi..pi: headings of 3.1 and then -3.1 differ by -6.2,
// which becomes about 0.083, the short way round.
float WrapPi(float a) {
  while (a > Mathf::PI) a -= kTwoPi;
  while (a < -Mathf::PI) a += kTwoPi;
  return a;
}

}  // namespace

// On true, live_ holds a pointer for each wheel, which StepDriving and PostVehicleStep rely on. On
// false, live_ may be only partly filled and no drive was applied.
bool VehicleController::PreVehicleStep(float dt) {
  // Every FixedUpdate of this step has run: `inputs` holds what the game wrote for it.
  ApplyInputs();
  Rigidbody* rb = body_.Get();
  // A rebuilt or removed body: skip until the next FixedUpdate builds the vehicle again.
  if (!rb || !vehicle_ || rb->IsKinematic() || rb->BulletBody() != chassis_ || wheels_.size() != vehicle_->drive.size())
    return false;
  live_.resize(wheels_.size());
  liveGrounded_ = false;
  for (size_t i = 0; i < wheels_.size(); ++i) {
    live_[i] = wheels_[i].Get();
    if (!live_[i]) return false;  // a wheel went: rebuilt at the next FixedUpdate
    // grounded_ still comes from the last ReadWheels, since this step's contacts are not known
    // yet.
    liveGrounded_ = liveGrounded_ || live_[i]->grounded_;
  }
  raycaster_->SetLayer(GetGameObject().Layer());
  StepDriving(*chassis_, dt);
  return true;
}

// Belongs after a PreVehicleStep that returned true, as it uses the chassis and wheels checked
// there. ReadWheels renews grounded_, so liveGrounded_ is gathered again after it.
void VehicleController::PostVehicleStep(float dt) {
  ReadWheels(*chassis_, dt);
  liveGrounded_ = false;
  for (const VehicleWheel* w : live_) liveGrounded_ = liveGrounded_ || w->grounded_;
}

// The order matters: direction decides which pedal drives, the pedals feed nitro and drivetrain,
// and the resulting torque is shared out in the wheel loop. Slip, ground contact, drift angle and
// drift blend are those the previous ReadWheels left.
void VehicleController::StepDriving(btRigidBody& chassis, float dt) {
  const Frame f = FrameOf(chassis);
  const Vector3 vel = FromBullet(chassis.getLinearVelocity());
  // Signed speed along the nose: negative when rolling backwards, 0 in a purely sideways slide.
  speedKmh_ = Vector3::Dot(vel, f.forward) * 3.6f;

  // Direction: the automatic box reverses when the car is held on the brake (or asked to).
  if (drivetrain.direction > 0) {
    const bool held = applied.brake > 0.1f && applied.throttle < 0.1f && std::fabs(speedKmh_) < 3.0f;
    reverseHold_ = (applied.reverse || (autoReverse && held)) && std::fabs(speedKmh_) < 5.0f ? reverseHold_ + dt : 0.0f;
    if (reverseHold_ >= (applied.reverse ? 0.0f : 0.3f)) {
      drivetrain.SetDirection(-1);
      reverseHold_ = 0;
    }
  } else if (!applied.reverse && applied.throttle > 0.1f && speedKmh_ > -3.0f) {
    drivetrain.SetDirection(1);
  }
  const bool forward = drivetrain.direction > 0;
  // In reverse the pedals swap: the brake pedal drives, the throttle brakes.
  const float drive = forward ? applied.throttle : applied.brake;
  brakePedal_ = forward ? applied.brake : applied.throttle;

  nitroActive_ = useNOS && applied.nitro > 0.5f && nitro_ > 0 && drivetrain.engineRunning && forward && drive > 0.1f;
  // nitro_ is the filled share of the tank, 0..1. With a nitroDuration of 5 s and steps of 0.02 s,
  // each active step takes 0.004; a duration of 0 or less empties the tank in one step.
  if (nitroActive_) nitro_ = std::max(0.0f, nitro_ - (nitroDuration > 0 ? dt / nitroDuration : 1.0f));
  if (nitro_ < 1e-5f) nitro_ = 0;  // what float steps leave of an emptied tank
  else nitro_ = std::min(1.0f, nitro_ + std::max(0.0f, nitroRefillRate) * dt);

  std::vector<detail::WheelDrive>& drives = vehicle_->drive;
  float rpmSum = 0;
  int driven = 0;
  for (size_t i = 0; i < wheels_.size(); ++i) {
    const VehicleWheel* w = live_[i];
    if (!w || !IsDriven(*w)) continue;
    // A wheel in the air has no ground speed of its own, so the car's speed stands in and keeps
    // the average from dropping over a crest.
    const float ground = w->IsGrounded() ? drives[i].groundSpeed : speedKmh_ / 3.6f;
    // Metres per second to revolutions per minute: 20 m/s on a 0.34 m wheel is about 562 rpm. The
    // 0.05 m floor keeps a zero radius from dividing by zero.
    rpmSum += ground / (kTwoPi * std::max(0.05f, w->radius)) * 60.0f;
    ++driven;
  }
  const float wheelRpm = driven > 0 ? rpmSum / static_cast<float>(driven) : 0.0f;
  const float limit =
      forward ? drivetrain.maxSpeed + (nitroActive_ ? nitroSpeedBonus : 0.0f) : drivetrain.maxReverseSpeed;
  float torque = drivetrain.Step(dt, {drive, applied.clutch, wheelRpm, speedKmh_}, limit);
  if (nitroActive_) torque *= nitroTorqueMultiplier;

  // Steering, limited by speed; counter-steering may use the full low-speed lock in a slide.
  const float maxAngle = preset_.MaxSteerAngle(speedKmh_);
  float target = applied.steer * maxAngle;
  if (preset_.counterSteering && drifting_) {
    // The limit at standstill is the full lock. With a speed limit of 10 degrees, a lock of 35,
    // full steer, a factor of 0.5 and a drift angle of 20, the target is 20: past the speed limit
    // but within the lock.
    const float lock = std::max(maxAngle, preset_.MaxSteerAngle(0));
    target = std::clamp(target + preset_.counterSteeringFactor * driftAngle_, -lock, lock);
  }
  // With sensitivity on, each step closes only a share of the remaining gap to the target;
  // otherwise the wheels take the target angle at once.
  steerAngle_ = preset_.steeringSensitivity
                    ? steerAngle_ + (target - steerAngle_) * detail::StepShare(preset_.steeringSensitivityFactor, dt)
                    : target;

  const GroundMaterials* ground = GetWorld().FindService<GroundMaterials>();
  const float v = speedKmh_ / 3.6f;
  // Yaw rate in rad/s of a car that follows its front wheels without slip: 20 m/s, a 2.6 m
  // wheelbase and 5 degrees of steer give about 0.67.
  const float yawExpected = v / wheelbase_ * std::tan(steerAngle_ * Mathf::Deg2Rad);
  const float yaw = static_cast<float>(chassis.getAngularVelocity().dot(detail::ToBullet(f.up)));
  absEngaged_ = tcsEngaged_ = espEngaged_ = false;
  // ESP: brake the outer front wheel when the tail steps out, the inner rear when the nose pushes on.
  int espWheel = -1;
  if (preset_.esp && std::fabs(speedKmh_) > 20.0f && liveGrounded_) {
    // Between the two bounds nothing is braked: for an expected 0.67 the tail counts as out above
    // about 0.89 and the nose as pushing below about 0.38. With no yaw expected the lower bound is
    // negative, so only the first case can occur.
    if (std::fabs(yaw) > std::fabs(yawExpected) * 1.25f + 0.05f) {
      for (size_t i = 0; i < wheels_.size(); ++i)
        if (live_[i]->front && (yaw > 0) == (wheelX_[i] < 0)) espWheel = static_cast<int>(i);
    } else if (std::fabs(yaw) < std::fabs(yawExpected) * 0.6f - 0.02f) {
      for (size_t i = 0; i < wheels_.size(); ++i)
        if (!live_[i]->front && (yawExpected > 0) == (wheelX_[i] > 0)) espWheel = static_cast<int>(i);
    }
  }

  const WheelFrictionCurve fwdCurve =
      WheelFrictionCurve::Lerp(preset_.forwardFriction, preset_.driftForwardFriction, driftBlend_);
  const WheelFrictionCurve sideCurve =
      WheelFrictionCurve::Lerp(preset_.sidewaysFriction, preset_.driftSidewaysFriction, driftBlend_);
  for (size_t i = 0; i < wheels_.size(); ++i) {
    VehicleWheel* w = live_[i];
    if (!w) continue;
    detail::WheelDrive& d = drives[i];
    const float r = std::max(0.05f, w->radius);
    // The torque is split evenly over the driven wheels, and the radius turns it into a force at
    // the tyre: 1200 N m on two 0.34 m wheels is about 1765 N each.
    float motor = IsDriven(*w) && driven > 0 ? torque / static_cast<float>(driven) / r : 0.0f;
    // Slip is compared with the curve still in d.forward from the previous step; the new curve is
    // only stored further down, so this test and the ABS one must stay ahead of that.
    if (preset_.tcs && motor != 0 && drive > 0.05f && d.skidding && d.forwardSlip > d.forward.extremumSlip) {
      motor *= 0.4f;
      tcsEngaged_ = true;
    }
    float brake = brakePedal_ * brakeTorque / r;
    if (preset_.abs && brakePedal_ > 0.1f && d.skidding && d.forwardSlip > d.forward.extremumSlip) {
      brake *= 0.35f;
      absEngaged_ = true;
    }
    // This comes on top of the pedal and after the ABS cut, so the chosen wheel is braked even
    // with the pedal released.
    if (static_cast<int>(i) == espWheel) {
      brake += 0.25f * brakeTorque / r;
      espEngaged_ = true;
    }
    // Past half travel the handbrake locks the rear wheels; below that it adds a brake force in
    // proportion to the lever.
    d.locked = !w->front && applied.handbrake > 0.5f;
    if (!w->front && !d.locked) brake += applied.handbrake * handbrakeTorque / r;
    d.motorForce = motor;
    d.brakeForce = brake;
    d.forward = fwdCurve;
    d.sideways = sideCurve;
    if (preset_.applyExternalFrictions && ground && w->IsGrounded()) {
      const GroundMaterials::Grip grip = ground->GripOf(w->groundMaterial_);
      // Only this wheel's copy of the curves is scaled. As they are copied afresh each step, the
      // grip factors do not pile up.
      d.forward.stiffness *= grip.forward;
      d.sideways.stiffness *= grip.sideways;
    }
    w->motorTorque_ = motor * r;
    w->brakeTorque_ = d.locked ? handbrakeTorque : brake * r;
    w->steerAngle_ = w->front ? steerAngle_ : 0.0f;
    vehicle_->setSteeringValue(w->front ? steerAngle_ * Mathf::Deg2Rad : 0.0f, static_cast<int>(i));
  }
  StepHelpers(chassis, dt, drive, yawExpected);
}

// Drag also acts in the air; the down force and the helpers after the early return need a wheel on
// the ground.
void VehicleController::StepHelpers(btRigidBody& chassis, float dt, float drive, float yawExpected) {
  const Frame f = FrameOf(chassis);
  const bool grounded = liveGrounded_;
  float drag = drifting_ ? preset_.driftDrag : preset_.drag;
  float angDrag = drifting_ ? preset_.driftAngDrag : preset_.angDrag;
  // Angular drag grows with speed: it is doubled at 50 km/h and tripled at 100.
  if (preset_.angularDragHelper) angDrag *= 1.0f + std::fabs(speedKmh_) / 50.0f;
  // The preset's drag is the car's whole air resistance; the tyres' rolling resistance is the
  // vehicle body's.
  detail::ApplyDrag(chassis, drag, angDrag, dt);
  if (grounded) detail::ApplyDownForce(chassis, f.up, preset_.downForce, speedKmh_, dt);

  const float heading = std::atan2(f.forward.x, f.forward.z);
  // The first call has no earlier heading and reports no turn. The heading is kept up to date
  // before the airborne return, so landing does not hand the steering helper the whole turn made
  // in the air.
  const float turn = haveHeading_ ? WrapPi(heading - lastHeading_) : 0.0f;
  lastHeading_ = heading;
  haveHeading_ = true;
  if (!grounded) return;
  if (preset_.steeringHelper)
    detail::SteeringHelper(chassis, f.up, f.forward, turn, preset_.steerHelperAngularVelStrength,
                           preset_.steerHelperLinearVelStrength, dt);
  if (preset_.tractionHelper) detail::TractionHelper(chassis, f.up, yawExpected, preset_.tractionHelperStrength, dt);
  if (preset_.applyRelativeTorque) {
    const float k = drifting_ ? preset_.driftRelativeTorque : preset_.relativeTorque;
    // The speed is signed, so the added yaw reverses when the car rolls backwards, as steering
    // does.
    detail::AddYaw(chassis, f.up, applied.steer * k * (speedKmh_ / 3.6f), dt);
  }
  if (drifting_ && drive > 0.05f)
    detail::AddAcceleration(chassis, f.forward * static_cast<float>(drivetrain.direction),
                            preset_.driftAddForce * drive, dt);
}

// Copies what the physics step worked out into the wheel components, then derives the drift state
// that the next StepDriving uses.
void VehicleController::ReadWheels(btRigidBody& chassis, float dt) {
  const Frame f = FrameOf(chassis);
  const Quaternion rot = [&] {
    const btQuaternion q = chassis.getWorldTransform().getRotation();
    return Quaternion(static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                      static_cast<float>(q.w()));
  }();
  const Vector3 vel = FromBullet(chassis.getLinearVelocity());
  // Measured again because the step has changed the velocity since StepDriving.
  speedKmh_ = Vector3::Dot(vel, f.forward) * 3.6f;
  const GroundMaterials* ground = GetWorld().FindService<GroundMaterials>();
  SharedTurns steering(Vector3::up), cambers(Vector3::forward);
  rearSlip_ = 0;
  for (size_t i = 0; i < wheels_.size(); ++i) {
    VehicleWheel* w = live_[i];
    if (!w) continue;
    const int index = static_cast<int>(i);
    btWheelInfo& info = vehicle_->getWheelInfo(index);
    const detail::WheelDrive& d = vehicle_->drive[i];
    w->grounded_ = info.m_raycastInfo.m_isInContact;
    Collider* under = w->grounded_ ? raycaster_->HitCollider(i) : nullptr;
    if (under != w->groundSeen_) {
      w->groundCollider_ = under;
      w->groundSeen_ = under;
    }
    w->groundMaterial_ = ground ? ground->MaterialOf(under) : 0;
    w->contactPoint_ = FromBullet(info.m_raycastInfo.m_contactPointWS);
    w->contactNormal_ = w->grounded_ ? FromBullet(info.m_raycastInfo.m_contactNormalWS) : f.up;
    w->load_ = d.load;
    w->forwardSlip_ = d.forwardSlip;
    w->sidewaysSlip_ = d.sidewaysSlip;
    w->skidding_ = d.skidding;
    const float rest = static_cast<float>(info.getSuspensionRestLength());
    // Share of the rest length that is pressed in: a rest of 0.2 m with a length of 0.15 m gives
    // 0.25. A wheel in the air counts as fully extended.
    w->compression_ =
        w->grounded_ && rest > 0
            ? std::clamp(1.0f - static_cast<float>(info.m_raycastInfo.m_suspensionLength) / rest, 0.0f, 1.0f)
            : 0.0f;
    const float groundSpeed = w->grounded_ ? d.groundSpeed : speedKmh_ / 3.6f;
    // Wheel speed follows the ground, not the motor torque, so a wheel spinning under power shows
    // no extra turns, while a locked one stands still.
    w->rpm_ = d.locked ? 0.0f : groundSpeed / (kTwoPi * std::max(0.05f, w->radius)) * 60.0f;
    // One rpm is 6 degrees per second: 562 rpm turns the wheel about 67 degrees in 0.02 s. fmod
    // keeps the sign, so the angle is negative after rolling backwards.
    w->spin_ = std::fmod(w->spin_ + w->rpm_ * 6.0f * dt, 360.0f);
    w->wheelPosition_ = FromBullet(chassis.getWorldTransform()(
        info.m_chassisConnectionPointCS + info.m_wheelDirectionCS * info.m_raycastInfo.m_suspensionLength));
    const float camber = i < wheelX_.size() && wheelX_[i] < 0 ? w->camber : -w->camber;
    w->wheelRotation_ =
        rot * steering.Of(w->steerAngle_) * Quaternion::AngleAxis(w->spin_, Vector3::right) * cambers.Of(camber);
    if (!w->front && w->grounded_) rearSlip_ = std::max(rearSlip_, d.sidewaysSlip);
  }

  Vector3 flat = vel - f.up * Vector3::Dot(vel, f.up);
  // At 3 m/s or less the direction of travel is too unsteady to use, so the angle is 0. When
  // reversing it is measured from the tail, so backing up straight gives 0 and not 180.
  driftAngle_ = flat.magnitude() > 3.0f
                    ? Vector3::SignedAngle(f.forward * static_cast<float>(speedKmh_ >= 0 ? 1 : -1), flat, f.up)
                    : 0.0f;
  // Each slipping step refills the timer, so a drift outlasts its last slip by about driftTimer
  // seconds and does not flicker when grip returns briefly.
  if (rearSlip_ > preset_.driftSlipThreshold && std::fabs(speedKmh_) > 15.0f) driftTimer_ = preset_.driftTimer;
  drifting_ = driftTimer_ > 0;
  driftTimer_ = std::max(0.0f, driftTimer_ - dt);
  // A full change between normal and drift friction takes 0.3 s, about 15 steps of 0.02 s, so grip
  // does not jump.
  const float blendRate = dt / 0.3f;
  driftBlend_ = drifting_ ? std::min(1.0f, driftBlend_ + blendRate) : std::max(0.0f, driftBlend_ - blendRate);
}

}  // namespace Engine
