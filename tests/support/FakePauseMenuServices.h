#pragma once

#include <string>
#include <vector>

#include "definitions/driving/VehicleEventData.h"
#include "systems/economy/IPauseMenuServices.h"

// Stands in for the pause menu's services: an event (or none), a character alive or not, a fuel
// tank that pays while it covers the cost, and every step recorded in order.
class FakePauseMenuServices : public GameAssets::Scripts::Economy::IPauseMenuServices {
 public:
  GameAssets::Scripts::Data::VehicleEventData event;
  bool inEvent = true;
  bool alive = true;
  float fuelPerMetre = 0;
  float fuel = 0;
  std::vector<std::string> steps;

  const GameAssets::Scripts::Data::VehicleEventData* CurrentEvent() const override {
    return inEvent ? &event : nullptr;
  }
  bool CharacterAlive() const override { return alive; }
  float FuelPerMetre() const override { return fuelPerMetre; }
  bool PayFuel(float litres) override {
    if (fuel < litres) return false;
    fuel -= litres;
    steps.emplace_back("fuel paid");
    return true;
  }
  void ReturnToStart(const GameAssets::Scripts::Data::VehicleEventData& at) override {
    steps.push_back(&at == &event ? "to the start" : "to another start");
  }
  void EndCurrentEvent() override { steps.emplace_back("event ended"); }
  void CloseMiniMap() override { steps.emplace_back("minimap closed"); }
  void LoadMainMenu() override { steps.emplace_back("main menu"); }
  void RemoveMarker() override { steps.emplace_back("marker removed"); }
  void Save() override { steps.emplace_back("save"); }
};
