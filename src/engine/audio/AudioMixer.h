#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

// Groups of sound with a volume each in decibels, nested under "Master"; volume parameters
// are exposed by name. -80 dB is silence.
class AudioMixer {
 public:
  static constexpr float kMinDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;

  AudioMixer();

  // A new group under `parent` (a group added twice or an unknown parent is a fault).
  void AddGroup(std::string name, std::string_view parent = "Master");
  bool HasGroup(std::string_view name) const { return Find(name) >= 0; }
  // Exposes the volume of `group` as the parameter `parameter`.
  void Expose(std::string parameter, std::string_view group);

  // Exposed parameters: false for an unknown name (nothing changes).
  bool SetFloat(std::string_view parameter, float db);
  bool GetFloat(std::string_view parameter, float& db) const;

  float GroupVolumeDb(std::string_view group) const;
  void SetGroupVolumeDb(std::string_view group, float db);
  // Linear gain of the group with its parents applied (0 when any of them is at -80 dB).
  float EffectiveGain(std::string_view group) const;

  // Raised by SetFloat with the parameter and the stored (clamped) value.
  Event<const std::string&, float> volumeChanged;

  static float DbToLinear(float db);
  static float LinearToDb(float linear);

 private:
  struct Group {
    std::string name;
    int32_t parent;
    float volumeDb;
  };
  int32_t Find(std::string_view name) const;
  std::vector<Group> groups_;
  std::unordered_map<std::string, int32_t> exposed_;
};

}  // namespace Engine
