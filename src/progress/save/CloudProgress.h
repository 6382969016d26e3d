#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine {
class CloudStore;
}

namespace GameAssets::Scripts::Progress {

class DataHolder;

// What a load from the cloud put into the profile's wallet: each value when it replaced the
// device's.
struct CloudLoadOutcome {
  std::optional<int32_t> cash;
  std::optional<int32_t> crypto;
};

// Copies the current profile's main progress to the cloud key-value store and merges it back:
// wallet, owned cars with their engine and turbo, owned parts and avatars, unlocked races and
// parking events with their best results, owned homes with their furniture. The keys carry no
// profile name, so one cloud account holds one copy, loaded into whichever profile is current.
// Everything else of the profile stays on the device.
class CloudProgress {
 public:
  struct Options {
    std::optional<int32_t> defaultCarIndex;  // the player's default car counts as owned
    bool debug = false;                      // one "SAVED ..." or "LOADED ..." line per key
  };

  // Writes the keys of every record that qualifies; a record that does not writes nothing, so
  // what an earlier save wrote for it stays in the store.
  static void Save(const DataHolder& profile, Engine::CloudStore& cloud, const Options& options);
  // Merges and never removes: owned and unlocked flags are only set, values found in the cloud
  // replace the device's (a worse best result too), and a zero or missing value changes nothing.
  // Best results are read only for events unlocked in the cloud. `ownershipChanged` runs once the
  // cars and avatars are merged, before their parts are.
  static CloudLoadOutcome Load(DataHolder& profile, const Engine::CloudStore& cloud, const Options& options,
                               const std::function<void()>& ownershipChanged = {});
};

}  // namespace GameAssets::Scripts::Progress
