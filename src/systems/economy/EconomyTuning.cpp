/*
 * Expands the tuning list into a compile-time table that ties each remote key to the member it
 * feeds.
 */
#include "systems/economy/EconomyTuning.h"

namespace GameAssets::Scripts::Economy {

namespace {

// The winning-point keys spell the ordinal with a small letter ("winningPoints1st").
constexpr std::string_view RemoteKeyOf(std::string_view field) {
  if (field == "winningPoints1St") return "winningPoints1st";
  if (field == "winningPoints2Nd") return "winningPoints2nd";
  if (field == "winningPoints3Rd") return "winningPoints3rd";
  return field;
}

}  // namespace

std::span<const TuningKey> EconomyTuning::Keys() {
// The key text comes from the field's own name, so renaming a field also renames its remote key.
#define ECONOMY_INT_KEY(Getter, field, value) \
  TuningKey{RemoteKeyOf(#field), TuningKind::Integer, &EconomyTuning::field, nullptr, nullptr},
#define ECONOMY_REAL_KEY(Getter, field, value) \
  TuningKey{RemoteKeyOf(#field), TuningKind::Real, nullptr, &EconomyTuning::field, nullptr},
#define ECONOMY_FLAG_KEY(Getter, field, value) \
  TuningKey{RemoteKeyOf(#field), TuningKind::Flag, nullptr, nullptr, &EconomyTuning::field},
// Expands to nothing, so an L entry leaves no row and no stray comma.
#define ECONOMY_NO_KEY(Getter, field, value)
  static constexpr std::array kKeys{
      ECONOMY_TUNING_VALUES(ECONOMY_INT_KEY, ECONOMY_REAL_KEY, ECONOMY_FLAG_KEY, ECONOMY_NO_KEY)};
#undef ECONOMY_INT_KEY
#undef ECONOMY_REAL_KEY
#undef ECONOMY_FLAG_KEY
#undef ECONOMY_NO_KEY
  // Stops the build when a keyed entry is added or removed without changing kRemoteKeyCount.
  static_assert(kKeys.size() == kRemoteKeyCount);
  return kKeys;
}

}  // namespace GameAssets::Scripts::Economy
