#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/IVehicleEntity.h"

namespace TestSupport {

// A car with a number of seats for entities to ride: it keeps its passengers on the server and
// records what riders ask of it (SetPassenger, RemovePassenger, EnableVehicleControl).
class TestCarEntity : public Varkendel::BaseGameEntity,
                      public Varkendel::IVehicleEntity,
                      public Varkendel::IVehicleHandler {
 public:
  std::vector<std::string> calls;
  Engine::Vector3 velocity{};

  void SetSeatCount(size_t seats) {
    seats_.assign(seats, Varkendel::VehicleSeat{});
    passengers_.assign(seats, {});
  }

  // Gives every seat the transforms boarding walks through, as child objects of the car: the
  // door handle 1.5 to the side (left for even seats), the door pivot, the seat and an exit spot
  // 2.5 to the side. Seat i sits i / 2 units behind the driver's row. Call inside a template's fill
  // so every peer has the same objects.
  void AddSeatTransforms() {
    for (size_t i = 0; i < seats_.size(); ++i) {
      const float side = i % 2 == 0 ? -1.0f : 1.0f;
      const float row = -static_cast<float>(i / 2);
      auto child = [&](const std::string& name, Engine::Vector3 local) {
        Engine::GameObject* go = Engine::GameObject::Create(GetGameObject().GetWorld(), name + std::to_string(i));
        go->GetTransform().SetParent(&GetTransform());
        go->GetTransform().SetLocalPosition(local);
        return &go->GetTransform();
      };
      seats_[i].handleTrigger = child("Handle", {1.5f * side, 0, row});
      seats_[i].door = child("Door", {0.9f * side, 0, row});
      seats_[i].passengingTransform = child("Seat", {0.4f * side, 0.5f, row});
      seats_[i].exitTransform = child("Exit", {2.5f * side, 0, row});
    }
  }
  Varkendel::VehicleSeat& Seat(size_t index) { return seats_.at(index); }

  // ---- IVehicleEntity ----
  Varkendel::BaseGameEntity* Entity() override { return this; }
  Varkendel::IVehicleHandler* VehicleHandler() override { return this; }
  GameAssets::Scripts::Data::VehicleData* GetVehicleData() const override { return nullptr; }
  const std::vector<Varkendel::VehicleSeat>& Seats() const override { return seats_; }
  bool HasDriver() const override { return GetPassenger(0) != nullptr; }
  bool IsAttackable(uint8_t seat) const override { return seat < seats_.size() && seats_[seat].canAttack; }
  Varkendel::BaseGameEntity* GetPassenger(uint8_t seat) const override {
    return seat < passengers_.size() ? passengers_[seat].Get() : nullptr;
  }
  std::vector<Varkendel::BaseGameEntity*> GetAllPassengers() const override {
    std::vector<Varkendel::BaseGameEntity*> out;
    for (const auto& p : passengers_)
      if (p) out.push_back(p.Get());
    return out;
  }
  void SetPassenger(uint8_t seat, Varkendel::BaseGameEntity* entity) override {
    calls.push_back("SetPassenger" + std::to_string(seat));
    if (seat < passengers_.size()) passengers_[seat] = entity;
  }
  bool RemovePassenger(uint8_t seat) override {
    calls.push_back("RemovePassenger" + std::to_string(seat));
    if (!IsServer() || seat >= passengers_.size()) return false;
    if (Varkendel::BaseGameEntity* passenger = passengers_[seat].Get()) {
      const Engine::Transform* exit = seats_[seat].exitTransform.Get();
      passenger->ExitedVehicle(exit ? exit->Position() : passenger->GetTransform().Position());
    }
    passengers_[seat] = nullptr;
    return true;
  }
  void RemoveAllPassengers() override {
    for (size_t i = 0; i < passengers_.size(); ++i) RemovePassenger(static_cast<uint8_t>(i));
  }
  bool IsSeatAvailable(uint8_t seat) const override { return seat < passengers_.size() && !passengers_[seat]; }
  bool GetAvailableSeat(uint8_t& seat) const override {
    for (size_t i = 0; i < passengers_.size(); ++i) {
      if (!passengers_[i]) {
        seat = static_cast<uint8_t>(i);
        return true;
      }
    }
    seat = 0;
    return false;
  }

  // ---- IVehicleHandler ----
  void EnableVehicleControl(bool enable, bool, bool) override {
    calls.push_back(enable ? "EnableVehicleControl(true)" : "EnableVehicleControl(false)");
  }
  void PlayDoorOpen() override { calls.push_back("PlayDoorOpen"); }
  void PlayDoorClose() override { calls.push_back("PlayDoorClose"); }
  Engine::Vector3 GetVehicleVelocity() const override { return velocity; }
  Engine::Vector3 GetVehicleDirection() const override { return GetTransform().Forward(); }

 private:
  std::vector<Varkendel::VehicleSeat> seats_;
  std::vector<Engine::Ref<Varkendel::BaseGameEntity>> passengers_;
};

}  // namespace TestSupport
