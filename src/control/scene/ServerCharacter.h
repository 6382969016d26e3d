#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace Varkendel {

// A stand-alone observer body for a server with a display and no client of its own: the local
// move input walks it along the camera's ground axes, the jump button lifts it off the ground. It
// carries its own gravity (the body's is switched off) and counts as grounded from a contact that
// pushes it upward until its vertical speed exceeds `groundingDistance`.
class ServerCharacter : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> controlCamera;
  float groundingDistance = 0.1f;
  float jumpHeight = 2;
  float gravityRate = 1;
  float angularSpeed = 120;  // degrees per second
  float moveSpeed = 8;
  Engine::Vector3 moveDirection;
  bool isJumping = false;
  bool isGrounded = false;

  template <class V>
  void Fields(V& v) {
    v("controlCamera", controlCamera);
    v("groundingDistance", groundingDistance);
    v("jumpHeight", jumpHeight);
    v("gravityRate", gravityRate);
    v("angularSpeed", angularSpeed);
    v("moveSpeed", moveSpeed);
  }

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Engine::Collision& collision) override { OnContact(collision); }
  void OnCollisionStay(const Engine::Collision& collision) override { OnContact(collision); }

 private:
  void OnContact(const Engine::Collision& collision);

  Engine::Ref<Engine::Rigidbody> body_;
};

}  // namespace Varkendel
