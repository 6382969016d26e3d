/*
 * Gives the game's records scoped enums with fixed int32_t values, and pairs every enumerator with
 * a text of the same spelling through Engine::EnumNames. The enums come first, inside their own
 * namespace. That namespace is closed before the tables, because a template of Engine cannot be
 * specialized from inside an unrelated namespace. Adding or renaming an enumerator therefore takes
 * two edits, one in the enum and one in its table, and nothing here makes the compiler compare
 * them. There is no state and no order of calls to keep.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// The currencies, clubs, car classes and price tiers of the game's records. Prices behind the
// tiers belong to the economy.
namespace GameAssets::Scripts::Data {

// None takes 0, so a value-initialized CurrencyType names no currency, and a switch over it has
// three cases to handle, not two.
enum class CurrencyType : int32_t {
  None = 0,
  Cash = 1,
  Coin = 2,
};

// There are no Cash tiers here. After Free the number is the Coin tier itself, so CoinT4 is 4. A
// bare number does not identify a tier across the enums: 4 is CashT4 in PartPriceTier and CashB1
// in PropertyPriceTier.
enum class AvatarPriceTier : int32_t {
  Free = 0,
  CoinT1 = 1,
  CoinT2 = 2,
  CoinT3 = 3,
  CoinT4 = 4,
  CoinT5 = 5,
};

// Two runs of nine tiers share one number line after Free. CashTn is n and CoinTn is 9 + n, so
// CashT7 is 7 and CoinT7 is 16.
enum class PartPriceTier : int32_t {
  Free = 0,
  CashT1 = 1,
  CashT2 = 2,
  CashT3 = 3,
  CashT4 = 4,
  CashT5 = 5,
  CashT6 = 6,
  CashT7 = 7,
  CashT8 = 8,
  CashT9 = 9,
  // This is the first Coin value: 1 to 9 are Cash, 10 to 18 are Coin. A tenth Cash tier could not
  // take the number 10 without clashing with this one, and adding it after 18 would end the clean
  // split between the two currencies.
  CoinT1 = 10,
  CoinT2 = 11,
  CoinT3 = 12,
  CoinT4 = 13,
  CoinT5 = 14,
  CoinT6 = 15,
  CoinT7 = 16,
  CoinT8 = 17,
  CoinT9 = 18,
};

// Cash is the only currency here and the number equals the tier, so CashT13 is 13. Casting to or
// from PartPriceTier would change the currency for 10 to 18, since 13 is CoinT4 there.
enum class EventPriceTier : int32_t {
  Free = 0,
  CashT1 = 1,
  CashT2 = 2,
  CashT3 = 3,
  CashT4 = 4,
  CashT5 = 5,
  CashT6 = 6,
  CashT7 = 7,
  CashT8 = 8,
  CashT9 = 9,
  CashT10 = 10,
  CashT11 = 11,
  CashT12 = 12,
  CashT13 = 13,
  CashT14 = 14,
  CashT15 = 15,
  CashT16 = 16,
  CashT17 = 17,
  CashT18 = 18,
  CashT19 = 19,
  CashT20 = 20,
};

// Counting starts at 0 without a Free entry, so EnergyTn is n - 1 and EnergyT2 is 1. A
// value-initialized field is therefore a real tier, while in the other price enums 0 is Free.
enum class EnergyPriceTier : int32_t {
  EnergyT1 = 0,
  EnergyT2 = 1,
};

// Seven letter groups of three tiers follow Free. With A as group 0, the value is 3 * group +
// digit: CashC2 is 3 * 2 + 2 = 8, and CoinF1 is 3 * 5 + 1 = 16. A fourth tier in one group would
// break this for the groups after it.
enum class PropertyPriceTier : int32_t {
  Free = 0,
  CashA1 = 1,
  CashA2 = 2,
  CashA3 = 3,
  CashB1 = 4,
  CashB2 = 5,
  CashB3 = 6,
  CashC1 = 7,
  CashC2 = 8,
  CashC3 = 9,
  CashD1 = 10,
  CashD2 = 11,
  CashD3 = 12,
  // Coin starts here and runs to the end: groups A to D are Cash, 1 to 12, and groups E to G are
  // Coin, 13 to 21.
  CoinE1 = 13,
  CoinE2 = 14,
  CoinE3 = 15,
  CoinF1 = 16,
  CoinF2 = 17,
  CoinF3 = 18,
  CoinG1 = 19,
  CoinG2 = 20,
  CoinG3 = 21,
};

// The letters match those of PropertyPriceTier, and for a tier other than Free the numbers do too:
// (tier - 1) / 3 + 1 gives the class of the same letter. CashC2 is 8, and 7 / 3 + 1 = 3 is ClassC.
// Free needs its own case, because integer division turns it into 1, ClassA, and not into None.
enum class PropertyClassType : int32_t {
  None = 0,
  ClassA = 1,
  ClassB = 2,
  ClassC = 3,
  ClassD = 4,
  ClassE = 5,
  ClassF = 6,
  ClassG = 7,
};

// No entry stands for no club: 0 is GearUp, so a value-initialized field already names a club. The
// order matters beyond this enum, because the letter groups of VehiclePriceTier follow the
// initials of these names in the same sequence.
enum class RacingClubType : int32_t {
  GearUp = 0,
  Prime = 1,
  RePower = 2,
  Wanderlust = 3,
  Blaze = 4,
  Vintage = 5,
  Millennium = 6,
  Sprint = 7,
  HyperDrive = 8,
};

// The value is one below the digit in the name, and 0 is C1, so an unset field cannot be told from
// C1.
enum class VehicleSubClassType : int32_t {
  C1 = 0,
  C2 = 1,
};

// Fwd is 0 and thus what a value-initialized field holds; there is no entry for an unknown drive
// type.
enum class VehicleDriveType : int32_t {
  Fwd = 0,
  Rwd = 1,
  Awd = 2,
};

// PetrolEngine is 0, so a record that must be electric has to say so explicitly.
enum class VehicleFuelType : int32_t {
  PetrolEngine = 0,
  ElectricEngine = 1,
};

// Free is followed by nine letter groups, G P R W B V M S H, in the order of the initials in
// RacingClubType. The first eight groups have eight tiers each, so a group starts at 8 * club + 1:
// R is club 2 and starts at 17. Inside a group the order is 11, 12, 21, 22 in Cash, then 13, 14,
// 23, 24 in Coin. CoinB24 is the eighth tier of club 4, so 8 * 4 + 8 = 40.
enum class VehiclePriceTier : int32_t {
  Free = 0,
  CashG11 = 1,
  CashG12 = 2,
  CashG21 = 3,
  CashG22 = 4,
  // Coin takes the second half of each group, so the currencies alternate along the number line. A
  // single comparison cannot separate Cash from Coin here, as it can in PartPriceTier and
  // PropertyPriceTier. By name, a last digit of 1 or 2 is Cash and 3 or more is Coin.
  CoinG13 = 5,
  CoinG14 = 6,
  CoinG23 = 7,
  CoinG24 = 8,
  // The pattern repeats from here with the next letter, eight higher: CashG11 is 1 and CashP11 is
  // 9.
  CashP11 = 9,
  CashP12 = 10,
  CashP21 = 11,
  CashP22 = 12,
  CoinP13 = 13,
  CoinP14 = 14,
  CoinP23 = 15,
  CoinP24 = 16,
  CashR11 = 17,
  CashR12 = 18,
  CashR21 = 19,
  CashR22 = 20,
  CoinR13 = 21,
  CoinR14 = 22,
  CoinR23 = 23,
  CoinR24 = 24,
  CashW11 = 25,
  CashW12 = 26,
  CashW21 = 27,
  CashW22 = 28,
  CoinW13 = 29,
  CoinW14 = 30,
  CoinW23 = 31,
  CoinW24 = 32,
  CashB11 = 33,
  CashB12 = 34,
  CashB21 = 35,
  CashB22 = 36,
  CoinB13 = 37,
  CoinB14 = 38,
  CoinB23 = 39,
  CoinB24 = 40,
  CashV11 = 41,
  CashV12 = 42,
  CashV21 = 43,
  CashV22 = 44,
  CoinV13 = 45,
  CoinV14 = 46,
  CoinV23 = 47,
  CoinV24 = 48,
  CashM11 = 49,
  CashM12 = 50,
  CashM21 = 51,
  CashM22 = 52,
  CoinM13 = 53,
  CoinM14 = 54,
  CoinM23 = 55,
  CoinM24 = 56,
  CashS11 = 57,
  CashS12 = 58,
  CashS21 = 59,
  CashS22 = 60,
  CoinS13 = 61,
  CoinS14 = 62,
  CoinS23 = 63,
  CoinS24 = 64,
  // The last group still starts where the formula says, at 8 * 8 + 1 = 65, but it holds ten tiers
  // and not eight. Being last, its extra length moves no other group.
  CashH11 = 65,
  CashH12 = 66,
  CashH21 = 67,
  CashH22 = 68,
  CoinH13 = 69,
  CoinH14 = 70,
  // The extra tier 15 pushes the following ones up by one: CoinH23 is 72, where the pattern of the
  // other groups would give 71. Arithmetic on the position inside a group has to treat H
  // separately. For the same reason (tier - 1) / 8 gives 9, which is no club, for CoinH24 and
  // CoinH25.
  CoinH15 = 71,
  CoinH23 = 72,
  CoinH24 = 73,
  CoinH25 = 74,
};

}  // namespace GameAssets::Scripts::Data

// Like the tables below, this is a full specialization, which must be declared before any use that
// would instantiate the template for the same enum. Keeping it in the header beside the enum makes
// sure that whoever includes the one also sees the other.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::CurrencyType> {
  // A static constexpr member is implicitly inline since C++17, so many source files can include
  // this definition. The array takes its length from the rows, so a new row needs no count to be
  // updated.
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::CurrencyType> items[] = {
      {GameAssets::Scripts::Data::CurrencyType::None, "None"},
      {GameAssets::Scripts::Data::CurrencyType::Cash, "Cash"},
      {GameAssets::Scripts::Data::CurrencyType::Coin, "Coin"},
  };
};

// Each row carries its own value, so a reader need not rely on position, although the rows also
// run in numeric order without gaps: items[3] is CoinT3.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::AvatarPriceTier> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::AvatarPriceTier> items[] = {
      {GameAssets::Scripts::Data::AvatarPriceTier::Free, "Free"},
      {GameAssets::Scripts::Data::AvatarPriceTier::CoinT1, "CoinT1"},
      {GameAssets::Scripts::Data::AvatarPriceTier::CoinT2, "CoinT2"},
      {GameAssets::Scripts::Data::AvatarPriceTier::CoinT3, "CoinT3"},
      {GameAssets::Scripts::Data::AvatarPriceTier::CoinT4, "CoinT4"},
      {GameAssets::Scripts::Data::AvatarPriceTier::CoinT5, "CoinT5"},
  };
};

// The texts are unique only within one enum. CoinT1 stands for 10 here and for 1 in the avatar
// table, so the enum type must be known before a text is turned into a value.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::PartPriceTier> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::PartPriceTier> items[] = {
      {GameAssets::Scripts::Data::PartPriceTier::Free, "Free"},
      {GameAssets::Scripts::Data::PartPriceTier::CashT1, "CashT1"},
      {GameAssets::Scripts::Data::PartPriceTier::CashT2, "CashT2"},
      {GameAssets::Scripts::Data::PartPriceTier::CashT3, "CashT3"},
      {GameAssets::Scripts::Data::PartPriceTier::CashT4, "CashT4"},
      {GameAssets::Scripts::Data::PartPriceTier::CashT5, "CashT5"},
      {GameAssets::Scripts::Data::PartPriceTier::CashT6, "CashT6"},
      {GameAssets::Scripts::Data::PartPriceTier::CashT7, "CashT7"},
      {GameAssets::Scripts::Data::PartPriceTier::CashT8, "CashT8"},
      {GameAssets::Scripts::Data::PartPriceTier::CashT9, "CashT9"},
      {GameAssets::Scripts::Data::PartPriceTier::CoinT1, "CoinT1"},
      {GameAssets::Scripts::Data::PartPriceTier::CoinT2, "CoinT2"},
      {GameAssets::Scripts::Data::PartPriceTier::CoinT3, "CoinT3"},
      {GameAssets::Scripts::Data::PartPriceTier::CoinT4, "CoinT4"},
      {GameAssets::Scripts::Data::PartPriceTier::CoinT5, "CoinT5"},
      {GameAssets::Scripts::Data::PartPriceTier::CoinT6, "CoinT6"},
      {GameAssets::Scripts::Data::PartPriceTier::CoinT7, "CoinT7"},
      {GameAssets::Scripts::Data::PartPriceTier::CoinT8, "CoinT8"},
      {GameAssets::Scripts::Data::PartPriceTier::CoinT9, "CoinT9"},
  };
};

// Names have to be compared whole: CashT1 is also the beginning of CashT10 to CashT19, so a prefix
// match would pick the wrong tier.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::EventPriceTier> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::EventPriceTier> items[] = {
      {GameAssets::Scripts::Data::EventPriceTier::Free, "Free"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT1, "CashT1"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT2, "CashT2"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT3, "CashT3"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT4, "CashT4"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT5, "CashT5"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT6, "CashT6"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT7, "CashT7"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT8, "CashT8"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT9, "CashT9"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT10, "CashT10"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT11, "CashT11"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT12, "CashT12"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT13, "CashT13"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT14, "CashT14"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT15, "CashT15"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT16, "CashT16"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT17, "CashT17"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT18, "CashT18"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT19, "CashT19"},
      {GameAssets::Scripts::Data::EventPriceTier::CashT20, "CashT20"},
  };
};

// The digit in the text is one above the value, EnergyT1 being 0, so the number cannot be read out
// of the name.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::EnergyPriceTier> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::EnergyPriceTier> items[] = {
      {GameAssets::Scripts::Data::EnergyPriceTier::EnergyT1, "EnergyT1"},
      {GameAssets::Scripts::Data::EnergyPriceTier::EnergyT2, "EnergyT2"},
  };
};

// The currency word is part of the text, so a group that changed from Cash to Coin would need new
// names here as well as in the enum.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::PropertyPriceTier> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::PropertyPriceTier> items[] = {
      {GameAssets::Scripts::Data::PropertyPriceTier::Free, "Free"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashA1, "CashA1"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashA2, "CashA2"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashA3, "CashA3"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashB1, "CashB1"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashB2, "CashB2"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashB3, "CashB3"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashC1, "CashC1"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashC2, "CashC2"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashC3, "CashC3"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashD1, "CashD1"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashD2, "CashD2"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CashD3, "CashD3"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CoinE1, "CoinE1"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CoinE2, "CoinE2"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CoinE3, "CoinE3"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CoinF1, "CoinF1"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CoinF2, "CoinF2"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CoinF3, "CoinF3"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CoinG1, "CoinG1"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CoinG2, "CoinG2"},
      {GameAssets::Scripts::Data::PropertyPriceTier::CoinG3, "CoinG3"},
  };
};

// The text None also occurs in the CurrencyType table, another case where the text alone does not
// tell the type.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::PropertyClassType> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::PropertyClassType> items[] = {
      {GameAssets::Scripts::Data::PropertyClassType::None, "None"},
      {GameAssets::Scripts::Data::PropertyClassType::ClassA, "ClassA"},
      {GameAssets::Scripts::Data::PropertyClassType::ClassB, "ClassB"},
      {GameAssets::Scripts::Data::PropertyClassType::ClassC, "ClassC"},
      {GameAssets::Scripts::Data::PropertyClassType::ClassD, "ClassD"},
      {GameAssets::Scripts::Data::PropertyClassType::ClassE, "ClassE"},
      {GameAssets::Scripts::Data::PropertyClassType::ClassF, "ClassF"},
      {GameAssets::Scripts::Data::PropertyClassType::ClassG, "ClassG"},
  };
};

// These are identifiers with inner capitals, as in RePower and HyperDrive, and not spaced display
// names.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::RacingClubType> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::RacingClubType> items[] = {
      {GameAssets::Scripts::Data::RacingClubType::GearUp, "GearUp"},
      {GameAssets::Scripts::Data::RacingClubType::Prime, "Prime"},
      {GameAssets::Scripts::Data::RacingClubType::RePower, "RePower"},
      {GameAssets::Scripts::Data::RacingClubType::Wanderlust, "Wanderlust"},
      {GameAssets::Scripts::Data::RacingClubType::Blaze, "Blaze"},
      {GameAssets::Scripts::Data::RacingClubType::Vintage, "Vintage"},
      {GameAssets::Scripts::Data::RacingClubType::Millennium, "Millennium"},
      {GameAssets::Scripts::Data::RacingClubType::Sprint, "Sprint"},
      {GameAssets::Scripts::Data::RacingClubType::HyperDrive, "HyperDrive"},
  };
};

// Text and value differ by one here too: C2 is paired with 1.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::VehicleSubClassType> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::VehicleSubClassType> items[] = {
      {GameAssets::Scripts::Data::VehicleSubClassType::C1, "C1"},
      {GameAssets::Scripts::Data::VehicleSubClassType::C2, "C2"},
  };
};

// The table covers all three drive types, with Fwd first as value 0.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::VehicleDriveType> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::VehicleDriveType> items[] = {
      {GameAssets::Scripts::Data::VehicleDriveType::Fwd, "Fwd"},
      {GameAssets::Scripts::Data::VehicleDriveType::Rwd, "Rwd"},
      {GameAssets::Scripts::Data::VehicleDriveType::Awd, "Awd"},
  };
};

// Both texts keep the Engine suffix of the enumerators; a shorter form such as Petrol would not
// equal either of them.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::VehicleFuelType> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::VehicleFuelType> items[] = {
      {GameAssets::Scripts::Data::VehicleFuelType::PetrolEngine, "PetrolEngine"},
      {GameAssets::Scripts::Data::VehicleFuelType::ElectricEngine, "ElectricEngine"},
  };
};

// There are 75 rows, for values 0 to 74. A forgotten row would still compile, so after adding a
// tier compare the last value plus one with the number of rows.
template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::VehiclePriceTier> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::VehiclePriceTier> items[] = {
      {GameAssets::Scripts::Data::VehiclePriceTier::Free, "Free"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashG11, "CashG11"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashG12, "CashG12"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashG21, "CashG21"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashG22, "CashG22"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinG13, "CoinG13"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinG14, "CoinG14"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinG23, "CoinG23"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinG24, "CoinG24"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashP11, "CashP11"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashP12, "CashP12"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashP21, "CashP21"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashP22, "CashP22"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinP13, "CoinP13"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinP14, "CoinP14"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinP23, "CoinP23"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinP24, "CoinP24"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashR11, "CashR11"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashR12, "CashR12"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashR21, "CashR21"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashR22, "CashR22"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinR13, "CoinR13"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinR14, "CoinR14"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinR23, "CoinR23"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinR24, "CoinR24"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashW11, "CashW11"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashW12, "CashW12"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashW21, "CashW21"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashW22, "CashW22"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinW13, "CoinW13"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinW14, "CoinW14"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinW23, "CoinW23"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinW24, "CoinW24"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashB11, "CashB11"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashB12, "CashB12"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashB21, "CashB21"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashB22, "CashB22"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinB13, "CoinB13"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinB14, "CoinB14"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinB23, "CoinB23"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinB24, "CoinB24"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashV11, "CashV11"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashV12, "CashV12"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashV21, "CashV21"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashV22, "CashV22"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinV13, "CoinV13"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinV14, "CoinV14"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinV23, "CoinV23"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinV24, "CoinV24"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashM11, "CashM11"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashM12, "CashM12"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashM21, "CashM21"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashM22, "CashM22"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinM13, "CoinM13"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinM14, "CoinM14"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinM23, "CoinM23"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinM24, "CoinM24"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashS11, "CashS11"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashS12, "CashS12"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashS21, "CashS21"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashS22, "CashS22"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinS13, "CoinS13"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinS14, "CoinS14"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinS23, "CoinS23"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinS24, "CoinS24"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashH11, "CashH11"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashH12, "CashH12"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashH21, "CashH21"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CashH22, "CashH22"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinH13, "CoinH13"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinH14, "CoinH14"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinH15, "CoinH15"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinH23, "CoinH23"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinH24, "CoinH24"},
      {GameAssets::Scripts::Data::VehiclePriceTier::CoinH25, "CoinH25"},
  };
};
