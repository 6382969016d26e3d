#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"

namespace GameAssets::Scripts::Economy {

// What granting a store offer reads and changes: what an offer earns, the cash wallet and the
// save. `StoreRewardLedger` answers it from the live economy and profile.
class IStoreRewardLedger {
 public:
  virtual ~IStoreRewardLedger() = default;
  virtual int32_t Earning(Data::StoreItemType type) const = 0;
  virtual void AddCash(int32_t amount) = 0;
  virtual void Save() = 0;
};

}  // namespace GameAssets::Scripts::Economy
