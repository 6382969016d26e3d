#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class PreferenceStore;
}

namespace GameAssets::Scripts::Progress {

// How `GameData` builds its keys, and where it reads and writes them.
struct GameDataKeys {
  // prefix + profile
  static std::string PerProfile(std::string_view prefix, std::string_view profile);
  // prefix + profile + "_" + index
  static std::string PerProfileItem(std::string_view prefix, std::string_view profile, int32_t index);
  // prefix + index + "_" + profile
  static std::string PerItemProfile(std::string_view prefix, int32_t index, std::string_view profile);

  // The current world's preference store.
  static Engine::PreferenceStore& Store();
  // Logs the accessor's line while GameData::debug is on.
  static void Trace(std::string_view line);
};

}  // namespace GameAssets::Scripts::Progress
