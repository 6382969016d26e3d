/*
 * Drives a rigidbody from local input in two phases that meet in member fields. `Update` turns
 * input into `moveDirection` and a jump request; `FixedUpdate` turns those into velocity, rotation
 * and gravity; contacts set `isGrounded`.
 */
#include "control/scene/ServerCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "ui/input/IPlayerInputManager.h"

namespace Varkendel {
namespace {

constexpr float kZeroLength = 1e-5f;

}  // namespace

void ServerCharacter::Awake() {
  body_ = GetGameObject().GetComponent<Engine::Rigidbody>();
  if (Engine::Rigidbody* body = body_.Get()) body->SetUseGravity(false);
}

void ServerCharacter::Update() {
  using GameAssets::Scripts::Input::IPlayerInputManager;
  const IPlayerInputManager* input = IPlayerInputManager::Instance();
  const Engine::Vector2 move = input ? input->MoveDelta() : Engine::Vector2{};
  const bool jump = input && input->Jump();

  moveDirection = Engine::Vector3::zero;
  if (const Engine::Camera* camera = controlCamera.Get()) {
    const Engine::Transform& view = camera->GetTransform();
    Engine::Vector3 direction = view.Forward() * move.y + view.Right() * move.x;
    // Flattened before normalizing, so the camera's tilt does not slow the walk: a forward of (0,
    // -0.87, 0.5) becomes (0, 0, 1). A nearly vertical remainder counts as no direction.
    direction.y = 0;
    if (direction.magnitude() >= kZeroLength) moveDirection = direction.normalized();
  }
  Engine::Rigidbody* body = body_.Get();
  // Standing still on the ground: no sliding.
  if (body && moveDirection == Engine::Vector3::zero && isGrounded) body->SetVelocity({0, body->Velocity().y, 0});
  // The request stays set until a physics step uses it, since several frames may pass between two
  // steps.
  if (!isJumping) isJumping = jump && isGrounded;
}

void ServerCharacter::FixedUpdate() {
  Engine::Rigidbody* body = body_.Get();
  if (!body) return;
  const Engine::Vector3 v = body->Velocity();
  const Engine::Vector3 gravity = Engine::Physics::Gravity();
  if (moveDirection != Engine::Vector3::zero) {
    Engine::Vector3 direction = moveDirection;
    if (direction.magnitude() > 1) direction = direction.normalized();
    const auto clampSpeed = [this](float value) { return std::clamp(value, -moveSpeed, moveSpeed); };
    // Adds the speed still lacking on each axis, limited to `moveSpeed`: at 8, a body moving at 3
    // towards a wanted 8 gains 5, and one moving at -8 gains 8, not 16.
    body->AddForce({clampSpeed(direction.x * moveSpeed - v.x), 0, clampSpeed(direction.z * moveSpeed - v.z)},
                   Engine::ForceMode::VelocityChange);
    Engine::Transform& transform = GetTransform();
    transform.SetRotation(Engine::Quaternion::RotateTowards(transform.Rotation(),
                                                            Engine::Quaternion::LookRotation(direction),
                                                            angularSpeed * Engine::Time::FixedDeltaTime()));
  }
  if (isGrounded && isJumping) {
    // Take-off speed for the wanted height, the root of 2gh: height 2 under gravity -9.81 at rate
    // 1 gives about 6.26. The `max` keeps upward gravity from putting a negative number under the
    // root.
    body->SetVelocity({v.x, std::sqrt(std::max(0.0f, gravityRate * 2 * jumpHeight * -gravity.y)), v.z});
    isJumping = false;
  }
  if (std::abs(v.y) > groundingDistance) isGrounded = false;
  // Scaled by mass because this is a force, so heavy and light bodies fall alike.
  body->AddForce({0, gravity.y * body->Mass() * gravityRate, 0});
}

void ServerCharacter::OnContact(const Engine::Collision& collision) {
  if (collision.impulse.y > 0) isGrounded = true;
}

}  // namespace Varkendel
