#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "systems/economy/StationGoods.h"

namespace GameAssets::Scripts::Economy {

// A station's goods paid in cash from the live economy (under the analytics item it names) and
// saved with the profile; the kinds say what is offered and delivered.
class ProfileStationGoods : public StationGoods {
 public:
  explicit ProfileStationGoods(std::string item) : item_(std::move(item)) {}

  bool Pay(int32_t cost) override;
  void Save() override;

 private:
  std::string item_;
};

}  // namespace GameAssets::Scripts::Economy
