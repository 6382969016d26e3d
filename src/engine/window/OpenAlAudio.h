#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/window/ContentFiles.h"

// OpenAL's device and context (ALCdevice, ALCcontext), kept out of this header.
struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Engine {

class World;

// Sound through OpenAL Soft. Each voice the audio service starts is an OpenAL source whose gain
// is its volume times its mixer group's gain (the groups' decibels, with their parents) times
// the listener volume; a voice with a spatial blend of a half or more is placed in 3D against
// the world's first enabled audio listener, the others play flat. Clips are Ogg Vorbis files
// under the content folder, sounds/<clip name>.ogg, decoded once; a clip that is missing or
// does not decode is reported once and stays silent. Update once per frame: it follows the
// mixer, the pause and the listener, and lets finished sources go.
class OpenAlAudio : public AudioBackend {
 public:
  // The system's default output device; throws WindowError when there is none.
  static std::unique_ptr<OpenAlAudio> OpenDevice(World& world, ContentFiles files);
  // A loopback device that renders only when asked (tests, capture): 44.1 kHz float stereo.
  static std::unique_ptr<OpenAlAudio> OpenLoopback(World& world, ContentFiles files);
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  void Submit(const AudioEvent& event) override;
  void Update();
  // Loopback only: the next `frames` frames of output, left and right interleaved.
  std::vector<float> Render(int32_t frames);
  static constexpr int32_t kLoopbackRate = 44100;
  size_t SourceCount() const { return voices_.size(); }

 private:
  struct Voice {
    uint32_t source = 0;
    std::string group;
    float volume = 1;
    bool sourcePaused = false;  // by its source: the global resume leaves it paused
  };
  OpenAlAudio(World& world, ContentFiles files, ALCdevice_struct* device, bool loopback);
  uint32_t Buffer(const std::string& clip);
  void ApplyGain(const Voice& voice);
  void Release(uint64_t voice);

  World& world_;
  ContentFiles files_;
  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  bool loopback_ = false;
  std::map<std::string, uint32_t> buffers_;  // 0: a clip that cannot be played
  std::map<uint64_t, Voice> voices_;
};

}  // namespace Engine
