/*
 * Keeps the authored settings of a 3D body and passes them on to its Bullet body while one exists.
 * Setters store a value in a field and most then call ApplyProperties, which pushes the whole set,
 * so values set before the body exists are not lost. Reads and pushes first call SyncDirty on the
 * physics world, so that they meet a body brought up to date; without a body, reads fall back to
 * cached velocities or the transform. Changing between kinematic and dynamic queues a rebuild, and
 * a kinematic move is stored as a target.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using detail::FromBt;
using detail::ToBt;

namespace {

// Drag removes about drag x dt of the velocity per step; Bullet's damping d keeps (1 - d)^dt.
btScalar DragToDamping(float drag, float dt) {
  // The negated tests also catch NaN, and a dt of 0 would divide by zero below.
  if (!(drag > 0) || !(dt > 0)) return 0;
  // With drag 1 and dt 0.02, keep is 1.02^-50, about 0.37, so the damping is about 0.63. Over one
  // step Bullet then keeps 0.37^0.02 = 1 / 1.02, about 0.98 of the velocity.
  const double keep = std::pow(1.0 + static_cast<double>(drag) * dt, -1.0 / dt);
  return static_cast<btScalar>(std::clamp(1.0 - keep, 0.0, 1.0));
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  // physics_ is null for a body that was never enabled, so there is nothing to leave.
  if (physics_) physics_->Unregister(*this);
}

void Rigidbody::OnEnable() { GetWorld().Service<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

btRigidBody* Rigidbody::BulletBody() {
  if (physics_) physics_->SyncDirty();
  return body_.get();
}

// Does nothing without a body; the fields hold the values until a later call finds one.
void Rigidbody::ApplyProperties() {
  if (!body_ || !physics_) return;
  btRigidBody& b = *body_;
  btVector3 inertia(0, 0, 0);
  if (!isKinematic_) {
    // A compound takes its inertia from its bounding box, so a lone convex shape centred on the
    // body uses its own formula instead. A sphere of mass 1 and radius 0.5 gets 0.4 x 0.25 = 0.1
    // per axis, where its box would give about 0.17. A body without solid colliders gets a tenth
    // of its mass, which lets it still turn.
    if (colliders_.size() == 1 && colliders_[0]->shape_ && colliders_[0]->shape_->isConvex() &&
        colliders_[0]->bodyLocal_ && colliders_[0]->bodyLocal_->getOrigin().length2() < 1e-12f)
      colliders_[0]->shape_->calculateLocalInertia(mass_, inertia);
    else if (!colliders_.empty()) compound_->calculateLocalInertia(mass_, inertia);
    else inertia.setValue(mass_ * 0.1f, mass_ * 0.1f, mass_ * 0.1f);
  }
  // Mass 0 means an inverse mass of 0 to Bullet: forces and contacts cannot move a kinematic body.
  b.setMassProps(isKinematic_ ? 0 : mass_, inertia);
  // setMassProps sets the local inertia; this turns it into world axes, which AddTorque reads.
  b.updateInertiaTensor();
  const float dt = GetWorld().GetTime().fixedDeltaTime;
  b.setDamping(DragToDamping(drag_, dt), DragToDamping(angularDrag_, dt));
  // setGravity takes an acceleration, so the mass is not multiplied in here.
  b.setGravity(useGravity_ && !isKinematic_ ? ToBt(physics_->Gravity()) : btVector3(0, 0, 0));
  // A factor of 0 cancels pushes along that world axis: FreezePositionY alone gives (1, 0, 1).
  auto axis = [&](RigidbodyConstraints f) { return HasFlag(constraints_, f) ? btScalar(0) : btScalar(1); };
  b.setLinearFactor({axis(RigidbodyConstraints::FreezePositionX), axis(RigidbodyConstraints::FreezePositionY),
                     axis(RigidbodyConstraints::FreezePositionZ)});
  b.setAngularFactor({axis(RigidbodyConstraints::FreezeRotationX), axis(RigidbodyConstraints::FreezeRotationY),
                      axis(RigidbodyConstraints::FreezeRotationZ)});
}

void Rigidbody::SetMass(float mass) {
  // Keeps the inverse mass finite: -5 becomes 1e-7, while NaN and infinity become 1.
  mass_ = std::isfinite(mass) ? std::max(mass, 1e-7f) : 1.0f;
  ApplyProperties();
}

void Rigidbody::SetDrag(float drag) {
  // With 0 as the first argument, std::max turns NaN into 0 as well as negative values.
  drag_ = std::max(0.0f, drag);
  ApplyProperties();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  ApplyProperties();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  ApplyProperties();
  // Bullet applies no gravity to a sleeping body, so it must wake to feel the change.
  if (body_) body_->activate(true);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  // A pending target belongs to the kinematic state and must not outlive the switch.
  hasMoveTarget_ = false;
  // A change of kind changes what the body meets: rebuild it.
  dirty_ = true;
  if (physics_) physics_->Queue(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  ApplyProperties();
}

Vector3 Rigidbody::Velocity() const {
  if (physics_) physics_->SyncDirty();
  return body_ ? FromBt(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  // Stored even when nothing is pushed, so Velocity can return it while there is no body.
  velocity_ = velocity;
  if (btRigidBody* b = BulletBody(); b && !isKinematic_) {
    b->setLinearVelocity(ToBt(velocity));
    // A zero velocity does not wake a sleeping body.
    if (velocity.sqrMagnitude() > 0) b->activate(true);
  }
}

Vector3 Rigidbody::AngularVelocity() const {
  if (physics_) physics_->SyncDirty();
  return body_ ? FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  angularVelocity_ = velocity;
  if (btRigidBody* b = BulletBody(); b && !isKinematic_) {
    b->setAngularVelocity(ToBt(velocity));
    if (velocity.sqrMagnitude() > 0) b->activate(true);
  }
}

Vector3 Rigidbody::Position() const {
  if (physics_) physics_->SyncDirty();
  return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
  if (physics_) physics_->SyncDirty();
  return body_ ? FromBt(body_->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

float Rigidbody::ForceScale(ForceMode mode) const {
  // Bullet divides by the mass, so multiplying by it first cancels it: acceleration 10 on mass 2
  // becomes force 20.
  return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? mass_ : 1.0f;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* b = BulletBody();
  if (!b || isKinematic_) return;
  const btVector3 f = ToBt(force * ForceScale(mode));
  // A force acts over the coming step, an impulse at once: on mass 2 with a step of 0.02, force 10
  // adds 0.1 to the speed and impulse 10 adds 5.
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b->applyCentralForce(f);
  else b->applyCentralImpulse(f);
  b->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* b = BulletBody();
  if (!b || isKinematic_) return;
  btVector3 t = ToBt(torque);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // Mass-free modes change the spin directly: scale by the inertia.
    const btMatrix3x3& invI = b->getInvInertiaTensorWorld();
    // Bullet multiplies the torque by the inverse inertia, which this cancels. A singular matrix
    // cannot be inverted, so the torque then goes in unscaled.
    if (invI.determinant() != 0) t = invI.inverse() * t;
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b->applyTorque(t);
  else b->applyTorqueImpulse(t);
  b->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  btRigidBody* b = BulletBody();
  if (!b || isKinematic_) return;
  const btVector3 f = ToBt(force * ForceScale(mode));
  // Bullet wants the offset from the centre of mass in world axes. Force (0, 0, 10) at offset (1,
  // 0, 0) adds the torque (0, -10, 0).
  const btVector3 rel = ToBt(position) - b->getCenterOfMassPosition();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b->applyForce(f, rel);
  else b->applyImpulse(f, rel);
  b->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  if (physics_) physics_->SyncDirty();
  if (!body_) return velocity_;
  // Linear velocity plus the cross product of spin and offset.
  return FromBt(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (isKinematic_) {
    // The first move fills in the half it does not set from the current pose. The test must come
    // before the flag is set, or a MoveRotation made earlier would be overwritten.
    if (!hasMoveTarget_) moveTargetRotation_ = Rotation();
    hasMoveTarget_ = true;
    moveTargetPosition_ = position;
  } else {
    GetTransform().SetPosition(position);
  }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (isKinematic_) {
    if (!hasMoveTarget_) moveTargetPosition_ = Position();
    hasMoveTarget_ = true;
    moveTargetRotation_ = rotation.normalized();
  } else {
    GetTransform().SetRotation(rotation);
  }
}

void Rigidbody::Sleep() {
  if (btRigidBody* b = BulletBody(); b && !isKinematic_) {
    // Velocities are cleared first so that the body does not resume its old motion on waking.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    // The forced call takes effect even on a body whose deactivation is disabled, where
    // setActivationState would not.
    b->forceActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = BulletBody(); b && !isKinematic_) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
  if (physics_) physics_->SyncDirty();
  // Kinematic bodies and those without a Bullet body report false.
  return body_ && !isKinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
