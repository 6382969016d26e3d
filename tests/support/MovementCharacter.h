#pragma once

// A character for movement tests: an entity whose permissions and speeds a test sets, the
// stand-ins of the parts a real character's object carries (IK, ragdoll, the monster activity's
// mark, the player manager's masks), and its template.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/models/ICharacterModelServices.h"
#include "entities/movers/MovementColliderAdjustmentCustom.h"
#include "entities/movers/MovementServices.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "kinds/entity/BaseGameEntity.h"
#include "support/EntityTemplates.h"

namespace TestSupport {

// Stands in for the character entity as far as its mover asks: may it move, and how fast for its
// posture (walking, running, sprinting, crouching, crawling).
class MovementTestCharacter : public Varkendel::BaseGameEntity {
 public:
  bool canMove = true, canSprint = true, canCrouch = true, canCrawl = true;
  float runSpeed = 5.0f;
  float walkSpeed = 2.0f;
  float sprintSpeed = 8.0f;
  float crouchSpeed = 1.5f;
  float crawlSpeed = 1.0f;

  bool CanMove() const override { return canMove; }
  bool CanSprint() const override { return canSprint; }
  bool CanCrouch() const override { return canCrouch; }
  bool CanCrawl() const override { return canCrawl; }
  float GetMoveSpeed() const override {
    using E = Varkendel::ExtraMovementState;
    switch (GetExtraMovementState()) {
      case E::IsSprinting: return sprintSpeed;
      case E::IsWalking: return walkSpeed;
      case E::IsCrouching: return crouchSpeed;
      case E::IsCrawling: return crawlSpeed;
      default: return runSpeed;
    }
  }
  // Writes the passenger record as the server's seating does.
  void WritePassengerRecord(const Varkendel::PassengingVehicle& record) { SetPassengingVehicleRecord(record); }
};

// The character's IK, as far as the mover tests that it is there.
class FakeCharacterIk : public Engine::Behaviour, public Varkendel::ICharacterIk {};

// The avatar's ragdoll, recording the states it is switched to.
class FakeCharacterRagdoll : public Engine::Behaviour, public Varkendel::ICharacterRagdoll {
 public:
  std::vector<int32_t> states;
  void SetRagdollState(int32_t state) override { states.push_back(state); }
};

// The monster activity's mark on a monster's object.
class FakeMonsterActivity : public Engine::Behaviour, public Varkendel::IAiMovementSource {};

// The player manager's movement masks, registered as the world's single instance while alive.
class FakeMovementMasks : public Engine::Behaviour, public Varkendel::ICharacterMovementMasks {
 public:
  int32_t indoorMask = 0;
  int32_t characterMask = ~0;
  int32_t IndoorCheckCollisionMask() const override { return indoorMask; }
  int32_t CharacterCollisionMask() const override { return characterMask; }
  void Awake() override { GetWorld().RegisterSingle<Varkendel::ICharacterMovementMasks>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<Varkendel::ICharacterMovementMasks>(this); }
};

// The capsule of the test character: 2 units tall, its feet at the object's position.
inline void AddCharacterCapsule(Engine::GameObject& go) {
  auto* capsule = go.AddComponent<Engine::CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(2.0f);
  capsule->SetCenter({0, 1, 0});
}

struct MoverOptions {
  Varkendel::MovementSecure mode = Varkendel::MovementSecure::NotSecure;
  bool withModel = true;
  bool withColliderAdjustment = false;
  bool withRagdoll = false;
  bool withIk = false;
  bool monster = false;
  std::function<void(Varkendel::RigidBodyEntityMovement&)> configureMover;
  std::function<void(MovementTestCharacter&)> configureEntity;
  std::function<void(Engine::GameObject&)> extra;
};

// A character template: capsule, model, mover (and what the options add), then the entity.
inline EntityTemplate MovementCharacterTemplate(const std::string& name, const MoverOptions& options = {}) {
  return EntityTemplate{name, [options](Engine::GameObject& go) {
                          AddCharacterCapsule(go);
                          if (options.withModel) go.AddComponent<RecordingModel>();
                          auto* mover = go.AddComponent<Varkendel::RigidBodyEntityMovement>();
                          if (options.configureMover) options.configureMover(*mover);
                          if (options.withColliderAdjustment)
                            go.AddComponent<Varkendel::MovementColliderAdjustmentCustom>();
                          if (options.withRagdoll) go.AddComponent<FakeCharacterRagdoll>();
                          if (options.withIk) go.AddComponent<FakeCharacterIk>();
                          if (options.monster) go.AddComponent<FakeMonsterActivity>();
                          if (options.extra) options.extra(go);
                          auto* entity = go.AddComponent<MovementTestCharacter>();
                          entity->movementSecure = options.mode;
                          if (options.configureEntity) options.configureEntity(*entity);
                        }};
}

}  // namespace TestSupport
