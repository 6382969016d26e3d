/*
 * Stores which places and events a profile has unlocked and its best results in races and parking
 * events. Each accessor logs its trace line, has PerItemProfile build the key from prefix, item
 * index and profile, and makes one typed call to the store. Place indexes come straight from the
 * map, while race and parking indexes are club-scoped, which gives each club its own progress. A
 * prefix must be the same in getter and setter and differ from all others, or values would be lost
 * or mixed.
 */
#include "progress/save/GameData.h"

#include "engine/storage/PreferenceStore.h"
#include "progress/save/GameDataKeys.h"

// The keys of one item in one profile, index first: discovered places and the club-scoped events.
namespace GameAssets::Scripts::Progress {

using Keys = GameDataKeys;

// Station 12 of profile Racer is read from "FuelUnlocked_12_Racer"; a key never written means not
// yet unlocked.
bool GameData::GetFuelStationUnlocked(int32_t index, std::string_view profile) {
  Keys::Trace("LOAD: GetFuelStationUnlocked");
  return Keys::Store().GetBool(Keys::PerItemProfile("FuelUnlocked_", index, profile), false);
}

// The index is not checked against the map: any number makes a key, even one no station has.
void GameData::SetFuelStationUnlocked(int32_t index, bool newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetFuelStationUnlocked");
  Keys::Store().SetBool(Keys::PerItemProfile("FuelUnlocked_", index, profile), newValue);
}

// Fuel and service stations may share an index, as the prefix keeps their keys apart.
bool GameData::GetServiceStationUnlocked(int32_t index, std::string_view profile) {
  Keys::Trace("LOAD: GetServiceStationUnlocked");
  return Keys::Store().GetBool(Keys::PerItemProfile("ServiceUnlocked_", index, profile), false);
}

void GameData::SetServiceStationUnlocked(int32_t index, bool newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetServiceStationUnlocked");
  Keys::Store().SetBool(Keys::PerItemProfile("ServiceUnlocked_", index, profile), newValue);
}

// A plain read of the stored flag; the rule that free items count as unlocked is applied by the
// loader, not here.
bool GameData::GetHospitalUnlocked(int32_t index, std::string_view profile) {
  Keys::Trace("LOAD: GetHospitalUnlocked");
  return Keys::Store().GetBool(Keys::PerItemProfile("HospitalUnlocked_", index, profile), false);
}

void GameData::SetHospitalUnlocked(int32_t index, bool newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetHospitalUnlocked");
  Keys::Store().SetBool(Keys::PerItemProfile("HospitalUnlocked_", index, profile), newValue);
}

// The prefix is shorter than the method's name. Stored profiles depend on it, so renaming the
// method must leave the text alone.
bool GameData::GetVehicleSalesUnlocked(int32_t index, std::string_view profile) {
  Keys::Trace("LOAD: GetVehicleSalesUnlocked");
  return Keys::Store().GetBool(Keys::PerItemProfile("SalesUnlocked_", index, profile), false);
}

void GameData::SetVehicleSalesUnlocked(int32_t index, bool newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetVehicleSalesUnlocked");
  Keys::Store().SetBool(Keys::PerItemProfile("SalesUnlocked_", index, profile), newValue);
}

// Expects the club-scoped index, not the one from the race's definition, or it would read another
// club's flag or none.
bool GameData::GetRaceUnlocked(int32_t index, std::string_view profile) {
  Keys::Trace("LOAD: GetRaceUnlocked");
  return Keys::Store().GetBool(Keys::PerItemProfile("RaceUnlocked_", index, profile), false);
}

void GameData::SetRaceUnlocked(int32_t index, bool newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetRaceUnlocked");
  Keys::Store().SetBool(Keys::PerItemProfile("RaceUnlocked_", index, profile), newValue);
}

// 0 stands for no stored result, so code that looks for the lowest time must not take it as a
// record.
float GameData::GetBestRaceFinish(int32_t id, std::string_view profile) {
  Keys::Trace("LOAD: GetBestRaceFinish");
  return Keys::Store().GetFloat(Keys::PerItemProfile("BestRaceFinish_", id, profile), 0.0f);
}

// Overwrites without comparing; whether the new time beats the old one is for the caller to
// decide.
void GameData::SetBestRaceFinish(int32_t id, float newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetBestRaceFinish");
  Keys::Store().SetFloat(Keys::PerItemProfile("BestRaceFinish_", id, profile), newValue);
}

// Stored apart from the time under its own prefix, so the two can come from different runs. 0
// means nothing is stored.
int32_t GameData::GetBestRacePosition(int32_t id, std::string_view profile) {
  Keys::Trace("LOAD: GetBestRacePosition");
  return Keys::Store().GetInt(Keys::PerItemProfile("BestRacePosition_", id, profile), 0);
}

// The last value written wins, even if it is a worse position.
void GameData::SetBestRacePosition(int32_t id, int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetBestRacePosition");
  Keys::Store().SetInt(Keys::PerItemProfile("BestRacePosition_", id, profile), newValue);
}

// Race and parking indexes may be equal; the prefix alone separates their flags.
bool GameData::GetParkingUnlocked(int32_t index, std::string_view profile) {
  Keys::Trace("LOAD: GetParkingUnlocked");
  return Keys::Store().GetBool(Keys::PerItemProfile("ParkingUnlocked_", index, profile), false);
}

void GameData::SetParkingUnlocked(int32_t index, bool newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetParkingUnlocked");
  Keys::Store().SetBool(Keys::PerItemProfile("ParkingUnlocked_", index, profile), newValue);
}

// Follows the race times: 0 until a finish is saved.
float GameData::GetBestParkingFinish(int32_t index, std::string_view profile) {
  Keys::Trace("LOAD: GetBestParkingFinish");
  return Keys::Store().GetFloat(Keys::PerItemProfile("BestParkingFinish_", index, profile), 0.0f);
}

// Time and position are two separate writes, so a caller that changes both must call both setters.
void GameData::SetBestParkingFinish(int32_t index, float newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetBestParkingFinish");
  Keys::Store().SetFloat(Keys::PerItemProfile("BestParkingFinish_", index, profile), newValue);
}

int32_t GameData::GetBestParkingPosition(int32_t index, std::string_view profile) {
  Keys::Trace("LOAD: GetBestParkingPosition");
  return Keys::Store().GetInt(Keys::PerItemProfile("BestParkingPosition_", index, profile), 0);
}

// Takes any integer, including 0, which then reads the same as no result.
void GameData::SetBestParkingPosition(int32_t index, int32_t newValue, std::string_view profile) {
  Keys::Trace("SAVE: SetBestParkingPosition");
  Keys::Store().SetInt(Keys::PerItemProfile("BestParkingPosition_", index, profile), newValue);
}

}  // namespace GameAssets::Scripts::Progress
