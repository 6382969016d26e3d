/*
 * Flattens the profile's records into single store keys, a prefix plus the record's index apart
 * from the two wallet keys, and reads the same keys back. Save and Load share the key constants,
 * Key and CountsAsOwned, so a change to one of these affects both directions. Load walks the
 * records the profile already holds: a cloud key without a matching record is not read, and no
 * record is added. Neither keeps state between calls.
 */
#include "progress/save/CloudProgress.h"

#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/CloudStore.h"
#include "progress/save/DataHolder.h"

namespace GameAssets::Scripts::Progress {

namespace {

// The result is the stored key itself, so a changed prefix or number format would no longer find
// what an earlier save wrote.
std::string Key(std::string_view prefix, int32_t index) { return std::string(prefix) + std::to_string(index); }

// For log text only: a stream prints six significant digits by default, so a time of 123.4567 is
// logged as 123.457 while the store is handed the float itself.
template <class T>
std::string Decimal(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The debug lines: "SAVED Vehicle_owned_12 TRUE", "LOADED Engine_active_12 active index: 2", ...
class CloudLog {
 public:
  // Keeps the pointer and does not copy the text, so `verb` must outlive the log; the string
  // literals passed by Save and Load do.
  CloudLog(bool on, const char* verb) : on_(on), verb_(verb) {}
  void Flag(std::string_view prefix, int32_t index) const { Line(Key(prefix, index) + " TRUE"); }
  void Wallet(std::string_view key, int32_t value) const { Line(std::string(key) + " " + Decimal(value)); }
  void ActiveIndex(std::string_view prefix, int32_t index, int32_t value) const {
    Line(Key(prefix, index) + " active index: " + Decimal(value));
  }
  void Position(std::string_view prefix, int32_t index, int32_t value) const {
    Line(Key(prefix, index) + " best position: " + Decimal(value));
  }
  void Finish(std::string_view prefix, int32_t index, float value) const {
    Line(Key(prefix, index) + " best finish: " + Decimal(value));
  }

 private:
  // The switch is tested only here, so callers log unconditionally and their text is built even
  // with debug off.
  void Line(const std::string& text) const {
    if (on_) Engine::Log::Info(std::string(verb_) + " " + text);
  }
  bool on_;
  const char* verb_;
};

constexpr const char* kCash = "PlayerBank_Cash";
constexpr const char* kCrypto = "PlayerBank_Crypto";
constexpr const char* kCarOwned = "Vehicle_owned_";
constexpr const char* kEngine = "Engine_active_";
constexpr const char* kTurbo = "Turbo_active_";
constexpr const char* kPartOwned = "Customization_owned_";
constexpr const char* kAvatarOwned = "Avatar_owned_";
constexpr const char* kPropertyOwned = "Property_owned_";
constexpr const char* kFurniture = "Property_customization_active_";

// The three keys of one kind of event.
struct EventKeys {
  const char* unlocked;
  const char* position;
  const char* finish;
};
constexpr EventKeys kRaceKeys{"RaceUnlocked_", "BestRacePosition_", "BestRaceFinish_"};
constexpr EventKeys kParkingKeys{"ParkingUnlocked_", "BestParkingPosition_", "BestParkingFinish_"};

// The optional is tested for presence, not for its value: a default index of 0 still makes car 0
// count, while an empty one leaves the decision to `vehicleOwned`.
bool CountsAsOwned(const RuntimeVehicleData& car, const CloudProgress::Options& options) {
  return car.vehicleOwned || (options.defaultCarIndex && *options.defaultCarIndex == car.vehicleIndex);
}

// A race writes its best position even when it has none (0); a parking event only a placement.
void SaveEvents(const std::vector<RuntimeEventData>& events, const EventKeys& keys, bool positionWithoutPlacement,
                Engine::CloudStore& cloud, const CloudLog& log) {
  for (const RuntimeEventData& event : events) {
    if (!event.eventUnlocked) continue;
    const int32_t index = event.eventIndex;
    cloud.SetBool(Key(keys.unlocked, index), true);
    log.Flag(keys.unlocked, index);
    // With a best position of 0 a race writes 0 over the stored one, while a parking event leaves
    // the stored one as it was.
    if (positionWithoutPlacement || event.eventBestPosition != 0) {
      cloud.SetInt(Key(keys.position, index), event.eventBestPosition);
      log.Position(keys.position, index, event.eventBestPosition);
    }
    // Zero stands for never finished, so no time is written and one stored earlier remains.
    if (event.eventBestTime > 0) {
      cloud.SetFloat(Key(keys.finish, index), event.eventBestTime);
      log.Finish(keys.finish, index, event.eventBestTime);
    }
  }
}

void LoadEvents(std::vector<RuntimeEventData>& events, const EventKeys& keys, const Engine::CloudStore& cloud,
                const CloudLog& log) {
  for (RuntimeEventData& event : events) {
    const int32_t index = event.eventIndex;
    if (!cloud.GetBool(Key(keys.unlocked, index))) continue;
    event.eventUnlocked = true;
    log.Flag(keys.unlocked, index);
    // Position and time are merged separately: a cloud position of 3 with a time of 0 replaces the
    // device's position and keeps its time.
    if (const int32_t position = cloud.GetInt(Key(keys.position, index)); position != 0) {
      event.eventBestPosition = position;
      log.Position(keys.position, index, position);
    }
    if (const float time = cloud.GetFloat(Key(keys.finish, index)); time > 0) {
      event.eventBestTime = time;
      log.Finish(keys.finish, index, time);
    }
  }
}

// A non-zero index from the cloud replaces the device's.
void LoadActiveIndex(const Engine::CloudStore& cloud, std::string_view prefix, int32_t index, int32_t& target,
                     const CloudLog& log) {
  const int32_t value = cloud.GetInt(Key(prefix, index));
  // A part saved as 0 reads the same as a missing key: a device value of 2 stays 2.
  if (value == 0) return;
  target = value;
  log.ActiveIndex(prefix, index, value);
}

// A flag set in the cloud becomes set on the device; false when it was not set there.
bool LoadFlag(const Engine::CloudStore& cloud, std::string_view prefix, int32_t index, bool& target,
              const CloudLog& log) {
  // The result tells what the cloud holds, not what `target` ends up as: a flag already set on the
  // device stays set, yet the answer is false.
  if (!cloud.GetBool(Key(prefix, index))) return false;
  target = true;
  log.Flag(prefix, index);
  return true;
}

}  // namespace

void CloudProgress::Save(const DataHolder& profile, Engine::CloudStore& cloud, const Options& options) {
  const CloudLog log(options.debug, "SAVED");
  cloud.SetInt(kCash, profile.playerCash);
  log.Wallet(kCash, profile.playerCash);
  cloud.SetInt(kCrypto, profile.playerCrypto);
  log.Wallet(kCrypto, profile.playerCrypto);
  for (const RuntimeVehicleData& car : profile.runtimeVehicleData) {
    // The default car passes even with `vehicleOwned` false, and its owned key is written as true,
    // so loading that key later sets the flag itself.
    if (!CountsAsOwned(car, options)) continue;
    const int32_t index = car.vehicleIndex;
    cloud.SetBool(Key(kCarOwned, index), true);
    log.Flag(kCarOwned, index);
    // Engine and turbo are written even when 0, which replaces a higher index from an earlier
    // save.
    cloud.SetInt(Key(kEngine, index), car.vehicleEngine);
    log.ActiveIndex(kEngine, index, car.vehicleEngine);
    cloud.SetInt(Key(kTurbo, index), car.vehicleTurbo);
    log.ActiveIndex(kTurbo, index, car.vehicleTurbo);
  }
  for (const RuntimeCustomizationData& part : profile.runtimeCustomizationData) {
    if (!part.customizationOwned) continue;
    cloud.SetBool(Key(kPartOwned, part.customizationIndex), true);
    log.Flag(kPartOwned, part.customizationIndex);
  }
  for (const RuntimeAvatarData& avatar : profile.runtimeAvatarData) {
    if (!avatar.avatarOwned) continue;
    cloud.SetBool(Key(kAvatarOwned, avatar.avatarIndex), true);
    log.Flag(kAvatarOwned, avatar.avatarIndex);
  }
  // The flag lets races, but not parking events, write a position of 0.
  SaveEvents(profile.runtimeRaceData, kRaceKeys, true, cloud, log);
  SaveEvents(profile.runtimeParkingData, kParkingKeys, false, cloud, log);
  for (const RuntimeEventData& home : profile.runtimePropertyData) {
    if (!home.eventUnlocked) continue;
    cloud.SetBool(Key(kPropertyOwned, home.eventIndex), true);
    log.Flag(kPropertyOwned, home.eventIndex);
    cloud.SetInt(Key(kFurniture, home.eventIndex), home.eventCustomizationIndex);
    log.ActiveIndex(kFurniture, home.eventIndex, home.eventCustomizationIndex);
  }
}

CloudLoadOutcome CloudProgress::Load(DataHolder& profile, const Engine::CloudStore& cloud, const Options& options,
                                     const std::function<void()>& ownershipChanged) {
  const CloudLog log(options.debug, "LOADED");
  CloudLoadOutcome outcome;
  // Amounts are neither added nor compared: 500 in the cloud replaces 100 and 900 alike. With 0
  // the profile keeps its cash and `outcome.cash` stays empty.
  if (const int32_t cash = cloud.GetInt(kCash); cash > 0) {
    profile.playerCash = cash;
    outcome.cash = cash;
    log.Wallet(kCash, cash);
  }
  if (const int32_t crypto = cloud.GetInt(kCrypto); crypto > 0) {
    profile.playerCrypto = crypto;
    outcome.crypto = crypto;
    log.Wallet(kCrypto, crypto);
  }
  // Car flags come first because the engine and turbo pass below asks CountsAsOwned; in the other
  // order a car owned only in the cloud would miss its parts in this load.
  for (RuntimeVehicleData& car : profile.runtimeVehicleData)
    LoadFlag(cloud, kCarOwned, car.vehicleIndex, car.vehicleOwned, log);
  for (RuntimeAvatarData& avatar : profile.runtimeAvatarData)
    LoadFlag(cloud, kAvatarOwned, avatar.avatarIndex, avatar.avatarOwned, log);
  // The default argument is an empty function, and calling one throws, hence the test.
  if (ownershipChanged) ownershipChanged();
  for (RuntimeVehicleData& car : profile.runtimeVehicleData) {
    // Ownership on the device is enough here: a car without a cloud flag still has its engine and
    // turbo keys looked up.
    if (!CountsAsOwned(car, options)) continue;
    LoadActiveIndex(cloud, kEngine, car.vehicleIndex, car.vehicleEngine, log);
    LoadActiveIndex(cloud, kTurbo, car.vehicleIndex, car.vehicleTurbo, log);
  }
  for (RuntimeCustomizationData& part : profile.runtimeCustomizationData)
    LoadFlag(cloud, kPartOwned, part.customizationIndex, part.customizationOwned, log);
  LoadEvents(profile.runtimeRaceData, kRaceKeys, cloud, log);
  LoadEvents(profile.runtimeParkingData, kParkingKeys, cloud, log);
  // Furniture is read only when the cloud itself has the home as owned; a home owned on the device
  // alone keeps its own set.
  for (RuntimeEventData& home : profile.runtimePropertyData)
    if (LoadFlag(cloud, kPropertyOwned, home.eventIndex, home.eventUnlocked, log))
      LoadActiveIndex(cloud, kFurniture, home.eventIndex, home.eventCustomizationIndex, log);
  return outcome;
}

}  // namespace GameAssets::Scripts::Progress
