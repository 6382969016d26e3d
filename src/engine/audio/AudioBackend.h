#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Engine {

// What the sound output was asked to do.
struct AudioEvent {
  enum class Kind : uint8_t { Play, PlayOneShot, Stop, Finish, SourcePause, SourceResume, Pause, Resume, MixerVolume };
  Kind kind = Kind::Play;
  uint64_t voice = 0;
  std::string clip;    // clip name; the parameter name for MixerVolume
  std::string source;  // name of the source's object
  std::string group;   // mixer group
  float volume = 1;    // source volume (dB for MixerVolume)
  float pitch = 1;
  bool loop = false;
  float spatialBlend = 0;
  Vector3 position;
  double time = 0;  // real seconds since the world started
};

// Where sound goes: a windowed backend plays it; the headless one records it.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Submit(const AudioEvent& event) = 0;
};

class HeadlessAudioBackend : public AudioBackend {
 public:
  void Submit(const AudioEvent& event) override { events_.push_back(event); }
  const std::vector<AudioEvent>& Events() const { return events_; }
  size_t Count(AudioEvent::Kind kind, std::string_view clip = {}) const;
  // The last event of that kind (and clip), or null.
  const AudioEvent* Last(AudioEvent::Kind kind, std::string_view clip = {}) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<AudioEvent> events_;
};

}  // namespace Engine
