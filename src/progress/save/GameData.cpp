/*
 * Reads and writes the settings and profile names that belong to the game as a whole rather than
 * to one profile. Each accessor logs its trace line, then makes one call to the preference store
 * under a fixed key. A getter and its setter must agree on key and type, and the getter supplies
 * the value used while the key is unwritten. Nothing is cached or range-checked here, so callers
 * get back what the store holds.
 */
#include "progress/save/GameData.h"

#include "engine/storage/PreferenceStore.h"
#include "progress/save/DefaultGameData.h"
#include "progress/save/GameDataKeys.h"

// The global settings and the profile names: one literal key each, shared by every profile.
namespace GameAssets::Scripts::Progress {

using Keys = GameDataKeys;

// The four help flags share this pattern: false until something sets them, each under its own key.
bool GameData::GetHealthHelp() {
  Keys::Trace("LOAD: HealthHelp");
  return Keys::Store().GetBool("HealthHelp", false);
}

// The key must stay equal to the getter's; if only one of them changed, a written value would no
// longer be read back.
void GameData::SetHealthHelp(bool newValue) {
  Keys::Trace("SAVE: HealthHelp");
  Keys::Store().SetBool("HealthHelp", newValue);
}

bool GameData::GetEnergyHelp() {
  Keys::Trace("LOAD: EnergyHelp");
  return Keys::Store().GetBool("EnergyHelp", false);
}

// The new value replaces the old one whatever it was, so the flag can also be set back to false.
void GameData::SetEnergyHelp(bool newValue) {
  Keys::Trace("SAVE: EnergyHelp");
  Keys::Store().SetBool("EnergyHelp", newValue);
}

bool GameData::GetFuelHelp() {
  Keys::Trace("LOAD: FuelHelp");
  return Keys::Store().GetBool("FuelHelp", false);
}

void GameData::SetFuelHelp(bool newValue) {
  Keys::Trace("SAVE: FuelHelp");
  Keys::Store().SetBool("FuelHelp", newValue);
}

bool GameData::GetDamageHelp() {
  Keys::Trace("LOAD: DamageHelp");
  return Keys::Store().GetBool("DamageHelp", false);
}

void GameData::SetDamageHelp(bool newValue) {
  Keys::Trace("SAVE: DamageHelp");
  Keys::Store().SetBool("DamageHelp", newValue);
}

// On by default: a player who never touched the setting reads true, unlike the help flags.
bool GameData::GetNavigationAssistantState() {
  Keys::Trace("LOAD: GetNavigationAssistantState");
  return Keys::Store().GetBool("NavigationAssistantState", true);
}

void GameData::SetNavigationAssistantState(bool newValue) {
  Keys::Trace("SAVE: SetNavigationAssistantState");
  Keys::Store().SetBool("NavigationAssistantState", newValue);
}

// The switch is stored apart from the volume, so turning audio off keeps the chosen level.
bool GameData::GetAudioState() {
  Keys::Trace("LOAD: GetAudioState");
  return Keys::Store().GetBool("AudioState", true);
}

void GameData::SetAudioState(bool newValue) {
  Keys::Trace("SAVE: SetAudioState");
  Keys::Store().SetBool("AudioState", newValue);
}

// The caller supplies the default, so two callers passing different ones get different results
// until the key is written.
float GameData::GetAudioVolume(float defaultValue) {
  Keys::Trace("LOAD: GetAudioVolume");
  return Keys::Store().GetFloat("AudioVolume", defaultValue);
}

// Stored as given, with no clamping; a range has to be enforced by the caller.
void GameData::SetAudioVolume(float newValue) {
  Keys::Trace("SAVE: SetAudioVolume");
  Keys::Store().SetFloat("AudioVolume", newValue);
}

// Music has its own switch and volume, independent of the audio pair.
bool GameData::GetMusicState() {
  Keys::Trace("LOAD: GetMusicState");
  return Keys::Store().GetBool("MusicState", true);
}

void GameData::SetMusicState(bool newValue) {
  Keys::Trace("SAVE: SetMusicState");
  Keys::Store().SetBool("MusicState", newValue);
}

// The passed default is only returned, never stored; the key stays unwritten until the setter
// runs.
float GameData::GetMusicVolume(float defaultValue) {
  Keys::Trace("LOAD: GetMusicVolume");
  return Keys::Store().GetFloat("MusicVolume", defaultValue);
}

void GameData::SetMusicVolume(float newValue) {
  Keys::Trace("SAVE: SetMusicVolume");
  Keys::Store().SetFloat("MusicVolume", newValue);
}

// A new installation reads 0.7; once a value is stored, changing this number has no effect on that
// player.
float GameData::GetSensitivityValue() {
  Keys::Trace("LOAD: GetSensitivityValue");
  return Keys::Store().GetFloat("SensitivityValue", 0.7f);
}

void GameData::SetSensitivityValue(float newValue) {
  Keys::Trace("SAVE: SetSensitivityValue");
  Keys::Store().SetFloat("SensitivityValue", newValue);
}

// Kept as a plain integer, so the meaning of stored numbers must not change between builds that
// share a store.
int32_t GameData::GetMeasurement() {
  Keys::Trace("LOAD: GetMeasurement");
  return Keys::Store().GetInt("Measurement", 0);
}

void GameData::SetMeasurement(int32_t newValue) {
  Keys::Trace("SAVE: SetMeasurement");
  Keys::Store().SetInt("Measurement", newValue);
}

// An unwritten key and a stored 0 look the same to the caller.
int32_t GameData::GetFpsSettings() {
  Keys::Trace("LOAD: GetFpsSettingsLevel");
  return Keys::Store().GetInt("FpsSettings", 0);
}

void GameData::SetFpsSettings(int32_t newValue) {
  Keys::Trace("SAVE: SetFpsSettings");
  Keys::Store().SetInt("FpsSettings", newValue);
}

// No fixed default here, because the caller chooses the mode to start with.
int32_t GameData::GetControlsMode(int32_t defaultValue) {
  Keys::Trace("LOAD: GetControlsMode");
  return Keys::Store().GetInt("ControlsMode", defaultValue);
}

void GameData::SetControlsMode(int32_t newValue) {
  Keys::Trace("SAVE: SetControlsMode");
  Keys::Store().SetInt("ControlsMode", newValue);
}

// As with the controls mode, the starting level is the caller's choice and is not written back.
int32_t GameData::GetQualitySettingsLevel(int32_t defaultValue) {
  Keys::Trace("LOAD: GetQualitySettingsLevel");
  return Keys::Store().GetInt("QualitySettingsLevel", defaultValue);
}

void GameData::SetQualitySettingsLevel(int32_t newValue) {
  Keys::Trace("SAVE: SetQualitySettingsLevel");
  Keys::Store().SetInt("QualitySettingsLevel", newValue);
}

// Starts at 0.9 until a value is saved.
float GameData::GetResolutionValue() {
  Keys::Trace("LOAD: GetResolutionValue");
  return Keys::Store().GetFloat("ResolutionValue", 0.9f);
}

void GameData::SetResolutionValue(float newValue) {
  Keys::Trace("SAVE: SetResolutionValue");
  Keys::Store().SetFloat("ResolutionValue", newValue);
}

// False until the setter stores true; reading does not change the flag.
bool GameData::GetFpsCheckUpState() {
  Keys::Trace("LOAD: GetFpsCheckUpState");
  return Keys::Store().GetBool("FpsCheckUpState", false);
}

void GameData::SetFpsCheckUpState(bool newValue) {
  Keys::Trace("SAVE: SetFpsCheckUpState");
  Keys::Store().SetBool("FpsCheckUpState", newValue);
}

// This key is separate from the four numbered ones below, and nothing here keeps them in step.
std::string GameData::GetProfileName() {
  Keys::Trace("LOAD: GetProfileName");
  return Keys::Store().GetString("ProfileName", DefaultGameData::ProfileName);
}

// Changes this one key only. Progress keys contain the profile name, so values saved under the old
// name stay under the old name.
void GameData::SetProfileName(std::string_view newValue) {
  Keys::Trace("SAVE: SetProfileName");
  Keys::Store().SetString("ProfileName", newValue);
}

// Each numbered slot has its own literal key; an unwritten slot reads as the shared default name.
std::string GameData::GetProfile1Name() {
  Keys::Trace("LOAD: GetProfile1Name");
  return Keys::Store().GetString("Profile1Name", DefaultGameData::ProfileName);
}

// Writes the slot without comparing it with the others, so two slots can hold the same name and
// would then share the same progress keys.
void GameData::SetProfile1Name(std::string_view newValue) {
  Keys::Trace("SAVE: SetProfile1Name");
  Keys::Store().SetString("Profile1Name", newValue);
}

std::string GameData::GetProfile2Name() {
  Keys::Trace("LOAD: GetProfile2Name");
  return Keys::Store().GetString("Profile2Name", DefaultGameData::ProfileName);
}

void GameData::SetProfile2Name(std::string_view newValue) {
  Keys::Trace("SAVE: SetProfile2Name");
  Keys::Store().SetString("Profile2Name", newValue);
}

std::string GameData::GetProfile3Name() {
  Keys::Trace("LOAD: GetProfile3Name");
  return Keys::Store().GetString("Profile3Name", DefaultGameData::ProfileName);
}

void GameData::SetProfile3Name(std::string_view newValue) {
  Keys::Trace("SAVE: SetProfile3Name");
  Keys::Store().SetString("Profile3Name", newValue);
}

std::string GameData::GetProfile4Name() {
  Keys::Trace("LOAD: GetProfile4Name");
  return Keys::Store().GetString("Profile4Name", DefaultGameData::ProfileName);
}

// Like the other slots, this does not touch the progress values stored under the name it replaces.
void GameData::SetProfile4Name(std::string_view newValue) {
  Keys::Trace("SAVE: SetProfile4Name");
  Keys::Store().SetString("Profile4Name", newValue);
}

}  // namespace GameAssets::Scripts::Progress
