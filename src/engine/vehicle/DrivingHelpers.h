#pragma once

// The driving helpers of a behaviour preset, as changes to the car body's motion inside a
// physics step (internal to the vehicle module). Velocity changes rather than forces: Bullet
// clears forces at the end of each step, before an action's forces would act.

#include "engine/core/math/Vector3.h"

class btRigidBody;

namespace Engine::detail {

// A share meant per 0.02 s step, for a step of `dt`.
float StepShare(float perStep, float dt);
// Linear and angular drag: the share of velocity lost per second is about drag x dt.
void ApplyDrag(btRigidBody& body, float drag, float angularDrag, float dt);
// Presses the car down by `perKmh` newtons per km/h of speed.
void ApplyDownForce(btRigidBody& body, const Vector3& up, float perKmh, float speedKmh, float dt);
// Turns the horizontal velocity with the heading: by `angularShare` of the heading's turn this
// step, and by `linearShare` (per step) of the angle between them.
void SteeringHelper(btRigidBody& body, const Vector3& up, const Vector3& forward, float headingTurnRad,
                    float angularShare, float linearShare, float dt);
// Removes `share` (per step) of the yaw rate beyond `expectedYawRate` (rad/s about up).
void TractionHelper(btRigidBody& body, const Vector3& up, float expectedYawRate, float share, float dt);
// Adds `yawAccel` rad/s^2 of yaw about up for this step.
void AddYaw(btRigidBody& body, const Vector3& up, float yawAccel, float dt);
// Adds `accel` m/s^2 along `direction` for this step.
void AddAcceleration(btRigidBody& body, const Vector3& direction, float accel, float dt);

}  // namespace Engine::detail
