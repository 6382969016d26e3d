/*
 * Defines the enums that the driving records use for currencies, price tiers, clubs and vehicle
 * traits. Each enum starts as a macro list of names and numbers, which is expanded once into
 * enumerators and once more, after the namespace closes, into a name table. Because both come from
 * the same list, a name and its number can't drift apart. The list macros are undefined after
 * their second use, since macros ignore namespaces and would otherwise reach every file that
 * includes this one.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// The currencies, clubs, car classes and price tiers of the game's records. Prices behind the
// tiers belong to the economy.
namespace GameAssets::Scripts::Data {

// Zero means no currency, so a value-initialised field names neither Cash nor Coin.
// ReferenceManager switches on these values, and a currency added here needs a case there or its
// icon lookup throws.
#define CURRENCY_TYPE_VALUES(X) X(None, 0) X(Cash, 1) X(Coin, 2)
// With int32_t as the fixed underlying type, a cast from any 32-bit number is well defined even
// when no enumerator has that number. Code that switches on such a value therefore has to cope
// with unlisted numbers.
enum class CurrencyType : int32_t { CURRENCY_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// Avatars have coin tiers only, so the number equals the tier: CoinT3 is 3. The same name has
// another number in the part tiers, where CoinT3 is 12.
#define AVATAR_PRICE_TIER_VALUES(X) \
  X(Free, 0)                        \
  X(CoinT1, 1)                      \
  X(CoinT2, 2)                      \
  X(CoinT3, 3)                      \
  X(CoinT4, 4)                      \
  X(CoinT5, 5)
enum class AvatarPriceTier : int32_t { AVATAR_PRICE_TIER_VALUES(ENGINE_ENUM_VALUE) };

// Cash tiers take 1 to 9 and coin tiers follow, so a coin tier's number is 9 plus its tier: CoinT4
// is 9 + 4 = 13. A tenth cash tier placed in sequence would shift the coin numbers, and any number
// kept from before would then mean another tier.
#define PART_PRICE_TIER_VALUES(X) \
  X(Free, 0)                      \
  X(CashT1, 1)                    \
  X(CashT2, 2)                    \
  X(CashT3, 3)                    \
  X(CashT4, 4)                    \
  X(CashT5, 5)                    \
  X(CashT6, 6)                    \
  X(CashT7, 7)                    \
  X(CashT8, 8)                    \
  X(CashT9, 9)                    \
  X(CoinT1, 10)                   \
  X(CoinT2, 11)                   \
  X(CoinT3, 12)                   \
  X(CoinT4, 13)                   \
  X(CoinT5, 14)                   \
  X(CoinT6, 15)                   \
  X(CoinT7, 16)                   \
  X(CoinT8, 17)                   \
  X(CoinT9, 18)
// Convert between the tier enums by name, not by casting: 1 is CashT1 here but CoinT1 among the
// avatar tiers.
enum class PartPriceTier : int32_t { PART_PRICE_TIER_VALUES(ENGINE_ENUM_VALUE) };

// Cash tiers only, with the number equal to the tier, so CashT12 is 12. The currency is still a
// separate field in EventData.
#define EVENT_PRICE_TIER_VALUES(X) \
  X(Free, 0)                       \
  X(CashT1, 1)                     \
  X(CashT2, 2)                     \
  X(CashT3, 3)                     \
  X(CashT4, 4)                     \
  X(CashT5, 5)                     \
  X(CashT6, 6)                     \
  X(CashT7, 7)                     \
  X(CashT8, 8)                     \
  X(CashT9, 9)                     \
  X(CashT10, 10)                   \
  X(CashT11, 11)                   \
  X(CashT12, 12)                   \
  X(CashT13, 13)                   \
  X(CashT14, 14)                   \
  X(CashT15, 15)                   \
  X(CashT16, 16)                   \
  X(CashT17, 17)                   \
  X(CashT18, 18)                   \
  X(CashT19, 19)                   \
  X(CashT20, 20)
enum class EventPriceTier : int32_t { EVENT_PRICE_TIER_VALUES(ENGINE_ENUM_VALUE) };

// Positions count from zero, so Position1St is 0 and Position3Rd is 2. A zeroed field therefore
// reads as first place, not as unplaced.
#define EVENT_POSITION_TYPE_VALUES(X) X(Position1St, 0) X(Position2Nd, 1) X(Position3Rd, 2) X(RunnerUp, 3)
enum class EventPositionType : int32_t { EVENT_POSITION_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// The store's offers.
#define STORE_ITEM_TYPE_VALUES(X) X(None, 0) X(CashForAds, 1)
enum class StoreItemType : int32_t { STORE_ITEM_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// There is no free or empty entry, and the number is one below the tier: EnergyT2 is 1.
#define ENERGY_PRICE_TIER_VALUES(X) X(EnergyT1, 0) X(EnergyT2, 1)
enum class EnergyPriceTier : int32_t { ENERGY_PRICE_TIER_VALUES(ENGINE_ENUM_VALUE) };

// Every letter has three steps, so the number is 3 times the letter's index from A = 0, plus the
// step: CashC2 is 3 * 2 + 2 = 8 and CoinF3 is 3 * 5 + 3 = 18. Letters A to D are cash and E to G
// are coin.
#define PROPERTY_PRICE_TIER_VALUES(X) \
  X(Free, 0)                          \
  X(CashA1, 1)                        \
  X(CashA2, 2)                        \
  X(CashA3, 3)                        \
  X(CashB1, 4)                        \
  X(CashB2, 5)                        \
  X(CashB3, 6)                        \
  X(CashC1, 7)                        \
  X(CashC2, 8)                        \
  X(CashC3, 9)                        \
  X(CashD1, 10)                       \
  X(CashD2, 11)                       \
  X(CashD3, 12)                       \
  X(CoinE1, 13)                       \
  X(CoinE2, 14)                       \
  X(CoinE3, 15)                       \
  X(CoinF1, 16)                       \
  X(CoinF2, 17)                       \
  X(CoinF3, 18)                       \
  X(CoinG1, 19)                       \
  X(CoinG2, 20)                       \
  X(CoinG3, 21)
enum class PropertyPriceTier : int32_t { PROPERTY_PRICE_TIER_VALUES(ENGINE_ENUM_VALUE) };

// Classes count from 1 because 0 is None, so a class is one above the zero-based letter index used
// in the price tier numbers: ClassF is 6, while F has index 5 there. No code here ties a
// property's class to its price tier.
#define PROPERTY_CLASS_TYPE_VALUES(X) \
  X(None, 0)                          \
  X(ClassA, 1)                        \
  X(ClassB, 2)                        \
  X(ClassC, 3)                        \
  X(ClassD, 4)                        \
  X(ClassE, 5)                        \
  X(ClassF, 6)                        \
  X(ClassG, 7)
enum class PropertyClassType : int32_t { PROPERTY_CLASS_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// GearUp is 0 and there is no empty entry, so a zeroed field already names a club. A club added
// here also needs an icon case in ReferenceManager::RacingClubIcon. The initials run in the same
// order as the letters in the vehicle price tiers.
#define RACING_CLUB_TYPE_VALUES(X) \
  X(GearUp, 0)                     \
  X(Prime, 1)                      \
  X(RePower, 2)                    \
  X(Wanderlust, 3)                 \
  X(Blaze, 4)                      \
  X(Vintage, 5)                    \
  X(Millennium, 6)                 \
  X(Sprint, 7)                     \
  X(HyperDrive, 8)
enum class RacingClubType : int32_t { RACING_CLUB_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// The number is one below the digit in the name: C1 is 0 and C2 is 1.
#define VEHICLE_SUB_CLASS_TYPE_VALUES(X) X(C1, 0) X(C2, 1)
enum class VehicleSubClassType : int32_t { VEHICLE_SUB_CLASS_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// No entry stands for unknown; a zeroed field reads as Fwd.
#define VEHICLE_DRIVE_TYPE_VALUES(X) X(Fwd, 0) X(Rwd, 1) X(Awd, 2)
enum class VehicleDriveType : int32_t { VEHICLE_DRIVE_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// ReferenceManager::FuelTypeIcon handles exactly these two values, so a third needs a case there.
#define VEHICLE_FUEL_TYPE_VALUES(X) X(PetrolEngine, 0) X(ElectricEngine, 1)
enum class VehicleFuelType : int32_t { VEHICLE_FUEL_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// Letters follow in blocks of eight, in the order G, P, R, W, B, V, M, S, H. Inside a block the
// four cash tiers 11, 12, 21, 22 come before the coin tiers 13, 14, 23, 24, so CashB21 is 4 * 8 +
// 3 = 35. The H block has ten entries because of H15 and H25, which puts CoinH23 at 72 where the
// pattern of the other blocks would give 71. Look tiers up by name instead of computing them.
#define VEHICLE_PRICE_TIER_VALUES(X) \
  X(Free, 0)                         \
  X(CashG11, 1)                      \
  X(CashG12, 2)                      \
  X(CashG21, 3)                      \
  X(CashG22, 4)                      \
  X(CoinG13, 5)                      \
  X(CoinG14, 6)                      \
  X(CoinG23, 7)                      \
  X(CoinG24, 8)                      \
  X(CashP11, 9)                      \
  X(CashP12, 10)                     \
  X(CashP21, 11)                     \
  X(CashP22, 12)                     \
  X(CoinP13, 13)                     \
  X(CoinP14, 14)                     \
  X(CoinP23, 15)                     \
  X(CoinP24, 16)                     \
  X(CashR11, 17)                     \
  X(CashR12, 18)                     \
  X(CashR21, 19)                     \
  X(CashR22, 20)                     \
  X(CoinR13, 21)                     \
  X(CoinR14, 22)                     \
  X(CoinR23, 23)                     \
  X(CoinR24, 24)                     \
  X(CashW11, 25)                     \
  X(CashW12, 26)                     \
  X(CashW21, 27)                     \
  X(CashW22, 28)                     \
  X(CoinW13, 29)                     \
  X(CoinW14, 30)                     \
  X(CoinW23, 31)                     \
  X(CoinW24, 32)                     \
  X(CashB11, 33)                     \
  X(CashB12, 34)                     \
  X(CashB21, 35)                     \
  X(CashB22, 36)                     \
  X(CoinB13, 37)                     \
  X(CoinB14, 38)                     \
  X(CoinB23, 39)                     \
  X(CoinB24, 40)                     \
  X(CashV11, 41)                     \
  X(CashV12, 42)                     \
  X(CashV21, 43)                     \
  X(CashV22, 44)                     \
  X(CoinV13, 45)                     \
  X(CoinV14, 46)                     \
  X(CoinV23, 47)                     \
  X(CoinV24, 48)                     \
  X(CashM11, 49)                     \
  X(CashM12, 50)                     \
  X(CashM21, 51)                     \
  X(CashM22, 52)                     \
  X(CoinM13, 53)                     \
  X(CoinM14, 54)                     \
  X(CoinM23, 55)                     \
  X(CoinM24, 56)                     \
  X(CashS11, 57)                     \
  X(CashS12, 58)                     \
  X(CashS21, 59)                     \
  X(CashS22, 60)                     \
  X(CoinS13, 61)                     \
  X(CoinS14, 62)                     \
  X(CoinS23, 63)                     \
  X(CoinS24, 64)                     \
  X(CashH11, 65)                     \
  X(CashH12, 66)                     \
  X(CashH21, 67)                     \
  X(CashH22, 68)                     \
  X(CoinH13, 69)                     \
  X(CoinH14, 70)                     \
  X(CoinH15, 71)                     \
  X(CoinH23, 72)                     \
  X(CoinH24, 73)                     \
  X(CoinH25, 74)
// The number doesn't rank the digits in the names: CashG22 is 4 and CoinG13 is 5.
enum class VehiclePriceTier : int32_t { VEHICLE_PRICE_TIER_VALUES(ENGINE_ENUM_VALUE) };

}  // namespace GameAssets::Scripts::Data

// Stands outside the namespace, hence the fully qualified enum name. It has to come before the
// #undef, because it expands the list again.
ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::CurrencyType, CURRENCY_TYPE_VALUES);
#undef CURRENCY_TYPE_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::AvatarPriceTier, AVATAR_PRICE_TIER_VALUES);
#undef AVATAR_PRICE_TIER_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::PartPriceTier, PART_PRICE_TIER_VALUES);
#undef PART_PRICE_TIER_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::EventPriceTier, EVENT_PRICE_TIER_VALUES);
#undef EVENT_PRICE_TIER_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::EventPositionType, EVENT_POSITION_TYPE_VALUES);
#undef EVENT_POSITION_TYPE_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::StoreItemType, STORE_ITEM_TYPE_VALUES);
#undef STORE_ITEM_TYPE_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::EnergyPriceTier, ENERGY_PRICE_TIER_VALUES);
#undef ENERGY_PRICE_TIER_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::PropertyPriceTier, PROPERTY_PRICE_TIER_VALUES);
#undef PROPERTY_PRICE_TIER_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::PropertyClassType, PROPERTY_CLASS_TYPE_VALUES);
#undef PROPERTY_CLASS_TYPE_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::RacingClubType, RACING_CLUB_TYPE_VALUES);
#undef RACING_CLUB_TYPE_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::VehicleSubClassType, VEHICLE_SUB_CLASS_TYPE_VALUES);
#undef VEHICLE_SUB_CLASS_TYPE_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::VehicleDriveType, VEHICLE_DRIVE_TYPE_VALUES);
#undef VEHICLE_DRIVE_TYPE_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::VehicleFuelType, VEHICLE_FUEL_TYPE_VALUES);
#undef VEHICLE_FUEL_TYPE_VALUES

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::VehiclePriceTier, VEHICLE_PRICE_TIER_VALUES);
#undef VEHICLE_PRICE_TIER_VALUES
