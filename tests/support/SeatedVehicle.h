#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kinds/entity/IVehicleEntity.h"

namespace TestSupport {

// A vehicle that is only its seats, a component on an object of its own: what the cameras and
// the seated avatars read of a car (the seat anchors, the seated pose, the limb targets). It has
// no entity, handler or passengers.
class SeatedVehicle : public Engine::Behaviour, public Varkendel::IVehicleEntity {
 public:
  static SeatedVehicle& Create(Engine::World& world, size_t seats) {
    auto* vehicle = Engine::GameObject::Create(world, "SeatedVehicle")->AddComponent<SeatedVehicle>();
    vehicle->seats_.resize(seats);
    return *vehicle;
  }

  Engine::Transform& Root() { return GetTransform(); }
  Varkendel::VehicleSeat& Seat(size_t index) { return seats_.at(index); }
  // A child of the car at a local position, for a seat anchor.
  Engine::Transform* Anchor(const std::string& name, const Engine::Vector3& local) {
    Engine::GameObject* go = Engine::GameObject::Create(GetWorld(), name);
    go->GetTransform().SetParent(&Root(), false);
    go->GetTransform().SetLocalPosition(local);
    return &go->GetTransform();
  }

  Varkendel::BaseGameEntity* Entity() override { return nullptr; }
  Varkendel::IVehicleHandler* VehicleHandler() override { return nullptr; }
  GameAssets::Scripts::Data::VehicleData* GetVehicleData() const override { return nullptr; }
  const std::vector<Varkendel::VehicleSeat>& Seats() const override { return seats_; }
  bool HasDriver() const override { return false; }
  bool IsAttackable(uint8_t) const override { return false; }
  Varkendel::BaseGameEntity* GetPassenger(uint8_t) const override { return nullptr; }
  std::vector<Varkendel::BaseGameEntity*> GetAllPassengers() const override { return {}; }
  void SetPassenger(uint8_t, Varkendel::BaseGameEntity*) override {}
  bool RemovePassenger(uint8_t) override { return false; }
  void RemoveAllPassengers() override {}
  bool IsSeatAvailable(uint8_t seat) const override { return seat < seats_.size(); }
  bool GetAvailableSeat(uint8_t& seat) const override {
    seat = 0;
    return !seats_.empty();
  }

 private:
  std::vector<Varkendel::VehicleSeat> seats_;
};

}  // namespace TestSupport
