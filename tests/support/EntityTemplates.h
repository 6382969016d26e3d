#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ContentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "kinds/entity/BaseGameEntityComponent.h"
#include "kinds/models/GameEntityModel.h"
#include "kinds/models/ModelCapabilities.h"

namespace TestSupport {

// An entity template: the same build on every peer, so a spawn there makes the same object. The
// object is filled while inactive and woken once complete, as an instantiated template is.
struct EntityTemplate {
  std::string name;
  // Adds the entity and its components to the inactive object, in the order they should have.
  std::function<void(Engine::GameObject&)> fill;

  Engine::GameObject* Build(Engine::World& world) const {
    Engine::World::Scope scope(world);
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->SetActive(false);
    go->AddComponent<Engine::NetworkIdentity>()->SetAssetId(name);
    if (fill) fill(*go);
    go->SetActive(true);
    return go;
  }
  // The template as the game's content holds one: an active root under an inactive holder in the
  // content's prototype scene, which look-ups skip. A copy of it wakes where it is placed, so this
  // is what a game instance's template fields should point at.
  Engine::GameObject* BuildPrototype(Engine::World& world) const {
    Engine::World::Scope scope(world);
    Engine::Scene& prototypes = world.Service<Engine::ContentStore>().PrototypeScene();
    Engine::GameObject* holder = Engine::GameObject::Create(world, "<" + name + ">", &prototypes);
    holder->SetActive(false);
    Engine::GameObject* go = Engine::GameObject::Create(world, name, &prototypes);
    go->GetTransform().SetParent(&holder->GetTransform(), false);
    go->AddComponent<Engine::NetworkIdentity>()->SetAssetId(name);
    if (fill) fill(*go);
    return go;
  }
  void RegisterWith(Engine::NetGameManager& manager) const {
    EntityTemplate copy = *this;
    manager.RegisterTemplate(name, [copy](Engine::World& world) { return copy.Build(world); });
  }
};

// A template of one entity class T with the given components after it.
template <class T, class... Components>
EntityTemplate MakeEntityTemplate(std::string name, std::function<void(T&)> configure = {}) {
  return EntityTemplate{std::move(name), [configure](Engine::GameObject& go) {
                          T* entity = go.AddComponent<T>();
                          (go.AddComponent<Components>(), ...);
                          if (configure) configure(*entity);
                        }};
}

// A movement component that records the commands it gets; a teleport moves the object.
class RecordingMovement : public Varkendel::BaseGameEntityComponent<Varkendel::BaseGameEntity>,
                          public Varkendel::IEntityMovement {
 public:
  std::vector<std::string> calls;
  float stoppingDistance = 0.5f;
  bool groundFound = true;
  Engine::Quaternion lookRotation = Engine::Quaternion::Euler(0, 90, 0);

  float StoppingDistance() const override { return stoppingDistance; }
  void StopMove() override { calls.push_back("StopMove"); }
  void KeyMovement(const Engine::Vector3&, Varkendel::MovementState) override { calls.push_back("KeyMovement"); }
  void PointClickMovement(const Engine::Vector3&, const Engine::Vector3&) override {
    calls.push_back("PointClickMovement");
  }
  void SetLookRotation(const Engine::Quaternion&) override { calls.push_back("SetLookRotation"); }
  Engine::Quaternion GetLookRotation() const override { return lookRotation; }
  void Teleport(const Engine::Vector3& position) override {
    calls.push_back("Teleport");
    GetTransform().SetPosition(position);
  }
  bool FindGroundedPosition(const Engine::Vector3&, float, Engine::Vector3& result) override {
    calls.push_back("FindGroundedPosition");
    if (groundFound) result = Engine::Vector3{0, 0, 0};
    return groundFound;
  }

 protected:
  void ComponentOnEnable() override { calls.push_back("Enable"); }
  void ComponentOnDisable() override { calls.push_back("Disable"); }
};

// A model with every capability entities call, recording what it is asked.
class RecordingModel : public Varkendel::GameEntityModel,
                       public Varkendel::IMoveModel,
                       public Varkendel::IJumpModel,
                       public Varkendel::IPickUpModel,
                       public Varkendel::ISoundModel,
                       public Varkendel::IEquipModel,
                       public Varkendel::IBuildModel,
                       public Varkendel::IDriveModel {
 public:
  std::vector<std::string> calls;
  Varkendel::MovementState lastMovementState = Varkendel::MovementState::None;
  Varkendel::ExtraMovementState lastExtraMovementState = Varkendel::ExtraMovementState::None;

  void SetMoveAnimationSpeedMultiplier(float) override {}
  void SetMovementState(Varkendel::MovementState state, Varkendel::ExtraMovementState extra,
                        const Engine::Vector2&) override {
    lastMovementState = state;
    lastExtraMovementState = extra;
  }
  float GetJumpAnimationDuration() override { return 0; }
  float GetJumpRunAnimationDuration() override { return 0; }
  void PlayJumpAnimation() override { calls.push_back("Jump"); }
  void PlayJumpRunAnimation() override { calls.push_back("JumpRun"); }
  void PlayPickupAnimation() override { calls.push_back("Pickup"); }
  void PlayCharacterSoundEffect(int32_t soundId) override { calls.push_back("Sound" + std::to_string(soundId)); }
  void PlayEquipAnimation() override { calls.push_back("Equip"); }
  void PlayBuildAnimation() override { calls.push_back("Build"); }
  void SetIsDriving(bool) override {}
  void SetDriveState(int32_t state) override { calls.push_back("DriveState" + std::to_string(state)); }
};

// A model with no capability at all.
class BareModel : public Varkendel::GameEntityModel {};

}  // namespace TestSupport
