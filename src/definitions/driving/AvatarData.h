/*
 * Adds an image and a price to the common game record, the price being a currency together with a
 * tier.
 */
#pragma once

#include "base/records/BaseGameData.h"
#include "definitions/driving/GameEnums.h"
#include "engine/assets/AssetReference.h"

namespace GameAssets::Scripts::Data {

// A buyable avatar.
class AvatarData : public BaseGameData {
 public:
  Engine::AssetReference avatarImage;
  // Currency and tier are separate fields that nothing here keeps in step; the defaults None and
  // Free agree.
  CurrencyType currencyType = CurrencyType::None;
  AvatarPriceTier priceTier = AvatarPriceTier::Free;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("avatarImage", avatarImage);
    v("currencyType", currencyType);
    v("priceTier", priceTier);
  }
};

}  // namespace GameAssets::Scripts::Data
