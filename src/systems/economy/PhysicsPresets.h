#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "definitions/driving/VehiclePhysicsData.h"
#include "definitions/driving/VehiclePhysicsRuntime.h"

namespace GameAssets::Scripts::Economy {

// The car-physics presets handed to cars, and their remote keys: "player" or "ai" followed by a
// setting's name with a capital first letter, for the eleven flags and forty-one reals.
class PhysicsPresets {
 public:
  // A new run-time preset with every setting of `data` but its name.
  static std::shared_ptr<Data::VehiclePhysicsRuntime> PhysicsPreset(const Data::VehiclePhysicsData& data);

  static std::string RemoteKey(std::string_view prefix, std::string_view setting);

  // Calls fn(key, bool&) or fn(key, float&) for each remotely tuned setting of `preset`, in order.
  template <class P, class Fn>
  static void ForEachRemoteSetting(std::string_view prefix, P& preset, Fn&& fn) {
    auto visit = [&](const char* name, auto& field) {
      using T = std::remove_cvref_t<decltype(field)>;
      if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float>) fn(RemoteKey(prefix, name), field);
    };
    Data::VehiclePhysicsFields(visit, preset);
  }

  static constexpr std::string_view kPlayerPrefix = "player";
  static constexpr std::string_view kAiPrefix = "ai";
  static constexpr int kRemoteSettingCount = 52;
};

}  // namespace GameAssets::Scripts::Economy
