/*
 * Reads and writes the values of one profile straight in the current world's preference store.
 * Each accessor logs its trace line, builds a key from a fixed prefix, the profile name and, for
 * items, an index, then makes one typed store call. No state is held between calls, and a getter
 * never writes its default back. A getter and its setter must keep the same prefix, key form and
 * value type, or the getter falls back to its default.
 */
#include "progress/save/GameData.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "progress/save/GameDataKeys.h"
#include "progress/save/IProfileEconomy.h"

// The keys of one profile: its wallet and current car and avatar, then one key per item.
namespace GameAssets::Scripts::Progress {

using Keys = GameDataKeys;

namespace {

// Null both when no world is current and when the world has no economy, so callers need a single
// check.
const IProfileEconomy* Economy() {
  const Engine::World* world = Engine::World::CurrentOrNull();
  return world ? world->Single<IProfileEconomy>() : nullptr;
}

// The economy's start values as they are now; before an economy exists a wallet starts empty.
int32_t StartCash() {
  // The value is fetched anew on every call, so a changed start value reaches a profile that has
  // no stored cash yet.
  if (const IProfileEconomy* economy = Economy()) return economy->OnStartCash();
  Engine::Logger("GameData").Warning("No economy manager: the start cash is 0");
  return 0;
}

// Same path as StartCash, for the second currency; the warning calls it crypto, as the key does.
int32_t StartCoin() {
  if (const IProfileEconomy* economy = Economy()) return economy->OnStartCoin();
  Engine::Logger("GameData").Warning("No economy manager: the start crypto is 0");
  return 0;
}

}  // namespace

// StartCash() is an argument, so it runs on every read, even when the key exists and its result
// goes unused. Without an economy, each read therefore logs the warning too.
int32_t GameData::GetCash(std::string_view profile) {
  Keys::Trace("LOAD: GetPlayerCash");
  return Keys::Store().GetInt(Keys::PerProfile("PlayerBank_Cash_", profile), StartCash());
}

// Replaces the whole balance and checks no range. To add 50 to a balance of 200, the caller passes
// 250. The first write also ends the profile's dependence on the economy's start cash.
void GameData::SetCash(int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetPlayerCash");
  Keys::Store().SetInt(Keys::PerProfile("PlayerBank_Cash_", profile), newValue);
}

// Like GetCash, this asks the economy on every read, and a stored 0 stays 0 rather than turning
// back into the start value.
int32_t GameData::GetCrypto(std::string_view profile) {
  Keys::Trace("LOAD: GetPlayerCrypto");
  return Keys::Store().GetInt(Keys::PerProfile("PlayerBank_Crypto_", profile), StartCoin());
}

void GameData::SetCrypto(int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetPlayerCrypto");
  Keys::Store().SetInt(Keys::PerProfile("PlayerBank_Crypto_", profile), newValue);
}

// One key per profile with no index, as a profile has one current car. Until a value is set, the
// answer is whatever default this caller passes, so callers with different defaults see different
// cars.
int32_t GameData::GetVehicleActive(int32_t defaultValue, std::string_view profile) {
  Keys::Trace("LOAD: GetVehicleActive");
  return Keys::Store().GetInt(Keys::PerProfile("Vehicle_active_", profile), defaultValue);
}

void GameData::SetVehicleActive(int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetVehicleActive");
  Keys::Store().SetInt(Keys::PerProfile("Vehicle_active_", profile), newValue);
}

// Works as GetVehicleActive does, under its own prefix, so the choice of avatar and the choice of
// car do not affect each other.
int32_t GameData::GetAvatarActive(int32_t defaultValue, std::string_view profile) {
  Keys::Trace("LOAD: GetAvatarActive");
  return Keys::Store().GetInt(Keys::PerProfile("Avatar_active_", profile), defaultValue);
}

void GameData::SetAvatarActive(int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetAvatarActive");
  Keys::Store().SetInt(Keys::PerProfile("Avatar_active_", profile), newValue);
}

// The caller passes the tank size as the default, so a car with no stored fuel reads as full: with
// a tank of 60, car 3 gives 60 until SetVehicleFuel stores a value for it.
float GameData::GetVehicleFuel(int32_t carIndex, float carTank, std::string_view profile) {
  Keys::Trace("LOAD: GetVehicleFuel");
  return Keys::Store().GetFloat(Keys::PerProfileItem("Vehicle_fuel_", profile, carIndex), carTank);
}

// Stores the amount as given, without comparing it with the tank size, which is not known here.
void GameData::SetVehicleFuel(int32_t carIndex, float newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetVehicleFuel");
  Keys::Store().SetFloat(Keys::PerProfileItem("Vehicle_fuel_", profile, carIndex), newValue);
}

// A car with no stored health reads as 100. A stored 0 is returned as 0, since the default stands
// in only for an absent key or one of another type.
int32_t GameData::GetVehicleHealth(int32_t carIndex, std::string_view profile) {
  Keys::Trace("LOAD: GetVehicleHealth");
  return Keys::Store().GetInt(Keys::PerProfileItem("Vehicle_health_", profile, carIndex), 100);
}

// No clamping to 0..100 takes place; any limit has to be applied before the call.
void GameData::SetVehicleHealth(int32_t carIndex, int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetVehicleHealth");
  Keys::Store().SetInt(Keys::PerProfileItem("Vehicle_health_", profile, carIndex), newValue);
}

// Ownership is a flag per car and profile, and an absent key means not owned. A car given to a new
// profile needs an explicit SetVehicleOwned to read as owned.
bool GameData::GetVehicleOwned(int32_t carIndex, std::string_view profile) {
  Keys::Trace("LOAD: GetVehicleOwned");
  return Keys::Store().GetBool(Keys::PerProfileItem("Vehicle_owned_", profile, carIndex), false);
}

void GameData::SetVehicleOwned(int32_t carIndex, bool newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetVehicleOwned");
  Keys::Store().SetBool(Keys::PerProfileItem("Vehicle_owned_", profile, carIndex), newValue);
}

// The index in the key is the car's, and the stored value is the location. With car 2 at location
// 5, "Location_active_Ann_2" holds 5.
int32_t GameData::GetActiveLocation(int32_t vehicleIndex, int32_t defaultValue, std::string_view profile) {
  Keys::Trace("LOAD: GetActiveLocation");
  return Keys::Store().GetInt(Keys::PerProfileItem("Location_active_", profile, vehicleIndex), defaultValue);
}

void GameData::SetActiveLocation(int32_t vehicleIndex, int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetActiveLocation");
  Keys::Store().SetInt(Keys::PerProfileItem("Location_active_", profile, vehicleIndex), newValue);
}

// The key and the trace line say BodyColor where the method says Paint. The prefix must stay as it
// is, or paints already stored would read as the default.
int32_t GameData::GetPaintActive(int32_t carIndex, int32_t defaultIndex, std::string_view profile) {
  Keys::Trace("LOAD: GetBodyColorActive");
  return Keys::Store().GetInt(Keys::PerProfileItem("BodyColor_active_", profile, carIndex), defaultIndex);
}

void GameData::SetPaintActive(int32_t carIndex, int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetBodyColorActive");
  Keys::Store().SetInt(Keys::PerProfileItem("BodyColor_active_", profile, carIndex), newValue);
}

// Vinyl, engine, turbo and wheels follow the paint's pattern: one key per car holds the index of
// the fitted part, and the caller supplies the car's own default.
int32_t GameData::GetVinylActive(int32_t carIndex, int32_t defaultIndex, std::string_view profile) {
  Keys::Trace("LOAD: GetVinylActive");
  return Keys::Store().GetInt(Keys::PerProfileItem("Vinyl_active_", profile, carIndex), defaultIndex);
}

void GameData::SetVinylActive(int32_t carIndex, int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetVinylActive");
  Keys::Store().SetInt(Keys::PerProfileItem("Vinyl_active_", profile, carIndex), newValue);
}

int32_t GameData::GetEngineActive(int32_t carIndex, int32_t defaultIndex, std::string_view profile) {
  Keys::Trace("LOAD: GetEngineActive");
  return Keys::Store().GetInt(Keys::PerProfileItem("Engine_active_", profile, carIndex), defaultIndex);
}

void GameData::SetEngineActive(int32_t carIndex, int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetEngineActive");
  Keys::Store().SetInt(Keys::PerProfileItem("Engine_active_", profile, carIndex), newValue);
}

int32_t GameData::GetTurboActive(int32_t carIndex, int32_t defaultIndex, std::string_view profile) {
  Keys::Trace("LOAD: GetTurboActive");
  return Keys::Store().GetInt(Keys::PerProfileItem("Turbo_active_", profile, carIndex), defaultIndex);
}

void GameData::SetTurboActive(int32_t carIndex, int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetTurboActive");
  Keys::Store().SetInt(Keys::PerProfileItem("Turbo_active_", profile, carIndex), newValue);
}

int32_t GameData::GetWheelsActive(int32_t carIndex, int32_t defaultIndex, std::string_view profile) {
  Keys::Trace("LOAD: GetWheelsActive");
  return Keys::Store().GetInt(Keys::PerProfileItem("Wheels_active_", profile, carIndex), defaultIndex);
}

void GameData::SetWheelsActive(int32_t carIndex, int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetWheelsActive");
  Keys::Store().SetInt(Keys::PerProfileItem("Wheels_active_", profile, carIndex), newValue);
}

// Owning an avatar and wearing it are separate keys; SetAvatarActive does not look at this flag.
bool GameData::GetAvatarOwned(int32_t avatarIndex, std::string_view profile) {
  Keys::Trace("LOAD: GetAvatarOwned");
  return Keys::Store().GetBool(Keys::PerProfileItem("Avatar_owned_", profile, avatarIndex), false);
}

void GameData::SetAvatarOwned(int32_t avatarIndex, bool newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetAvatarOwned");
  Keys::Store().SetBool(Keys::PerProfileItem("Avatar_owned_", profile, avatarIndex), newValue);
}

// Returns the stored flag alone. That a free home counts as owned is settled when the profile
// loads, so this can be false for such a home.
bool GameData::GetPropertyOwned(int32_t index, std::string_view profile) {
  Keys::Trace("LOAD: GetPropertyOwned");
  return Keys::Store().GetBool(Keys::PerProfileItem("Property_owned_", profile, index), false);
}

void GameData::SetPropertyOwned(int32_t index, bool newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetPropertyOwned");
  Keys::Store().SetBool(Keys::PerProfileItem("Property_owned_", profile, index), newValue);
}

// The key carries the property's index and the value is the chosen customization, so each property
// keeps its own choice.
int32_t GameData::GetPropertyCustomizationActive(int32_t propertyIndex, int32_t defaultIndex,
                                                 std::string_view profile) {
  Keys::Trace("LOAD: GetPropertyCustomizationActive");
  return Keys::Store().GetInt(Keys::PerProfileItem("Property_customization_active_", profile, propertyIndex),
                              defaultIndex);
}

void GameData::SetPropertyCustomizationActive(int32_t propertyIndex, int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetPropertyCustomizationActive");
  Keys::Store().SetInt(Keys::PerProfileItem("Property_customization_active_", profile, propertyIndex), newValue);
}

// The key holds the part and the profile but no car, so a part once owned is owned for all of the
// profile's cars. Paints, vinyls and wheels share this prefix, so their indices must not overlap.
bool GameData::GetVehicleCustomizationOwned(int32_t partIndex, std::string_view profile) {
  Keys::Trace("LOAD: GetCustomizationOwned");
  return Keys::Store().GetBool(Keys::PerProfileItem("Customization_owned_", profile, partIndex), false);
}

void GameData::SetVehicleCustomizationOwned(int32_t partIndex, bool newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetCustomizationOwned");
  Keys::Store().SetBool(Keys::PerProfileItem("Customization_owned_", profile, partIndex), newValue);
}

}  // namespace GameAssets::Scripts::Progress
