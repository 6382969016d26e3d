#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"

namespace GameAssets::Scripts::Economy {

class IStoreRewardLedger;

// What a store offer grants once its ad is watched: cash for ads pays what the offer earns, no
// offer pays nothing; either way the profile is saved. A type outside StoreItemType throws
// std::out_of_range before anything is granted or saved.
class StoreReward {
 public:
  // The cash granted.
  static int32_t Grant(Data::StoreItemType type, IStoreRewardLedger& ledger);
};

}  // namespace GameAssets::Scripts::Economy
