#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "definitions/driving/LocationData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "progress/map/LocationsManager.h"
#include "progress/options/OptionsValues.h"
#include "screens/locations/LocationTrigger.h"
#include "screens/menus/RefuelVehicleScreen.h"
#include "screens/menus/RepairVehicleScreen.h"
#include "screens/service/MedicalEvacuationScreen.h"
#include "support/FakeEventServices.h"
#include "support/FakeServicePlayer.h"
#include "support/WalletWorld.h"
#include "ui/framework/OverlayScreen.h"

// The wallet world in the open world (the live character in use) with the location services: a
// player stand-in for the player manager, a recording gameplay camera, the overlay, the options in
// metric units, the three service screens from their templates, and a kinematic stand-in of the player's car (tag
// "PlayerVehicle", a 2 x 1.5 x 4 box) that parks far from everything until it is driven into a trigger. Stepped by hand
// at 60 frames per second.
class LocationWorld {
 public:
  using LocationTrigger = GameAssets::Scripts::Locations::LocationTrigger;
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit LocationWorld(const std::filesystem::path& dataFolder) : w(dataFolder) {
    using namespace GameAssets::Scripts;
    player = Engine::GameObject::Create(w.world, "ServicePlayer")->AddComponent<FakeServicePlayer>();
    player->wallet = w.player;
    w.world.RegisterSingle<Racing::IEventCamera>(&camera);
    car = Engine::GameObject::Create(w.world, "PlayerCar");
    car->SetTag("PlayerVehicle");
    car->GetTransform().SetPosition(kParked);
    auto* body = car->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    car->AddComponent<Engine::BoxCollider>()->SetSize({2, 1.5f, 4});
    if (Engine::GameObject* overlayTemplate = Engine::Resources::Load(w.world, "OverlayScreen"))
      Engine::Instantiate(*overlayTemplate);
    overlay = Interface::OverlayScreen::Instance();
    options = Interface::OptionsValues::Instance();
    options->measurement = 1;
    refuel = Interface::RefuelVehicleScreen::Instance();
    repair = Interface::RepairVehicleScreen::Instance();
    medical = Interface::MedicalEvacuationScreen::Instance();
    if (!refuel || !repair || !medical || !overlay) throw std::runtime_error("a service screen is missing");
    w.EnterWorld();
    w.Step(kFrame);
  }
  ~LocationWorld() { w.world.UnregisterSingle<GameAssets::Scripts::Racing::IEventCamera>(&camera); }

  template <class T = GameAssets::Scripts::Data::LocationData>
  T* Record(const std::string& id) {
    T* record = Engine::Resources::Load<T>(w.world, id);
    if (!record) throw std::runtime_error("no location record " + id);
    return record;
  }

  // A trigger volume of 10 x 4 x 10 at the location's trigger point, as the open world places it.
  LocationTrigger* Trigger(GameAssets::Scripts::Data::LocationData* record) {
    Engine::GameObject* go = Engine::GameObject::Create(w.world, "Trigger_" + record->Id());
    go->GetTransform().SetPosition(record->eventTriggerLocation);
    go->AddComponent<Engine::BoxCollider>()->SetSize({10, 4, 10});
    auto* trigger = go->AddComponent<LocationTrigger>();
    trigger->eventData = record;
    w.Step(kFrame);
    return trigger;
  }

  // The car (or any object) comes from 30 m away and stops in the middle of the trigger.
  void DriveInto(const LocationTrigger& trigger, Engine::GameObject* mover = nullptr) {
    Engine::GameObject& body = mover ? *mover : *car;
    const Engine::Vector3 target = trigger.GetTransform().Position();
    constexpr int kFrames = 10;
    for (int i = 0; i <= kFrames; ++i) {
      const float t = static_cast<float>(i) / kFrames;
      body.GetTransform().SetPosition(target + Engine::Vector3{30.0f * (1 - t), 0, 0});
      w.Step(kFrame);
    }
  }
  void DriveAway(Engine::GameObject* mover = nullptr) {
    (mover ? *mover : *car).GetTransform().SetPosition(kParked);
    w.Step(kFrame);
  }

  static constexpr Engine::Vector3 kParked{5000, 0, 5000};

  WalletWorld w;
  TestSupport::FakeEventCamera camera;
  FakeServicePlayer* player = nullptr;
  Engine::GameObject* car = nullptr;
  GameAssets::Scripts::Interface::OverlayScreen* overlay = nullptr;
  GameAssets::Scripts::Interface::OptionsValues* options = nullptr;  // metric units
  GameAssets::Scripts::Interface::RefuelVehicleScreen* refuel = nullptr;
  GameAssets::Scripts::Interface::RepairVehicleScreen* repair = nullptr;
  GameAssets::Scripts::Interface::MedicalEvacuationScreen* medical = nullptr;
};
