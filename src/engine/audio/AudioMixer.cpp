/*
 * Keeps the groups as a flat list in which each entry holds its parent's index, with "Master" at
 * index 0 and parent -1. Exposed parameters map a name to a group index, which stays valid because
 * groups are only appended. Gains are computed on request by walking up the parents, so a volume
 * change needs no propagation.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/math/Mathf.h"

namespace Engine {

AudioMixer::AudioMixer() { groups_.push_back({"Master", -1, 0}); }

int32_t AudioMixer::Find(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int32_t>(i);
  return -1;
}

void AudioMixer::AddGroup(std::string name, std::string_view parent) {
  if (Find(name) >= 0) throw std::invalid_argument("AudioMixer: group '" + name + "' added twice");
  // The parent must already exist, so its index is lower than the new group's and the walk in
  // EffectiveGain cannot cycle.
  const int32_t p = Find(parent);
  if (p < 0) throw std::invalid_argument("AudioMixer: unknown parent group '" + std::string(parent) + "'");
  groups_.push_back({std::move(name), p, 0});
}

void AudioMixer::Expose(std::string parameter, std::string_view group) {
  const int32_t g = Find(group);
  if (g < 0) throw std::invalid_argument("AudioMixer: unknown group '" + std::string(group) + "'");
  // Exposing a parameter name again points it at the new group.
  exposed_[std::move(parameter)] = g;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
  auto it = exposed_.find(std::string(parameter));
  if (it == exposed_.end()) return false;
  float& stored = groups_[static_cast<size_t>(it->second)].volumeDb;
  stored = Mathf::Clamp(db, kMinDb, kMaxDb);
  volumeChanged.Invoke(it->first, stored);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
  auto it = exposed_.find(std::string(parameter));
  if (it == exposed_.end()) return false;
  db = groups_[static_cast<size_t>(it->second)].volumeDb;
  return true;
}

float AudioMixer::GroupVolumeDb(std::string_view group) const {
  const int32_t g = Find(group);
  return g < 0 ? 0.0f : groups_[static_cast<size_t>(g)].volumeDb;
}

void AudioMixer::SetGroupVolumeDb(std::string_view group, float db) {
  const int32_t g = Find(group);
  if (g < 0) throw std::invalid_argument("AudioMixer: unknown group '" + std::string(group) + "'");
  groups_[static_cast<size_t>(g)].volumeDb = Mathf::Clamp(db, kMinDb, kMaxDb);
}

float AudioMixer::EffectiveGain(std::string_view group) const {
  int32_t g = Find(group);
  if (g < 0) g = 0;  // an unknown group plays through the master
  float gain = 1;
  // A group at -20 dB under a master at -20 dB gives 0.1 x 0.1 = 0.01.
  for (; g >= 0; g = groups_[static_cast<size_t>(g)].parent)
    gain *= DbToLinear(groups_[static_cast<size_t>(g)].volumeDb);
  return gain;
}

// The formula alone would give 0.0001 at -80 dB, so the floor is cut to true silence.
float AudioMixer::DbToLinear(float db) { return db <= kMinDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

float AudioMixer::LinearToDb(float linear) {
  // 0.0001 is the gain at -80 dB; stopping there also keeps zero and negatives out of log10.
  return linear <= 0.0001f ? kMinDb : Mathf::Clamp(20.0f * std::log10(linear), kMinDb, kMaxDb);
}

}  // namespace Engine
