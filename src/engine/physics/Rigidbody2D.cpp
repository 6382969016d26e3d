/*
 * Wraps a Box2D body, with angles in degrees outside and radians inside. Settings live in fields
 * and ApplyProperties copies them to the body, so they can be set while there is none. Accessors
 * first let the physics world sync pending changes, then use the body, or the cached velocity or
 * transform if it is null. Moves are stored as a target and do not touch the body here.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->Unregister(*this);
}

void Rigidbody2D::OnEnable() { GetWorld().Service<PhysicsWorld2D>().Register(*this); }

void Rigidbody2D::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

b2Body* Rigidbody2D::Box2DBody() {
  if (physics_) physics_->SyncDirty();
  return body_;
}

void Rigidbody2D::ApplyProperties() {
  if (!body_) return;
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(drag_);
  body_->SetAngularDamping(angularDrag_);
  // Must come before the mass is set: changing this flag makes Box2D recompute the mass from the
  // fixtures.
  body_->SetFixedRotation(HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation));
  if (bodyType_ == RigidbodyType2D::Dynamic) {
    b2MassData md;
    body_->GetMassData(&md);
    // Box2D sums fixture densities; the authored mass wins, keeping the shape's inertia profile.
    const float scale = md.mass > 0 ? mass_ / md.mass : 1.0f;
    // If the fixtures give mass 4 and inertia 2, an authored mass of 1 scales the inertia by 0.25
    // to 0.5. Without any inertia, a tenth of the mass stands in.
    md.I = md.I > 0 ? md.I * scale : mass_ * 0.1f;
    md.mass = mass_;
    body_->SetMassData(&md);
  }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (body_) {
    body_->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                   : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody);
    // SetType also recomputes the mass from the fixtures, so the authored one has to be put back.
    ApplyProperties();
  }
}

void Rigidbody2D::SetMass(float mass) {
  // Box2D divides by the mass, so it stays above zero; NaN and infinity become 1.
  mass_ = std::isfinite(mass) ? std::max(mass, 1e-4f) : 1.0f;
  ApplyProperties();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  ApplyProperties();
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = std::max(0.0f, drag);
  ApplyProperties();
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  ApplyProperties();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  constraints_ = constraints;
  // A Box2D body can lock its rotation but not its position, so the place is recorded here. Each
  // call records it anew, even with the same flags.
  frozenPosition_ = Position();
  ApplyProperties();
}

Vector2 Rigidbody2D::Velocity() const {
  if (physics_) physics_->SyncDirty();
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
  velocity_ = velocity;
  // Box2D wakes the body for a nonzero velocity and ignores the call on a static one.
  if (b2Body* b = Box2DBody()) b->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
  if (physics_) physics_->SyncDirty();
  // The cached value is already in degrees; a body turning at pi radians per second reads as 180.
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (b2Body* b = Box2DBody()) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::Position() const {
  if (physics_) physics_->SyncDirty();
  if (!body_) return Vector2(GetTransform().Position());
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
  if (physics_) physics_->SyncDirty();
  return body_ ? body_->GetAngle() * Mathf::Rad2Deg : GetTransform().EulerAngles().z;
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  b2Body* b = Box2DBody();
  if (!b || bodyType_ != RigidbodyType2D::Dynamic) return;
  // The true argument wakes the body; Box2D drops a force applied to a sleeping one.
  if (mode == ForceMode2D::Force) b->ApplyForceToCenter({force.x, force.y}, true);
  else b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* b = Box2DBody();
  if (!b || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) b->ApplyTorque(torque, true);
  else b->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::MovePosition(const Vector2& position) {
  // Without an earlier target the angle is held at its present value; with one, the angle set by
  // MoveRotation is kept.
  if (!hasMoveTarget_) moveTargetAngle_ = Rotation();
  hasMoveTarget_ = true;
  moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!hasMoveTarget_) moveTarget_ = Position();
  hasMoveTarget_ = true;
  moveTargetAngle_ = degrees;
}

void Rigidbody2D::Sleep() {
  // Putting a body to sleep also clears its velocities and pending forces in Box2D.
  if (b2Body* b = Box2DBody()) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (b2Body* b = Box2DBody()) b->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
  if (physics_) physics_->SyncDirty();
  return body_ && !body_->IsAwake();
}

}  // namespace Engine
