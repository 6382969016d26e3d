#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"
#include "systems/economy/EconomyTuning.h"
#include "systems/economy/EventCounts.h"

namespace GameAssets::Scripts::Data {
class CustomizationData;
}

namespace GameAssets::Scripts::Economy {

// Prices, prizes, unlocks, energy prices, parking times and the club-scoped ids and levels, each
// worked out on demand from the current tuning values. A value outside its enumeration gives the
// neutral result (price 0, multiplier 1, base level 1, id or level 0). Products are taken in
// single precision.
class EconomyPrices {
 public:
  EconomyPrices(const EconomyTuning& tuning, const EventCounts& counts) : tuning_(tuning), counts_(counts) {}

  // Above 999 to the nearest 100, else to the nearest 10; the quotient in single precision, ties
  // to the even neighbour. Saturates at the limits of a 32-bit integer.
  static int32_t RoundPrice(float x);

  int32_t VehiclePrice(Data::VehiclePriceTier priceTier) const;
  int32_t AvatarPrice(Data::AvatarPriceTier priceTier) const;
  int32_t PropertyPrice(Data::PropertyPriceTier priceTier) const;
  int32_t VehicleCustomizationPrice(const Data::CustomizationData* data, Data::RacingClubType racingClub) const;
  int32_t PropertyCustomizationPrice(const Data::CustomizationData* data, Data::PropertyClassType propertyClass) const;
  // Base prices of a part kind; the club is not used.
  int32_t BodyColorPrice(Data::PartPriceTier tier, Data::RacingClubType racingClub) const;
  int32_t VinylPrice(Data::PartPriceTier tier, Data::RacingClubType racingClub) const;
  int32_t WheelsPrice(Data::PartPriceTier tier, Data::RacingClubType racingClub) const;
  int32_t EnginePrice(Data::PartPriceTier tier, Data::RacingClubType racingClub) const;
  int32_t TurboPrice(Data::PartPriceTier tier, Data::RacingClubType racingClub) const;
  int32_t PropertyUpPrice(Data::PartPriceTier tier) const;
  int32_t RepairPricePerPercent(Data::RacingClubType racingClub) const;
  int32_t CurrencyEarning(Data::StoreItemType storeItemType) const;
  int32_t CurrencySale(Data::StoreItemType storeItemType) const;

  float VehicleUpgradeMultiplier(Data::RacingClubType racingClub) const;
  float PropertyUpgradeMultiplier(Data::PropertyClassType propertyClass) const;
  int32_t PropertyBaseLevel(Data::PropertyClassType propertyClass) const;
  int32_t PropertyEnergyRecoveryPerSecond(int32_t level) const;

  int32_t BaseEventPrize(Data::EventPriceTier prizeTier, Data::RacingClubType clubType) const;
  int32_t BaseEventPrize(Data::EventPositionType position, Data::EventPriceTier prizeTier,
                         Data::RacingClubType clubType) const;
  int32_t RaceEventPrize(Data::EventPositionType position, Data::EventPriceTier prizeTier,
                         Data::RacingClubType clubType) const;
  int32_t ParkingEventPrize(Data::EventPositionType position, Data::EventPriceTier prizeTier,
                            Data::RacingClubType clubType) const;
  int32_t BaseEventUnlockPrice(Data::EventPriceTier priceTier, Data::RacingClubType clubType) const;
  int32_t RaceUnlockPrice(Data::EventPriceTier priceTier, Data::RacingClubType clubType) const;
  int32_t ParkingUnlockPrice(Data::EventPriceTier priceTier, Data::RacingClubType clubType) const;
  int32_t BaseEnergyPrice(Data::EnergyPriceTier tier) const;
  int32_t RaceEnergyPrice(Data::EnergyPriceTier tier) const;
  int32_t ParkingEnergyPrice(Data::EnergyPriceTier tier) const;
  float ParkingEventTimer(float baseTimer, Data::EventPositionType position) const;

  int32_t ClubRaceIndex(Data::RacingClubType clubType, int32_t baseIndex) const;
  int32_t ClubParkingIndex(Data::RacingClubType clubType, int32_t baseIndex) const;
  int32_t ClubRaceLevel(Data::RacingClubType clubType, int32_t baseLevel) const;
  int32_t ClubParkingLevel(Data::RacingClubType clubType, int32_t baseLevel) const;

 private:
  float PrizeMultiplier(Data::RacingClubType clubType) const;

  const EconomyTuning& tuning_;
  const EventCounts& counts_;
};

}  // namespace GameAssets::Scripts::Economy
