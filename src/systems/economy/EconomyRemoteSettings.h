#pragma once

#include <memory>
#include <string_view>

#include "definitions/driving/VehiclePhysicsRuntime.h"
#include "engine/services/RemoteConfig.h"
#include "systems/economy/EconomyTuning.h"

namespace GameAssets::Scripts::Economy {

// The 300 remote keys of the economy: the defaults registered with the remote configuration and
// the reads that bring the activated values back.
class EconomyRemoteSettings {
 public:
  // The player keys, the AI keys, then the economy keys, from the current values.
  static Engine::RemoteConfig::Defaults Defaults(const Data::VehiclePhysicsRuntime& player,
                                                 const Data::VehiclePhysicsRuntime& ai, const EconomyTuning& tuning);

  // Reads every economy key into `tuning`: integers keep their low 32 bits, reals are narrowed to
  // the nearest 32-bit value. A result below 0 (or a real that is not finite) is refused with a
  // warning naming the key, and the value stays as it was.
  static void ApplyTuning(const Engine::RemoteConfig& remote, EconomyTuning& tuning);

  // A new preset with the steering type and curve of `current` and the keys under `prefix`.
  static std::shared_ptr<Data::VehiclePhysicsRuntime> ApplyPreset(const Engine::RemoteConfig& remote,
                                                                  std::string_view prefix,
                                                                  const Data::VehiclePhysicsRuntime& current);
};

}  // namespace GameAssets::Scripts::Economy
