/*
 * Answers the evacuation's questions from plain fields and logs its effects as short words in
 * `steps`, so a test can compare the whole sequence at once. NearestPlace hands out the address of
 * `place`, and the later location and teleport calls are checked against that same address.
 * Payments go to `paidItems` instead, so `steps` does not show when the payment happened.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/driving/LocationData.h"
#include "systems/economy/IEvacuationServices.h"

// Stands in for the evacuation's services: one place for every kind (or none), one price, a
// payment that succeeds while the cash covers it, and every step recorded in order.
class FakeEvacuationServices : public GameAssets::Scripts::Economy::IEvacuationServices {
 public:
  GameAssets::Scripts::Data::LocationData place;
  bool hasPlace = true;
  int32_t price = 0;
  int32_t cash = 0;
  std::vector<std::string> steps;
  std::vector<std::string> paidItems;

  int32_t Price(GameAssets::Scripts::Economy::EvacuationKind /*kind*/) const override { return price; }
  const GameAssets::Scripts::Data::LocationData* NearestPlace(
      GameAssets::Scripts::Economy::EvacuationKind /*kind*/) override {
    return hasPlace ? &place : nullptr;
  }
  bool Pay(int32_t cost, const std::string& item) override {
    // Exact cash is enough: 500 pays a cost of 500 and leaves 0, while a cost of 501 changes and
    // records nothing.
    if (cash < cost) return false;
    cash -= cost;
    paidItems.push_back(item);
    return true;
  }
  void SetCarLocation(const GameAssets::Scripts::Data::LocationData& at) override {
    // Compares addresses, not contents, so an equal copy of `place` is logged as "location
    // elsewhere".
    steps.push_back(&at == &place ? "location" : "location elsewhere");
  }
  void ShowArrivalArt(GameAssets::Scripts::Interface::LoadingScreenState art) override {
    steps.push_back(art == GameAssets::Scripts::Interface::LoadingScreenState::EmergencyState ? "emergency art"
                                                                                              : "evacuation art");
  }
  void RestoreHealth() override { steps.emplace_back("health"); }
  void Teleport(const GameAssets::Scripts::Data::LocationData& at) override {
    steps.push_back(&at == &place ? "teleport" : "teleport elsewhere");
  }
  void Announce() override { steps.emplace_back("announce"); }
  void Save() override { steps.emplace_back("save"); }
};
