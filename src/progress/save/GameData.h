#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "progress/save/ProfileValues.h"

namespace GameAssets::Scripts::Progress {

// What a setter of a stored value takes: the value, or a view of a text.
template <class T>
struct GameDataParam {
  using type = T;
};
template <>
struct GameDataParam<std::string> {
  using type = std::string_view;
};

// The one gateway to the preference store of the current world for settings, profile names and
// profile progress. It keeps nothing itself: every getter reads the store (the default when the
// key was never written) and every setter writes it at once; flushing is the store's.
//
// Keys take one of four forms, the item index in plain decimal:
//   global            literal                          "Measurement"
//   per profile       prefix + profile                 "PlayerBank_Cash_Racer"
//   per profile, item prefix + profile + "_" + index   "Vehicle_fuel_Racer_12"
//   per item, profile prefix + index + "_" + profile   "RaceUnlocked_200012_Racer"
// The profile name goes in as the player typed it. While `debug` is on each accessor first logs
// its line. The accessors, one getter and one setter per stored value, come from the lists of
// ProfileValues.h: GetHealthHelp() and SetHealthHelp(bool), GetAudioVolume(default),
// GetCash(profile) and SetCash(value, profile), GetVehicleFuel(carIndex, tank, profile) and
// SetVehicleFuel(carIndex, value, profile), GetRaceUnlocked(index, profile), and so on.
class GameData {
 public:
  // Nothing in the game turns it on.
  static inline bool debug = false;

#define ROADHAVEN_GAME_DATA_SETTING(Type, key, fallback, Name, loadLine, saveLine) \
  static Type Get##Name();                                                         \
  static void Set##Name(GameDataParam<Type>::type newValue);
#define ROADHAVEN_GAME_DATA_SETTING_GIVEN(Type, key, Name, loadLine, saveLine) \
  static Type Get##Name(Type defaultValue);                                    \
  static void Set##Name(GameDataParam<Type>::type newValue);
#define ROADHAVEN_GAME_DATA_RECORD(Records, Type, prefix, member, fallback, Name, HolderName, TraceName) \
  static Type Get##Name(int32_t index, std::string_view profile);                                        \
  static void Set##Name(int32_t index, Type newValue, std::string_view profile);
#define ROADHAVEN_GAME_DATA_RECORD_GIVEN(Records, Type, prefix, member, loadDefault, Name, HolderName, TraceName) \
  static Type Get##Name(int32_t index, Type defaultValue, std::string_view profile);                              \
  static void Set##Name(int32_t index, Type newValue, std::string_view profile);
#define ROADHAVEN_GAME_DATA_WALLET(Type, prefix, member, fallback, Name, HolderName, TraceName) \
  static Type Get##Name(std::string_view profile);                                              \
  static void Set##Name(Type newValue, std::string_view profile);
#define ROADHAVEN_GAME_DATA_WALLET_GIVEN(Type, prefix, member, loadDefault, Name, HolderName, TraceName) \
  static Type Get##Name(Type defaultValue, std::string_view profile);                                    \
  static void Set##Name(Type newValue, std::string_view profile);

  ROADHAVEN_PROFILE_SETTINGS(ROADHAVEN_GAME_DATA_SETTING, ROADHAVEN_GAME_DATA_SETTING_GIVEN)
  ROADHAVEN_PROFILE_RECORD_VALUES(ROADHAVEN_GAME_DATA_RECORD, ROADHAVEN_GAME_DATA_RECORD_GIVEN)
  ROADHAVEN_PROFILE_WALLET_VALUES(ROADHAVEN_GAME_DATA_WALLET, ROADHAVEN_GAME_DATA_WALLET_GIVEN)

#undef ROADHAVEN_GAME_DATA_SETTING
#undef ROADHAVEN_GAME_DATA_SETTING_GIVEN
#undef ROADHAVEN_GAME_DATA_RECORD
#undef ROADHAVEN_GAME_DATA_RECORD_GIVEN
#undef ROADHAVEN_GAME_DATA_WALLET
#undef ROADHAVEN_GAME_DATA_WALLET_GIVEN
};

}  // namespace GameAssets::Scripts::Progress
