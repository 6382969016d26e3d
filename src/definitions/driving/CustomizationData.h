#pragma once

#include <cstdint>

#include "base/records/BaseGameData.h"
#include "definitions/driving/GameEnums.h"

namespace GameAssets::Scripts::Data {

// A buyable part of a car, or a furniture set of a home.
class CustomizationData : public BaseGameData {
 public:
  int32_t levelPoints = 0;
  CurrencyType currencyType = CurrencyType::None;
  PartPriceTier priceTier = PartPriceTier::Free;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("levelPoints", levelPoints);
    v("currencyType", currencyType);
    v("priceTier", priceTier);
  }
};

}  // namespace GameAssets::Scripts::Data
