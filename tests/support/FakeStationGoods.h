#pragma once

#include <cstdint>
#include <vector>

#include "systems/economy/StationGoods.h"

// Stands in for a station's goods: the offer is set by the test, a payment succeeds while the
// cash covers it, and every payment, delivery and save is recorded.
class FakeStationGoods : public GameAssets::Scripts::Economy::StationGoods {
 public:
  GameAssets::Scripts::Economy::StationOffer offer;
  int32_t cash = 0;
  float stock = 0;  // what a delivery adds to
  std::vector<int32_t> payments;
  std::vector<float> deliveries;
  int saves = 0;

  GameAssets::Scripts::Economy::StationOffer Offer(const GameAssets::Scripts::Data::VehicleData* car) const override {
    return car ? offer : GameAssets::Scripts::Economy::StationOffer{};
  }
  bool Pay(int32_t cost) override {
    if (cash < cost) return false;
    cash -= cost;
    payments.push_back(cost);
    return true;
  }
  GameAssets::Scripts::Economy::StationDelivery Deliver(const GameAssets::Scripts::Data::VehicleData& /*car*/,
                                                        float amount) override {
    deliveries.push_back(amount);
    const float before = stock;
    stock += amount;
    return {before, stock};
  }
  void Save() override { ++saves; }
};
