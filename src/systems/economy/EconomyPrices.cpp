/*
 * Turns price tiers, clubs, property classes and finishing positions into amounts, worked out on
 * each call from the tuning values. A tier first gives a base amount, found by field name or as
 * base plus step times tier number; a club or class multiplier and, for events, a race or parking
 * multiplier then scale it, and RoundPrice makes the result presentable. Event prizes pass through
 * a pool and a share per position before the race or parking multiplier. Tiers without a price
 * give 0, unknown clubs and classes get a neutral multiplier, and sums and products are saturated
 * when they become 32-bit integers.
 */
#include "systems/economy/EconomyPrices.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "definitions/driving/CustomizationData.h"
#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/assets/Fields.h"
#include "progress/save/ClubEvents.h"

namespace GameAssets::Scripts::Economy {

using namespace Data;

namespace {

// These counts size the lookup arrays below and bound their indexes, so a new club or property
// class needs the count and each matching array changed together.
constexpr int32_t kClubCount = 9;
constexpr int32_t kPropertyClassCount = 7;
constexpr int32_t kPartCashTiers = 9;

// Converting an out-of-range double to an integer is undefined in C++, so the limits are tested
// before the cast; 3e9 gives 2147483647.
int32_t Saturate(double v) {
  // The negated comparison is also true for NaN, which fails every ordering test, so NaN is caught
  // here and becomes 0.
  if (!(v > std::numeric_limits<int32_t>::min())) return std::isnan(v) ? 0 : std::numeric_limits<int32_t>::min();
  if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

// Truncation toward zero of a single-precision product.
int32_t Truncate(float v) { return Saturate(std::trunc(static_cast<double>(v))); }

int32_t Index(auto e) { return static_cast<int32_t>(e); }

// The integer tuning value whose field is `prefix` followed by the enumeration value's name.
template <class E>
int32_t NamedPrice(const EconomyTuning& tuning, std::string_view prefix, E tier) {
  // A value outside the enumeration has no name and costs 0, the same as Free.
  const auto name = Engine::EnumToName(tier);
  if (!name || tier == E::Free) return 0;
  const std::string field = std::string(prefix) + std::string(*name);
  // The match is by exact text: with the prefix carPrice, a tier named X reads the key carPriceX.
  // Renaming an enumerator or a key on one side only ends in the 0 below. Keys without an integer
  // member are skipped.
  for (const TuningKey& key : EconomyTuning::Keys())
    if (key.integer && key.key == field) return tuning.*key.integer;
  return 0;
}

// The callers fill this by position, so the order cash base, cash step, coin base, coin step must
// stay.
struct PartFamily {
  int32_t cashBase, cashStep, coinBase, coinStep;
};

// base + step x n for CashTn and CoinTn; 0 for Free and values outside the enumeration.
int32_t PartBase(PartFamily f, PartPriceTier tier) {
  const int32_t t = Index(tier);
  // Tiers 1 to 9 are cash and 10 to 18 are coin, where n starts again at 1: tier 12 is CoinT3 and
  // costs coinBase + 3 x coinStep. The arithmetic is in double so that large tuning values reach
  // Saturate without overflowing.
  if (t >= 1 && t <= kPartCashTiers) return Saturate(f.cashBase + static_cast<double>(f.cashStep) * t);
  if (t > kPartCashTiers && t <= 2 * kPartCashTiers)
    return Saturate(f.coinBase + static_cast<double>(f.coinStep) * (t - kPartCashTiers));
  return 0;
}

}  // namespace

// Rounds to the nearest 10 up to 999 and to the nearest 100 above that: 994 gives 990, 999 gives
// 1000, 1049 gives 1000. Ties go to the even multiple, so 25 gives 20 and 35 gives 40, and an
// amount of 5 or less becomes 0.
int32_t EconomyPrices::RoundPrice(float x) {
  const bool hundreds = x > 999.0f;
  const float q = hundreds ? x / 100.0f : x / 10.0f;
  const double whole = std::nearbyint(static_cast<double>(q));  // ties to even in the default mode
  return Saturate(whole * (hundreds ? 100.0 : 10.0));
}

// Vehicle, avatar and property prices are the tuning values as they stand, with no multiplier and
// no rounding.
int32_t EconomyPrices::VehiclePrice(VehiclePriceTier priceTier) const {
  return NamedPrice(tuning_, "carPrice", priceTier);
}
int32_t EconomyPrices::AvatarPrice(AvatarPriceTier priceTier) const {
  return NamedPrice(tuning_, "characterPrice", priceTier);
}
int32_t EconomyPrices::PropertyPrice(PropertyPriceTier priceTier) const {
  return NamedPrice(tuning_, "propertyPrice", priceTier);
}

// The concrete type of the data picks the price family, and paint splits further into vinyl and
// body colour. Null data fails every cast and costs 0, as does a type not listed. For example, a
// base of 450 with a multiplier of 1.5 is 675, rounded to 680.
int32_t EconomyPrices::VehicleCustomizationPrice(const CustomizationData* data, RacingClubType racingClub) const {
  int32_t base = 0;
  if (const auto* paint = dynamic_cast<const PaintCustomizationData*>(data))
    base = paint->isVinyl ? VinylPrice(data->priceTier, racingClub) : BodyColorPrice(data->priceTier, racingClub);
  else if (dynamic_cast<const WheelCustomizationData*>(data)) base = WheelsPrice(data->priceTier, racingClub);
  else if (dynamic_cast<const EngineCustomizationData*>(data)) base = EnginePrice(data->priceTier, racingClub);
  else if (dynamic_cast<const TurboCustomizationData*>(data)) base = TurboPrice(data->priceTier, racingClub);
  else return 0;
  const float product = static_cast<float>(base) * VehicleUpgradeMultiplier(racingClub);
  return RoundPrice(product);
}

int32_t EconomyPrices::PropertyCustomizationPrice(const CustomizationData* data,
                                                  PropertyClassType propertyClass) const {
  // Unlike the vehicle version, no cast filters out null before the tier is read, so it has to be
  // tested here.
  if (!data) return 0;
  const float product = static_cast<float>(PropertyUpPrice(data->priceTier)) * PropertyUpgradeMultiplier(propertyClass);
  return RoundPrice(product);
}

// The club is ignored in this and the other part families; it takes effect once, through
// VehicleUpgradeMultiplier in VehicleCustomizationPrice. Applying it here too would count it
// twice.
int32_t EconomyPrices::BodyColorPrice(PartPriceTier tier, RacingClubType) const {
  const auto& t = tuning_;
  return PartBase({t.BodColPriceCashBase(), t.BodColPriceCashStep(), t.BodColPriceCoinBase(), t.BodColPriceCoinStep()},
                  tier);
}
int32_t EconomyPrices::VinylPrice(PartPriceTier tier, RacingClubType) const {
  const auto& t = tuning_;
  return PartBase({t.VinylPriceCashBase(), t.VinylPriceCashStep(), t.VinylPriceCoinBase(), t.VinylPriceCoinStep()},
                  tier);
}
int32_t EconomyPrices::WheelsPrice(PartPriceTier tier, RacingClubType) const {
  const auto& t = tuning_;
  return PartBase({t.WheelsPriceCashBase(), t.WheelsPriceCashStep(), t.WheelsPriceCoinBase(), t.WheelsPriceCoinStep()},
                  tier);
}
int32_t EconomyPrices::EnginePrice(PartPriceTier tier, RacingClubType) const {
  const auto& t = tuning_;
  return PartBase({t.EnginePriceCashBase(), t.EnginePriceCashStep(), t.EnginePriceCoinBase(), t.EnginePriceCoinStep()},
                  tier);
}
int32_t EconomyPrices::TurboPrice(PartPriceTier tier, RacingClubType) const {
  const auto& t = tuning_;
  return PartBase({t.TurboPriceCashBase(), t.TurboPriceCashStep(), t.TurboPriceCoinBase(), t.TurboPriceCoinStep()},
                  tier);
}
int32_t EconomyPrices::PropertyUpPrice(PartPriceTier tier) const {
  const auto& t = tuning_;
  return PartBase({t.PropertyUpPriceCashBase(), t.PropertyUpPriceCashStep(), t.PropertyUpPriceCoinBase(),
                   t.PropertyUpPriceCoinStep()},
                  tier);
}

int32_t EconomyPrices::RepairPricePerPercent(RacingClubType racingClub) const {
  const auto& t = tuning_;
  // Indexed by the enumeration's numeric value, so the order here must follow RacingClubType; the
  // two club multiplier tables below depend on the same order.
  const std::array<int32_t, kClubCount> values{
      t.RepairPriceGearUp(),     t.RepairPricePrime(),  t.RepairPriceRePower(),
      t.RepairPriceWanderlust(), t.RepairPriceBlaze(),  t.RepairPriceVintage(),
      t.RepairPriceMillennium(), t.RepairPriceSprint(), t.RepairPriceHyperDrive()};
  const int32_t c = Index(racingClub);
  return c >= 0 && c < kClubCount ? values[c] : 0;
}

int32_t EconomyPrices::CurrencyEarning(StoreItemType storeItemType) const {
  return storeItemType == StoreItemType::CashForAds ? tuning_.CurCashForAds() : 0;
}
int32_t EconomyPrices::CurrencySale(StoreItemType) const { return 0; }

float EconomyPrices::VehicleUpgradeMultiplier(RacingClubType racingClub) const {
  const auto& t = tuning_;
  const std::array<float, kClubCount> values{
      t.VehicleUpgradeGearUp(),     t.VehicleUpgradePrime(),  t.VehicleUpgradeRePower(),
      t.VehicleUpgradeWanderlust(), t.VehicleUpgradeBlaze(),  t.VehicleUpgradeVintage(),
      t.VehicleUpgradeMillennium(), t.VehicleUpgradeSprint(), t.VehicleUpgradeHyperDrive()};
  const int32_t c = Index(racingClub);
  // The fallback is 1 rather than 0, so an unknown club leaves the price unscaled instead of
  // making it free.
  return c >= 0 && c < kClubCount ? values[c] : 1.0f;
}

float EconomyPrices::PrizeMultiplier(RacingClubType clubType) const {
  const auto& t = tuning_;
  const std::array<float, kClubCount> values{t.PrizeMultGearUp(),     t.PrizeMultPrime(),  t.PrizeMultRePower(),
                                             t.PrizeMultWanderlust(), t.PrizeMultBlaze(),  t.PrizeMultVintage(),
                                             t.PrizeMultMillennium(), t.PrizeMultSprint(), t.PrizeMultHyperDrive()};
  const int32_t c = Index(clubType);
  return c >= 0 && c < kClubCount ? values[c] : 1.0f;
}

float EconomyPrices::PropertyUpgradeMultiplier(PropertyClassType propertyClass) const {
  const auto& t = tuning_;
  const std::array<float, kPropertyClassCount> values{
      t.PropertyUpgradeMultA(), t.PropertyUpgradeMultB(), t.PropertyUpgradeMultC(), t.PropertyUpgradeMultD(),
      t.PropertyUpgradeMultE(), t.PropertyUpgradeMultF(), t.PropertyUpgradeMultG()};
  // Class A has the value 1, hence the shift; a value of 0 becomes -1 and takes the neutral
  // multiplier.
  const int32_t c = Index(propertyClass) - 1;
  return c >= 0 && c < kPropertyClassCount ? values[c] : 1.0f;
}

int32_t EconomyPrices::PropertyBaseLevel(PropertyClassType propertyClass) const {
  const auto& t = tuning_;
  const std::array<int32_t, kPropertyClassCount> values{
      t.PropertyBaseLevelA(), t.PropertyBaseLevelB(), t.PropertyBaseLevelC(), t.PropertyBaseLevelD(),
      t.PropertyBaseLevelE(), t.PropertyBaseLevelF(), t.PropertyBaseLevelG()};
  const int32_t c = Index(propertyClass) - 1;
  return c >= 0 && c < kPropertyClassCount ? values[c] : 1;
}

int32_t EconomyPrices::PropertyEnergyRecoveryPerSecond(int32_t level) const {
  // Added in double, so a very large level saturates instead of overflowing.
  return Saturate(static_cast<double>(level) + tuning_.RestoreEnergyHomeConst());
}

// The full pool before it is shared by position. With base 100, step 50, tier 4 and a club
// multiplier of 1.5 it is 300 x 1.5 = 450. It is truncated, not rounded, since later steps round.
int32_t EconomyPrices::BaseEventPrize(EventPriceTier prizeTier, RacingClubType clubType) const {
  const int32_t t = Index(prizeTier);
  if (t < 0 || t > Index(EventPriceTier::CashT20)) return 0;
  const int32_t n = t == 0 ? 1 : t;  // a free event pays like CashT1
  // The 64-bit sum keeps a large step times the tier from overflowing.
  const auto base =
      static_cast<float>(tuning_.BasePrizeCashBase() + static_cast<int64_t>(tuning_.BasePrizeCashStep()) * n);
  const float pool = base * PrizeMultiplier(clubType);
  return Truncate(pool);
}

int32_t EconomyPrices::BaseEventPrize(EventPositionType position, EventPriceTier prizeTier,
                                      RacingClubType clubType) const {
  // Shares use integer division before rounding. A pool of 450 pays 450, then 220 (from 225), 110
  // (from 112) and 30 (from 28). First place keeps the unrounded pool; a position not listed gets
  // 0.
  const int32_t pool = BaseEventPrize(prizeTier, clubType);
  switch (position) {
    case EventPositionType::Position1St: return pool;
    case EventPositionType::Position2Nd: return RoundPrice(static_cast<float>(pool / 2));
    case EventPositionType::Position3Rd: return RoundPrice(static_cast<float>(pool / 4));
    case EventPositionType::RunnerUp: return RoundPrice(static_cast<float>(pool / 16));
  }
  return 0;
}

int32_t EconomyPrices::RaceEventPrize(EventPositionType position, EventPriceTier prizeTier,
                                      RacingClubType clubType) const {
  // Places below first are thus rounded twice, before and after the multiplier: a share of 220 at
  // 1.25 is 275, paid as 280. Merging the two roundings would change payouts.
  const float product = static_cast<float>(BaseEventPrize(position, prizeTier, clubType)) * tuning_.RaceMult();
  return RoundPrice(product);
}
int32_t EconomyPrices::ParkingEventPrize(EventPositionType position, EventPriceTier prizeTier,
                                         RacingClubType clubType) const {
  const float product = static_cast<float>(BaseEventPrize(position, prizeTier, clubType)) * tuning_.ParkingMult();
  return RoundPrice(product);
}

int32_t EconomyPrices::BaseEventUnlockPrice(EventPriceTier priceTier, RacingClubType clubType) const {
  const int32_t n = Index(priceTier);
  // Free events cost nothing to unlock, whereas BaseEventPrize treats them as the first tier.
  if (n < 1 || n > Index(EventPriceTier::CashT20)) return 0;
  const auto base = static_cast<float>(tuning_.BaseUnlockPriceCashBase() +
                                       static_cast<int64_t>(tuning_.BaseUnlockPriceCashStep()) * n);
  const float price = base * PrizeMultiplier(clubType);
  return Truncate(price);
}

int32_t EconomyPrices::RaceUnlockPrice(EventPriceTier priceTier, RacingClubType clubType) const {
  const float product = static_cast<float>(BaseEventUnlockPrice(priceTier, clubType)) * tuning_.RaceMult();
  return RoundPrice(product);
}
int32_t EconomyPrices::ParkingUnlockPrice(EventPriceTier priceTier, RacingClubType clubType) const {
  const float product = static_cast<float>(BaseEventUnlockPrice(priceTier, clubType)) * tuning_.ParkingMult();
  return RoundPrice(product);
}

int32_t EconomyPrices::BaseEnergyPrice(EnergyPriceTier tier) const {
  if (tier == EnergyPriceTier::EnergyT1) return tuning_.BaseEnergyCostT1();
  if (tier == EnergyPriceTier::EnergyT2) return tuning_.BaseEnergyCostT2();
  return 0;
}
int32_t EconomyPrices::RaceEnergyPrice(EnergyPriceTier tier) const {
  // Energy costs go through RoundPrice as well, so they come in tens: 12 at 1.5 is 18, charged as
  // 20.
  const float product = static_cast<float>(BaseEnergyPrice(tier)) * tuning_.RaceMult();
  return RoundPrice(product);
}
int32_t EconomyPrices::ParkingEnergyPrice(EnergyPriceTier tier) const {
  const float product = static_cast<float>(BaseEnergyPrice(tier)) * tuning_.ParkingMult();
  return RoundPrice(product);
}

// Second and third place allow more time than first: a base of 30 gives 34 and 40. Other
// positions, the runner-up included, keep the base.
float EconomyPrices::ParkingEventTimer(float baseTimer, EventPositionType position) const {
  if (position == EventPositionType::Position2Nd) return baseTimer + 4.0f;
  if (position == EventPositionType::Position3Rd) return baseTimer + 10.0f;
  return baseTimer;
}

int32_t EconomyPrices::ClubRaceIndex(RacingClubType clubType, int32_t baseIndex) const {
  return Progress::ClubEvents::RaceIndex(clubType, baseIndex);
}
int32_t EconomyPrices::ClubParkingIndex(RacingClubType clubType, int32_t baseIndex) const {
  return Progress::ClubEvents::ParkingIndex(clubType, baseIndex);
}
int32_t EconomyPrices::ClubRaceLevel(RacingClubType clubType, int32_t baseLevel) const {
  // Races and parking share one level rule and differ only in the event total passed to it, so
  // each must keep its own count.
  return Progress::ClubEvents::Level(clubType, baseLevel, counts_.totalRacesNumber);
}
int32_t EconomyPrices::ClubParkingLevel(RacingClubType clubType, int32_t baseLevel) const {
  return Progress::ClubEvents::Level(clubType, baseLevel, counts_.totalParkingNumber);
}

}  // namespace GameAssets::Scripts::Economy
