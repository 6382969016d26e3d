/*
 * Keeps the economy's numbers in a single macro list that is expanded several times, each time
 * with different macros for its four kinds. In the class below it yields the public getters and
 * then the private fields; in Keys() it yields the table of remote keys. EconomyRemoteSettings
 * works through that table, reading the fields to register defaults and writing them when remote
 * values arrive. EconomyPrices holds a const reference to the tuning object, so the object must
 * outlive it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace GameAssets::Scripts::Economy {

// Every tuning value of the economy, once: X(kind, Getter, field, built-in default). Kinds:
// I integer, R real, F flag, L integer without a remote key. The remote key of a value is its
// field name, but for the three winning-point keys, which end in a small letter ("winningPoints1st").
// clang-format off
#define ECONOMY_TUNING_VALUES(I, R, F, L) \
  I(OnStartCash, onStartCash, 20000) \
  I(OnStartCoin, onStartCoin, 150) \
  I(MedicalServiceCost, medicalServiceCost, 1000) \
  I(EvacuationServiceCost, evacuationServiceCost, 1000) \
  I(CurCashForAds, curCashForAds, 500) \
  R(FpsLowLimit, fpsLowLimit, 29.0f) \
  I(FuelCost, fuelCost, 10) \
  R(FuelPerMeter, fuelPerMeter, 0.0015f) \
  R(FuelPerMeterFastTravel, fuelPerMeterFastTravel, 0.003f) \
  I(HealthDamageOnCollision, healthDamageOnCollision, 1) \
  R(VehicleCollisionMultiplier, vehicleCollisionMultiplier, 100.0f) \
  R(MaxCollisionToDamageCharacter, maxCollisionToDamageCharacter, 5.0f) \
  R(ParkingColPenaltySec, parkingColPenaltySec, 3.0f) \
  I(RestoreEnergyHomeConst, restoreEnergyHomeConst, 10) \
  I(RestoreEnergyConst, restoreEnergyConst, 1) \
  I(BaseEnergyCostT1, baseEnergyCostT1, 25) \
  I(BaseEnergyCostT2, baseEnergyCostT2, 50) \
  R(RestoreEnergySec, restoreEnergySec, 10.0f) \
  I(TrafficCars, trafficCars, 25) \
  R(ExtraTorque, extraTorque, 70.0f) \
  R(AdjustDesiredSpeed, adjustDesiredSpeed, 30.0f) \
  R(RestoreNitroAfterSec, restoreNitroAfterSec, 30.0f) \
  F(OverrideVehiclePhysics, overrideVehiclePhysics, false) \
  I(BasePrizeCashBase, basePrizeCashBase, 2000) \
  I(BasePrizeCashStep, basePrizeCashStep, 50) \
  I(BaseUnlockPriceCashBase, baseUnlockPriceCashBase, 150) \
  I(BaseUnlockPriceCashStep, baseUnlockPriceCashStep, 10) \
  I(WinningPoints1St, winningPoints1St, 5) \
  I(WinningPoints2Nd, winningPoints2Nd, 3) \
  I(WinningPoints3Rd, winningPoints3Rd, 1) \
  R(RaceMult, raceMult, 1.0f) \
  R(ParkingMult, parkingMult, 0.5f) \
  I(RepairPriceGearUp, repairPriceGearUp, 10) \
  I(RepairPricePrime, repairPricePrime, 20) \
  I(RepairPriceRePower, repairPriceRePower, 30) \
  I(RepairPriceWanderlust, repairPriceWanderlust, 40) \
  I(RepairPriceBlaze, repairPriceBlaze, 50) \
  I(RepairPriceVintage, repairPriceVintage, 90) \
  I(RepairPriceMillennium, repairPriceMillennium, 110) \
  I(RepairPriceSprint, repairPriceSprint, 80) \
  I(RepairPriceHyperDrive, repairPriceHyperDrive, 90) \
  R(VehicleUpgradeGearUp, vehicleUpgradeGearUp, 1.0f) \
  R(VehicleUpgradePrime, vehicleUpgradePrime, 1.5f) \
  R(VehicleUpgradeRePower, vehicleUpgradeRePower, 2.0f) \
  R(VehicleUpgradeWanderlust, vehicleUpgradeWanderlust, 2.5f) \
  R(VehicleUpgradeBlaze, vehicleUpgradeBlaze, 3.0f) \
  R(VehicleUpgradeVintage, vehicleUpgradeVintage, 3.5f) \
  R(VehicleUpgradeMillennium, vehicleUpgradeMillennium, 4.0f) \
  R(VehicleUpgradeSprint, vehicleUpgradeSprint, 4.5f) \
  R(VehicleUpgradeHyperDrive, vehicleUpgradeHyperDrive, 5.0f) \
  R(PrizeMultGearUp, prizeMultGearUp, 1.5f) \
  R(PrizeMultPrime, prizeMultPrime, 1.8f) \
  R(PrizeMultRePower, prizeMultRePower, 2.0f) \
  R(PrizeMultWanderlust, prizeMultWanderlust, 2.2f) \
  R(PrizeMultBlaze, prizeMultBlaze, 2.4f) \
  R(PrizeMultVintage, prizeMultVintage, 3.6f) \
  R(PrizeMultMillennium, prizeMultMillennium, 4.6f) \
  R(PrizeMultSprint, prizeMultSprint, 5.0f) \
  R(PrizeMultHyperDrive, prizeMultHyperDrive, 6.0f) \
  I(BodColPriceCashBase, bodColPriceCashBase, 500) \
  I(BodColPriceCashStep, bodColPriceCashStep, 500) \
  I(BodColPriceCoinBase, bodColPriceCoinBase, 5) \
  I(BodColPriceCoinStep, bodColPriceCoinStep, 5) \
  I(VinylPriceCashBase, vinylPriceCashBase, 4000) \
  I(VinylPriceCashStep, vinylPriceCashStep, 1000) \
  I(VinylPriceCoinBase, vinylPriceCoinBase, 40) \
  I(VinylPriceCoinStep, vinylPriceCoinStep, 10) \
  I(WheelsPriceCashBase, wheelsPriceCashBase, 1500) \
  I(WheelsPriceCashStep, wheelsPriceCashStep, 1500) \
  I(WheelsPriceCoinBase, wheelsPriceCoinBase, 15) \
  I(WheelsPriceCoinStep, wheelsPriceCoinStep, 15) \
  I(TurboPriceCashBase, turboPriceCashBase, 1000) \
  I(TurboPriceCashStep, turboPriceCashStep, 1500) \
  I(TurboPriceCoinBase, turboPriceCoinBase, 10) \
  I(TurboPriceCoinStep, turboPriceCoinStep, 15) \
  I(EnginePriceCashBase, enginePriceCashBase, 3000) \
  I(EnginePriceCashStep, enginePriceCashStep, 1500) \
  I(EnginePriceCoinBase, enginePriceCoinBase, 30) \
  I(EnginePriceCoinStep, enginePriceCoinStep, 15) \
  I(PropertyUpPriceCashBase, propertyUpPriceCashBase, 3000) \
  I(PropertyUpPriceCashStep, propertyUpPriceCashStep, 1500) \
  I(PropertyUpPriceCoinBase, propertyUpPriceCoinBase, 300) \
  I(PropertyUpPriceCoinStep, propertyUpPriceCoinStep, 150) \
  I(PropertyBaseLevelA, propertyBaseLevelA, 2) \
  I(PropertyBaseLevelB, propertyBaseLevelB, 10) \
  I(PropertyBaseLevelC, propertyBaseLevelC, 20) \
  I(PropertyBaseLevelD, propertyBaseLevelD, 30) \
  I(PropertyBaseLevelE, propertyBaseLevelE, 40) \
  L(PropertyBaseLevelF, propertyBaseLevelF, 50) \
  I(PropertyBaseLevelG, propertyBaseLevelG, 60) \
  R(PropertyUpgradeMultA, propertyUpgradeMultA, 1.0f) \
  R(PropertyUpgradeMultB, propertyUpgradeMultB, 1.5f) \
  R(PropertyUpgradeMultC, propertyUpgradeMultC, 2.0f) \
  R(PropertyUpgradeMultD, propertyUpgradeMultD, 2.5f) \
  R(PropertyUpgradeMultE, propertyUpgradeMultE, 3.0f) \
  R(PropertyUpgradeMultF, propertyUpgradeMultF, 3.5f) \
  R(PropertyUpgradeMultG, propertyUpgradeMultG, 4.0f) \
  I(CarPriceCashG11, carPriceCashG11, 15000) \
  I(CarPriceCashG12, carPriceCashG12, 20000) \
  I(CarPriceCashG21, carPriceCashG21, 25000) \
  I(CarPriceCashG22, carPriceCashG22, 30000) \
  I(CarPriceCoinG13, carPriceCoinG13, 150) \
  I(CarPriceCoinG14, carPriceCoinG14, 200) \
  I(CarPriceCoinG23, carPriceCoinG23, 250) \
  I(CarPriceCoinG24, carPriceCoinG24, 300) \
  I(CarPriceCashP11, carPriceCashP11, 45000) \
  I(CarPriceCashP12, carPriceCashP12, 50000) \
  I(CarPriceCashP21, carPriceCashP21, 55000) \
  I(CarPriceCashP22, carPriceCashP22, 60000) \
  I(CarPriceCoinP13, carPriceCoinP13, 450) \
  I(CarPriceCoinP14, carPriceCoinP14, 500) \
  I(CarPriceCoinP23, carPriceCoinP23, 550) \
  I(CarPriceCoinP24, carPriceCoinP24, 600) \
  I(CarPriceCashR11, carPriceCashR11, 80000) \
  I(CarPriceCashR12, carPriceCashR12, 90000) \
  I(CarPriceCashR21, carPriceCashR21, 100000) \
  I(CarPriceCashR22, carPriceCashR22, 110000) \
  I(CarPriceCoinR13, carPriceCoinR13, 800) \
  I(CarPriceCoinR14, carPriceCoinR14, 900) \
  I(CarPriceCoinR23, carPriceCoinR23, 1000) \
  I(CarPriceCoinR24, carPriceCoinR24, 1100) \
  I(CarPriceCashW11, carPriceCashW11, 150000) \
  I(CarPriceCashW12, carPriceCashW12, 160000) \
  I(CarPriceCashW21, carPriceCashW21, 170000) \
  I(CarPriceCashW22, carPriceCashW22, 180000) \
  I(CarPriceCoinW13, carPriceCoinW13, 1500) \
  I(CarPriceCoinW14, carPriceCoinW14, 1600) \
  I(CarPriceCoinW23, carPriceCoinW23, 1700) \
  I(CarPriceCoinW24, carPriceCoinW24, 1800) \
  I(CarPriceCashB11, carPriceCashB11, 200000) \
  I(CarPriceCashB12, carPriceCashB12, 210000) \
  I(CarPriceCashB21, carPriceCashB21, 220000) \
  I(CarPriceCashB22, carPriceCashB22, 230000) \
  I(CarPriceCoinB13, carPriceCoinB13, 2000) \
  I(CarPriceCoinB14, carPriceCoinB14, 2100) \
  I(CarPriceCoinB23, carPriceCoinB23, 2200) \
  I(CarPriceCoinB24, carPriceCoinB24, 2300) \
  I(CarPriceCashV11, carPriceCashV11, 250000) \
  I(CarPriceCashV12, carPriceCashV12, 300000) \
  I(CarPriceCashV21, carPriceCashV21, 350000) \
  I(CarPriceCashV22, carPriceCashV22, 400000) \
  I(CarPriceCoinV13, carPriceCoinV13, 2500) \
  I(CarPriceCoinV14, carPriceCoinV14, 3000) \
  I(CarPriceCoinV23, carPriceCoinV23, 3500) \
  I(CarPriceCoinV24, carPriceCoinV24, 4000) \
  I(CarPriceCashM11, carPriceCashM11, 450000) \
  I(CarPriceCashM12, carPriceCashM12, 500000) \
  I(CarPriceCashM21, carPriceCashM21, 550000) \
  I(CarPriceCashM22, carPriceCashM22, 600000) \
  I(CarPriceCoinM13, carPriceCoinM13, 4500) \
  I(CarPriceCoinM14, carPriceCoinM14, 5000) \
  I(CarPriceCoinM23, carPriceCoinM23, 5500) \
  I(CarPriceCoinM24, carPriceCoinM24, 6000) \
  I(CarPriceCashS11, carPriceCashS11, 700000) \
  I(CarPriceCashS12, carPriceCashS12, 750000) \
  I(CarPriceCashS21, carPriceCashS21, 800000) \
  I(CarPriceCashS22, carPriceCashS22, 850000) \
  I(CarPriceCoinS13, carPriceCoinS13, 7000) \
  I(CarPriceCoinS14, carPriceCoinS14, 7500) \
  I(CarPriceCoinS23, carPriceCoinS23, 8000) \
  I(CarPriceCoinS24, carPriceCoinS24, 8500) \
  I(CarPriceCashH11, carPriceCashH11, 1000000) \
  I(CarPriceCashH12, carPriceCashH12, 1100000) \
  I(CarPriceCashH21, carPriceCashH21, 1200000) \
  I(CarPriceCashH22, carPriceCashH22, 1300000) \
  I(CarPriceCoinH13, carPriceCoinH13, 10000) \
  I(CarPriceCoinH14, carPriceCoinH14, 11000) \
  I(CarPriceCoinH15, carPriceCoinH15, 12000) \
  I(CarPriceCoinH23, carPriceCoinH23, 13000) \
  I(CarPriceCoinH24, carPriceCoinH24, 14000) \
  I(CarPriceCoinH25, carPriceCoinH25, 15000) \
  I(PropertyPriceCashA1, propertyPriceCashA1, 51000) \
  I(PropertyPriceCashA2, propertyPriceCashA2, 56000) \
  I(PropertyPriceCashA3, propertyPriceCashA3, 62000) \
  I(PropertyPriceCashB1, propertyPriceCashB1, 110000) \
  I(PropertyPriceCashB2, propertyPriceCashB2, 160000) \
  I(PropertyPriceCashB3, propertyPriceCashB3, 220000) \
  I(PropertyPriceCashC1, propertyPriceCashC1, 420000) \
  I(PropertyPriceCashC2, propertyPriceCashC2, 470000) \
  I(PropertyPriceCashC3, propertyPriceCashC3, 510000) \
  I(PropertyPriceCashD1, propertyPriceCashD1, 1015000) \
  I(PropertyPriceCashD2, propertyPriceCashD2, 1053000) \
  I(PropertyPriceCashD3, propertyPriceCashD3, 1150000) \
  I(PropertyPriceCoinE1, propertyPriceCoinE1, 1500) \
  I(PropertyPriceCoinE2, propertyPriceCoinE2, 2000) \
  I(PropertyPriceCoinE3, propertyPriceCoinE3, 2500) \
  I(PropertyPriceCoinF1, propertyPriceCoinF1, 6500) \
  I(PropertyPriceCoinF2, propertyPriceCoinF2, 7000) \
  I(PropertyPriceCoinF3, propertyPriceCoinF3, 7500) \
  I(PropertyPriceCoinG1, propertyPriceCoinG1, 11500) \
  I(PropertyPriceCoinG2, propertyPriceCoinG2, 12000) \
  I(PropertyPriceCoinG3, propertyPriceCoinG3, 12500) \
  I(CharacterPriceCoinT1, characterPriceCoinT1, 200) \
  I(CharacterPriceCoinT2, characterPriceCoinT2, 400) \
  I(CharacterPriceCoinT3, characterPriceCoinT3, 600) \
  I(CharacterPriceCoinT4, characterPriceCoinT4, 800) \
  I(CharacterPriceCoinT5, characterPriceCoinT5, 1000)
// clang-format on

enum class TuningKind : uint8_t { Integer = 0, Real = 1, Flag = 2 };

// Declared ahead because TuningKey holds pointers to members of this class, while the class in
// turn names TuningKey in the result of Keys(). A pointer to member can be declared while its
// class is still incomplete.
class EconomyTuning;

// One remote key of the economy and the tuning value it feeds (exactly one member is set).
struct TuningKey {
  // A view, not an owned string. The rows made by Keys() point at string literals, which live as
  // long as the program, so the view can be kept. Code that needs a std::string has to build one,
  // as EconomyRemoteSettings::Defaults does for its map key.
  std::string_view key;
  // Tells which of the three pointers below may be used, and must agree with the one that is set.
  // The row for fuelCost has kind Integer, integer pointing at fuelCost, and null in real and
  // flag; applying a null member pointer is undefined behaviour. A new kind also needs a case in
  // both switches of EconomyRemoteSettings.
  TuningKind kind;
  // Names a member and not an address, so it needs an object to act on, as in tuning.*key.integer;
  // one constant table therefore serves every EconomyTuning object. The fields are private, but
  // Keys() is a member and may take these pointers, and whoever holds a row can then write the
  // field of a non-const object without a setter. The not-below-zero rule is therefore kept by
  // ApplyTuning, not by the class.
  int32_t EconomyTuning::*integer = nullptr;
  // The field is a 32-bit float although the remote side deals in doubles. Widening a float to
  // double is exact, so a default such as 0.0015f that comes back as the same double narrows to
  // the very same float.
  float EconomyTuning::*real = nullptr;
  // Set for the F entries, of which the list has one, overrideVehiclePhysics. A flag has no
  // invalid value, so ApplyTuning stores it without the check that the other two kinds go through.
  bool EconomyTuning::*flag = nullptr;
};

// The economy's tuning values with their built-in defaults. Only the remote configuration writes
// them, through the members of Keys().
class EconomyTuning {
 public:
#define ECONOMY_GETTER(Getter, field, value) \
  auto Getter() const { return field; }
// Hands its arguments on to ECONOMY_GETTER. Macros are expanded where they are used, so both have
// to stay defined until the list below has been expanded, and are removed only after it.
#define ECONOMY_GETTER_IRF(Getter, field, value) ECONOMY_GETTER(Getter, field, value)
  // One macro fills all four slots, since a getter looks the same for each kind. The L entry is
  // included, so PropertyBaseLevelF() exists although no remote key feeds it. A getter returns a
  // copy of the field as it is at that moment: a value kept from an earlier call does not follow a
  // later ApplyTuning.
  ECONOMY_TUNING_VALUES(ECONOMY_GETTER_IRF, ECONOMY_GETTER_IRF, ECONOMY_GETTER_IRF, ECONOMY_GETTER_IRF)
#undef ECONOMY_GETTER_IRF
#undef ECONOMY_GETTER

  static constexpr size_t kRemoteKeyCount = 196;
  // The remote keys in registration order; every value but propertyBaseLevelF has one.
  static std::span<const TuningKey> Keys();

 private:
// The default from the list becomes the member initializer, so a new object is usable before any
// remote value has arrived: onStartCash begins at 20000. The same number is what Defaults
// registers as long as the field is unchanged. An amount must fit in a signed 32-bit integer, at
// most 2147483647.
#define ECONOMY_INT_FIELD(Getter, field, value) int32_t field = value;
// Defaults in R entries carry the f suffix, so they are float literals and the initializer
// converts nothing.
#define ECONOMY_REAL_FIELD(Getter, field, value) float field = value;
// The third argument has to be a bool literal, as in the entry for overrideVehiclePhysics, which
// starts as false.
#define ECONOMY_FLAG_FIELD(Getter, field, value) bool field = value;
  // Here the L slot gets the integer field macro, where Keys() gives it an empty one. So
  // propertyBaseLevelF is a plain int32_t that starts at 50 and that ApplyTuning never touches.
  // Adding one line to the list adds the field and its getter together, and for I, R and F also a
  // remote key; kRemoteKeyCount must then go up by one, or the assertion in Keys() fails.
  ECONOMY_TUNING_VALUES(ECONOMY_INT_FIELD, ECONOMY_REAL_FIELD, ECONOMY_FLAG_FIELD, ECONOMY_INT_FIELD)
#undef ECONOMY_INT_FIELD
#undef ECONOMY_REAL_FIELD
#undef ECONOMY_FLAG_FIELD
};

}  // namespace GameAssets::Scripts::Economy
