/*
 * Generates GameData's getters and setters by expanding the lists of ProfileValues.h with the
 * macros below. Each row becomes a pair that logs a trace line, builds the key and calls
 * Keys::Read or Keys::Write, where the row's type selects the overload. Settings use their literal
 * key, record values take the key form of their record kind, and wallet values use prefix and
 * profile. Both halves of a pair come from one row, so key and type cannot drift apart.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progress/save/DefaultGameData.h"
#include "progress/save/GameData.h"
#include "progress/save/GameDataKeys.h"
#include "progress/save/IProfileEconomy.h"
#include "progress/save/ProfileRecordKinds.h"

// GameData's accessors, one getter and one setter for each row of ProfileValues.h.
namespace GameAssets::Scripts::Progress {

using Keys = GameDataKeys;

namespace {

// Uses CurrentOrNull, so a missing world is treated like a missing economy: the result is null and
// the start values fall to 0.
const IProfileEconomy* Economy() {
  const Engine::World* world = Engine::World::CurrentOrNull();
  return world ? world->Single<IProfileEconomy>() : nullptr;
}

// The economy's start values as they are now; before an economy exists a wallet starts empty.
int32_t StartCash() {
  // Reached through the fallback column of the wallet rows, which name StartCash() and StartCoin()
  // as text. Both functions must therefore be visible where the lists are expanded.
  if (const IProfileEconomy* economy = Economy()) return economy->OnStartCash();
  Engine::Logger("GameData").Warning("No economy manager: the start cash is 0");
  return 0;
}

int32_t StartCoin() {
  if (const IProfileEconomy* economy = Economy()) return economy->OnStartCoin();
  Engine::Logger("GameData").Warning("No economy manager: the start crypto is 0");
  return 0;
}

}  // namespace

// The line is logged before the key is built or the default is taken (which may ask the economy).
#define ROADHAVEN_GAME_DATA_SETTER(Name, saveLine, Params, keyExpr) \
  void GameData::Set##Name Params {                                 \
    Keys::Trace("SAVE: " saveLine);                                 \
    Keys::Write(keyExpr, newValue);                                 \
  }
// Type(fallback) fixes the overload of Keys::Read whatever type the row's default was written in.
// The setter's parameter list travels in parentheses so that its commas do not split the macro
// argument, and it must name its value newValue, because the setter's body uses that name.
#define ROADHAVEN_GAME_DATA_SETTING(Type, key, fallback, Name, loadLine, saveLine) \
  Type GameData::Get##Name() {                                                     \
    Keys::Trace("LOAD: " loadLine);                                                \
    return Keys::Read(key, Type(fallback));                                        \
  }                                                                                \
  ROADHAVEN_GAME_DATA_SETTER(Name, saveLine, (GameDataParam<Type>::type newValue), key)
// For rows without a fixed default: the getter takes it from the caller, already of the row's
// type, so no conversion is needed.
#define ROADHAVEN_GAME_DATA_SETTING_GIVEN(Type, key, Name, loadLine, saveLine) \
  Type GameData::Get##Name(Type defaultValue) {                                \
    Keys::Trace("LOAD: " loadLine);                                            \
    return Keys::Read(key, defaultValue);                                      \
  }                                                                            \
  ROADHAVEN_GAME_DATA_SETTER(Name, saveLine, (GameDataParam<Type>::type newValue), key)
// Records names a struct in ProfileRecordKinds whose Key puts index and profile in the right
// order. For profile Ann and index 3, PropertyOwned gives "Property_owned_Ann_3" while
// RaceUnlocked gives "RaceUnlocked_3_Ann". The member and HolderName columns are not used here.
#define ROADHAVEN_GAME_DATA_RECORD(Records, Type, prefix, member, fallback, Name, HolderName, TraceName)       \
  Type GameData::Get##Name(int32_t index, std::string_view profile) {                                          \
    Keys::Trace("LOAD: Get" #TraceName);                                                                       \
    return Keys::Read(ProfileRecordKinds::Records::Key(prefix, index, profile), Type(fallback));               \
  }                                                                                                            \
  ROADHAVEN_GAME_DATA_SETTER(Name, "Set" #TraceName, (int32_t index, Type newValue, std::string_view profile), \
                             ProfileRecordKinds::Records::Key(prefix, index, profile))
// loadDefault is accepted but left out of the expansion. Rows write it in terms of r and ctx,
// which do not exist in these functions, so using it here would not compile.
#define ROADHAVEN_GAME_DATA_RECORD_GIVEN(Records, Type, prefix, member, loadDefault, Name, HolderName, TraceName) \
  Type GameData::Get##Name(int32_t index, Type defaultValue, std::string_view profile) {                          \
    Keys::Trace("LOAD: Get" #TraceName);                                                                          \
    return Keys::Read(ProfileRecordKinds::Records::Key(prefix, index, profile), defaultValue);                    \
  }                                                                                                               \
  ROADHAVEN_GAME_DATA_SETTER(Name, "Set" #TraceName, (int32_t index, Type newValue, std::string_view profile),    \
                             ProfileRecordKinds::Records::Key(prefix, index, profile))
// The fallback is evaluated on each read, before the store is asked. The Cash row thus calls
// StartCash() even when "PlayerBank_Cash_" plus the profile is already stored.
#define ROADHAVEN_GAME_DATA_WALLET(Type, prefix, member, fallback, Name, HolderName, TraceName) \
  Type GameData::Get##Name(std::string_view profile) {                                          \
    Keys::Trace("LOAD: Get" #TraceName);                                                        \
    return Keys::Read(Keys::PerProfile(prefix, profile), Type(fallback));                       \
  }                                                                                             \
  ROADHAVEN_GAME_DATA_SETTER(Name, "Set" #TraceName, (Type newValue, std::string_view profile), \
                             Keys::PerProfile(prefix, profile))
// The current avatar and car come through here. As with the given records, the load default stays
// unexpanded and the caller's value is used.
#define ROADHAVEN_GAME_DATA_WALLET_GIVEN(Type, prefix, member, loadDefault, Name, HolderName, TraceName) \
  Type GameData::Get##Name(Type defaultValue, std::string_view profile) {                                \
    Keys::Trace("LOAD: Get" #TraceName);                                                                 \
    return Keys::Read(Keys::PerProfile(prefix, profile), defaultValue);                                  \
  }                                                                                                      \
  ROADHAVEN_GAME_DATA_SETTER(Name, "Set" #TraceName, (Type newValue, std::string_view profile),          \
                             Keys::PerProfile(prefix, profile))

// The macro names are passed without arguments, so they expand only inside the lists, once per
// row. The expansions are whole function definitions, which is why no semicolons follow. A new row
// also needs matching declarations in GameData.
ROADHAVEN_PROFILE_SETTINGS(ROADHAVEN_GAME_DATA_SETTING, ROADHAVEN_GAME_DATA_SETTING_GIVEN)
ROADHAVEN_PROFILE_RECORD_VALUES(ROADHAVEN_GAME_DATA_RECORD, ROADHAVEN_GAME_DATA_RECORD_GIVEN)
ROADHAVEN_PROFILE_WALLET_VALUES(ROADHAVEN_GAME_DATA_WALLET, ROADHAVEN_GAME_DATA_WALLET_GIVEN)

}  // namespace GameAssets::Scripts::Progress
