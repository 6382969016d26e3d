/*
 * Lets a test steer damage delivery through plain fields and read back what reached each object.
 * TestAttacker answers for the launching side with its roles, transforms, models and selection.
 * TestHitBox answers and counts on the receiving side, and appends to a log that several boxes can
 * share, so that the order across them shows. TestMissile does no flying or hitting; it notes its
 * pose and arguments in a static list that tests have to clear between launches they want to tell
 * apart. Pointers held in the fields are borrowed.
 */
#pragma once

// Stand-ins for the character entities, their hit boxes and the pooled damage objects, so that
// damage delivery runs in a real physics scene before the entity layer exists.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/physics/PhysicFunctions.h"
#include "definitions/stats/DamageDeliveryTypes.h"
#include "definitions/stats/IDamageAttacker.h"
#include "definitions/stats/IDamageableHitBox.h"
#include "engine/core/Engine.h"
#include "kinds/damageable/IDamageableEntity.h"

namespace Varkendel::DeliveryTesting {

// What happened, in order, across every stand-in of a test.
using EventLog = std::vector<std::string>;

// Plays both the hit box and the entity behind it, since an attacker's selection is a hit box
// while a missile's lock is an entity; one object can then be followed through both.
class TestHitBox : public Engine::Behaviour, public IDamageableHitBox, public IDamageableEntity {
 public:
  uint32_t objectId = 0;
  bool dead = false;
  bool refuses = false;
  // Optional: without a log the counters still work.
  EventLog* log = nullptr;
  int received = 0;
  int played = 0;
  Engine::Vector3 lastFrom;
  std::vector<DamageElement*> lastElements;
  Engine::Transform* effectContainer = nullptr;
  Engine::Transform* uiEffectContainer = nullptr;
  // The entity's transform: the box's own, or the parent's for a part of a larger entity.
  Engine::Transform* entity = nullptr;

  uint32_t ObjectId() const override { return objectId; }
  bool IsDead() const override { return dead; }
  Engine::Vector3 EntityPosition() const override { return entity ? entity->Position() : GetTransform().Position(); }
  bool CanReceiveDamageFrom(const IDamageAttacker&) const override { return !refuses; }
  // The entity side, as a missile sees its locked target.
  int32_t CurrentHp() const override { return dead ? 0 : 1; }
  // Only alive or dead survives: setting 5 makes CurrentHp() read 1, and 0 or less marks the box
  // dead.
  void SetCurrentHp(int32_t value) override { dead = value <= 0; }
  Engine::Transform* OpponentAimTransform() const override { return nullptr; }
  bool CanReceiveDamageFrom(IGameEntity*) const override { return !refuses; }
  void ReceiveDamage(const Engine::Vector3& fromPosition, IDamageAttacker&, const DamageDictionary&,
                     const CharacterItem*, const BaseSkill*, int16_t) override {
    // Counts each call without looking at dead or refuses, so a delivery that skips those checks
    // shows up in the count.
    ++received;
    lastFrom = fromPosition;
    if (log) log->push_back("damage " + GetGameObject().Name());
  }
  void PlayHitEffects(const std::vector<DamageElement*>& elements, const BaseSkill*) override {
    ++played;
    lastElements = elements;
    if (log) log->push_back("effects " + GetGameObject().Name());
  }
  Engine::Transform* FirstEffectContainer() override { return effectContainer; }
  Engine::Transform* FirstUiEffectContainer() override { return uiEffectContainer; }
};

class TestModel : public IDamageLaunchModel {
 public:
  bool active = true;
  Engine::Transform* rightHand = nullptr;
  Engine::Transform* leftHand = nullptr;
  bool IsModelActive() const override { return active; }
  Engine::Transform* GetRightHandMissileDamageTransform() override { return rightHand; }
  Engine::Transform* GetLeftHandMissileDamageTransform() override { return leftHand; }
};

// Faces +z from where it stands; sees what lies within half the field of view of that.
class TestAttacker : public Engine::Behaviour, public IDamageAttacker {
 public:
  uint32_t objectId = 1;
  bool server = true;
  bool client = true;
  bool fps = false;
  TestModel* fpsModel = nullptr;
  TestModel* characterModel = nullptr;
  Engine::Transform* melee = nullptr;
  Engine::Transform* missile = nullptr;
  IDamageableHitBox* selected = nullptr;
  Engine::Vector2 facing2D{1, 0};
  PhysicFunctions physics{512};

  uint32_t ObjectId() const override { return objectId; }
  bool IsServer() const override { return server; }
  bool IsClient() const override { return client; }
  Engine::Vector3 Position() const override { return GetTransform().Position(); }
  Engine::Vector2 Direction2D() const override { return facing2D; }
  Engine::Transform* MeleeDamageTransform() override { return melee; }
  Engine::Transform* MissileDamageTransform() override { return missile; }
  bool IsFps() const override { return fps; }
  IDamageLaunchModel* FpsModel() override { return fpsModel; }
  IDamageLaunchModel* CharacterModel() override { return characterModel; }
  IDamageableHitBox* SelectedDamageableTarget() override { return selected; }
  // Takes the full angle and compares on the horizontal plane: a fov of 120 accepts up to 60
  // degrees to either side, whatever the target's height.
  bool IsPositionInFov(float fov, const Engine::Vector3& position) const override {
    Engine::Vector3 to = position - Position();
    to.y = 0;
    // A point straight above or below, or less than 0.001 away on the plane, has no usable
    // direction and counts as seen.
    if (to.sqrMagnitude() < 1e-6f) return true;
    return Engine::Vector3::Angle(GetTransform().Forward(), to) <= fov * 0.5f;
  }
  IPhysicFunctions& AttackPhysicFunctions() override { return physics; }
};

// A missile that only records how it was set up.
class TestMissile : public MissileDamageEntity {
 public:
  struct Launch {
    Engine::Vector3 position;
    Engine::Vector3 forward;
    float distance = 0;
    float speed = 0;
    IDamageableEntity* lockingTarget = nullptr;
  };
  // A static local shared by every TestMissile, so the list outlives the world and the test that
  // filled it.
  static std::vector<Launch>& Launches() {
    static std::vector<Launch> launches;
    return launches;
  }
  void Setup(IGameEntity*, const CharacterItem*, const DamageDictionary&, const BaseSkill*, int16_t,
             float missileDistance, float missileSpeed, IDamageableEntity* lockingTarget) override {
    // The pose is read at this moment, so a launch has to place and turn the missile before it
    // calls Setup().
    Launches().push_back(
        {GetTransform().Position(), GetTransform().Forward(), missileDistance, missileSpeed, lockingTarget});
  }
};

}  // namespace Varkendel::DeliveryTesting
