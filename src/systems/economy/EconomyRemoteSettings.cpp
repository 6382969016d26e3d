/*
 * Moves the economy's settings to and from the remote configuration: current values go out as
 * defaults, activated values come back in. Both directions walk the same lists,
 * ForEachRemoteSetting for the driving presets and EconomyTuning::Keys for the tuning, so a key is
 * spelled alike when registered and when read. Tuning is changed in place, while a preset is built
 * as a new object.
 */
#include "systems/economy/EconomyRemoteSettings.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "systems/economy/PhysicsPresets.h"

namespace GameAssets::Scripts::Economy {

namespace {

const Engine::Logger& RemoteLog() {
  static const Engine::Logger log{"EconomyManager"};
  return log;
}

void AddPreset(Engine::RemoteConfig::Defaults& defaults, std::string_view prefix,
               const Data::VehiclePhysicsRuntime& preset) {
  auto copy = preset;  // the visitor wants mutable fields
  PhysicsPresets::ForEachRemoteSetting(prefix, copy, [&defaults](const std::string& key, auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    // The kind is picked at compile time from the field's type; ApplyPreset makes the same split,
    // so a key is read back as the kind it was registered with.
    if constexpr (std::is_same_v<T, bool>) defaults[key] = Engine::RemoteValue::FromBool(value);
    else defaults[key] = Engine::RemoteValue::FromDouble(value);
  });
}

void Refuse(std::string_view key, const std::string& value, const std::string& kept) {
  RemoteLog().Warning("Remote value of \"" + std::string(key) + "\" refused: " + value +
                      " is not a valid amount; keeping " + kept);
}

}  // namespace

Engine::RemoteConfig::Defaults EconomyRemoteSettings::Defaults(const Data::VehiclePhysicsRuntime& player,
                                                               const Data::VehiclePhysicsRuntime& ai,
                                                               const EconomyTuning& tuning) {
  Engine::RemoteConfig::Defaults defaults;
  AddPreset(defaults, PhysicsPresets::kPlayerPrefix, player);
  AddPreset(defaults, PhysicsPresets::kAiPrefix, ai);
  for (const TuningKey& key : EconomyTuning::Keys()) {
    Engine::RemoteValue value;
    // The kind must be tested first: the other two member pointers of the row are null and must
    // not be applied.
    switch (key.kind) {
      case TuningKind::Integer: value = Engine::RemoteValue::FromInt(tuning.*key.integer); break;
      case TuningKind::Real: value = Engine::RemoteValue::FromDouble(tuning.*key.real); break;
      case TuningKind::Flag: value = Engine::RemoteValue::FromBool(tuning.*key.flag); break;
    }
    defaults[std::string(key.key)] = value;
  }
  return defaults;
}

void EconomyRemoteSettings::ApplyTuning(const Engine::RemoteConfig& remote, EconomyTuning& tuning) {
  for (const TuningKey& key : EconomyTuning::Keys()) {
    switch (key.kind) {
      case TuningKind::Integer: {
        // Going through unsigned keeps the masking free of sign trouble. 4294967301 (2^32 + 5)
        // comes out as 5, while 2147483648 comes out as -2147483648 and is refused below.
        const auto raw = static_cast<uint64_t>(remote.GetLong(key.key));
        const auto value = static_cast<int32_t>(static_cast<uint32_t>(raw & 0xFFFFFFFFu));
        if (value < 0) Refuse(key.key, std::to_string(value), std::to_string(tuning.*key.integer));
        else tuning.*key.integer = value;
        break;
      }
      case TuningKind::Real: {
        // Narrowed before the test, so a double too large for a float is caught as infinity. NaN
        // needs the finite test, since NaN < 0 is false.
        const auto value = static_cast<float>(remote.GetDouble(key.key));
        if (!std::isfinite(value) || value < 0)
          Refuse(key.key, std::to_string(value), std::to_string(tuning.*key.real));
        else tuning.*key.real = value;
        break;
      }
      case TuningKind::Flag: tuning.*key.flag = remote.GetBool(key.key); break;
    }
  }
}

std::shared_ptr<Data::VehiclePhysicsRuntime> EconomyRemoteSettings::ApplyPreset(
    const Engine::RemoteConfig& remote, std::string_view prefix, const Data::VehiclePhysicsRuntime& current) {
  auto preset = std::make_shared<Data::VehiclePhysicsRuntime>();
  // The preset starts from its own defaults, so these two must be carried over by hand before the
  // visitor fills in the remote fields.
  preset->steeringType = current.steeringType;
  preset->steeringCurve = current.steeringCurve;
  PhysicsPresets::ForEachRemoteSetting(prefix, *preset, [&remote](const std::string& key, auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, bool>) value = remote.GetBool(key);
    else value = static_cast<float>(remote.GetDouble(key));
  });
  return preset;
}

}  // namespace GameAssets::Scripts::Economy
