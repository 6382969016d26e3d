#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/loaders/AddressableHolder.h"
#include "definitions/driving/PropertyData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "kinds/entity/BaseGameEntity.h"
#include "progress/property/IVisitingPlayer.h"
#include "progress/property/PropertyController.h"
#include "progress/property/VisitableEntityController.h"
#include "support/EntityTemplates.h"
#include "support/LocationWorld.h"

// Stands in for the player manager as doors and interiors ask it: the avatar entity while
// `controller` is set, the stand-in car's position while `carSpawned` is set, and the profile's
// current car.
class FakeVisitingPlayer : public Engine::Behaviour, public GameAssets::Scripts::Property::IVisitingPlayer {
 public:
  Varkendel::BaseGameEntity* avatar = nullptr;
  Engine::GameObject* car = nullptr;
  int32_t vehicleIndex = 0;
  bool controller = true;
  bool carSpawned = true;

  Varkendel::BaseGameEntity* VisitingCharacter() override { return controller ? avatar : nullptr; }
  std::optional<Engine::Vector3> VisitingVehiclePosition() const override {
    if (!carSpawned || !car) return std::nullopt;
    return car->GetTransform().Position();
  }
  int32_t VisitingVehicleIndex() const override { return vehicleIndex; }

 protected:
  void Awake() override { GetWorld().RegisterSingle<GameAssets::Scripts::Property::IVisitingPlayer>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<GameAssets::Scripts::Property::IVisitingPlayer>(this); }
};

// The location world in the shipped open world scene, with an avatar stand-in (tag "Player", a
// kinematic 0.6 x 1.8 x 0.6 box whose movement's teleport moves it) beside the stand-in car, both
// parked far from everything, and the visiting player that names them. `loft` is the shipped
// priced home of class A, `building` its interior controller. Stepped by hand at 60 frames per
// second, the loading screen gone.
class PropertyWorld {
 public:
  using PropertyController = GameAssets::Scripts::Property::PropertyController;
  using VisitableEntityController = GameAssets::Scripts::Property::VisitableEntityController;
  static constexpr float kFrame = LocationWorld::kFrame;
  static constexpr Engine::Vector3 kAvatarParked{5000, 0, 5100};

  explicit PropertyWorld(const std::filesystem::path& dataFolder) : l(dataFolder) {
    Engine::GameObject* go = Engine::GameObject::Create(w().world, "Avatar");
    go->SetActive(false);
    go->SetTag("Player");
    go->GetTransform().SetPosition(kAvatarParked);
    auto* body = go->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    go->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
    avatar = go->AddComponent<Varkendel::BaseGameEntity>();
    go->AddComponent<TestSupport::RecordingMovement>();
    go->SetActive(true);
    visitor = Engine::GameObject::Create(w().world, "VisitingPlayer")->AddComponent<FakeVisitingPlayer>();
    visitor->avatar = avatar;
    visitor->car = l.car;
    visitor->vehicleIndex = w().holder->GetVehicleActive();
    Engine::SceneLoadOperation load =
        Engine::SceneManager::Of(w().world).LoadSceneAsync("OpenWorld", Engine::LoadSceneMode::Additive);
    for (int i = 0; i < 20 && !load.IsDone(); ++i) w().Step(kFrame);
    if (!load.IsDone()) throw std::runtime_error("the open world did not load");
    for (PropertyController* home : w().world.FindObjectsOfType<PropertyController>())
      if (home->propertyData && home->propertyData->Id() == "HarborLoft") loft = home;
    if (!loft) throw std::runtime_error("the open world has no HarborLoft");
    building = loft->GetGameObject().GetComponent<VisitableEntityController>();
    l.overlay->DisableLoadingScreen(0);  // the world is in place: the buttons answer
    w().Step(kFrame);
  }

  WalletWorld& w() { return l.w; }

  // The world position of a child of the home's building ("EntryDrive", "Door/Leaf0").
  Engine::Vector3 At(std::string_view path) {
    Engine::Transform* found = loft->GetTransform().Find(path);
    if (!found) throw std::runtime_error("the home has no " + std::string(path));
    return found->Position();
  }
  // Moves the object there and runs `seconds` of frames.
  void Put(Engine::GameObject& who, const Engine::Vector3& where, float seconds = 0.25f) {
    who.GetTransform().SetPosition(where);
    w().Step(seconds);
  }
  void Put(Varkendel::BaseGameEntity& who, const Engine::Vector3& where, float seconds = 0.25f) {
    Put(who.GetGameObject(), where, seconds);
  }
  Engine::GameObject* Interior() const {
    return building->propertyHandle ? building->propertyHandle->instance.Get() : nullptr;
  }
  Engine::GameObject* Furniture() const {
    return building->furnitureHandle ? building->furnitureHandle->instance.Get() : nullptr;
  }

  LocationWorld l;
  Varkendel::BaseGameEntity* avatar = nullptr;
  FakeVisitingPlayer* visitor = nullptr;
  PropertyController* loft = nullptr;
  VisitableEntityController* building = nullptr;
};
