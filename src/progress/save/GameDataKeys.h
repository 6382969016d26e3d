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

  // The stored value of `key` in the current world's store, of the value's type; `fallback` when
  // the key is absent or holds another type.
  static bool Read(std::string_view key, bool fallback);
  static int32_t Read(std::string_view key, int32_t fallback);
  static float Read(std::string_view key, float fallback);
  static std::string Read(std::string_view key, std::string_view fallback);
  static void Write(std::string_view key, bool value);
  static void Write(std::string_view key, int32_t value);
  static void Write(std::string_view key, float value);
  static void Write(std::string_view key, std::string_view value);
};

}  // namespace GameAssets::Scripts::Progress
