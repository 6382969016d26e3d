#pragma once

#include <array>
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

class OggStream;
class World;

// Sound through OpenAL Soft. Each voice the audio service starts is an OpenAL source whose gain
// is its volume times its mixer group's gain (the groups' decibels, with their parents) times
// the listener volume; a voice with a spatial blend of a half or more is placed in 3D against
// the world's first enabled audio listener, the others play flat. Clips are Ogg Vorbis files
// under the content folder, sounds/<clip name>.ogg: short ones are decoded once, long ones
// (music) are streamed through a few small buffers refilled every update. A clip that is
// missing or does not decode is reported once and stays silent. Update once per frame: it
// follows the mixer, the pause, the listener and each playing source's volume, mute, pitch and
// position, refills the streams and lets finished sources go.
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
  size_t StreamingCount() const;

  // Clips longer than this many seconds are streamed rather than decoded whole.
  void SetStreamAboveSeconds(double seconds) { streamAboveSeconds_ = seconds; }
  static constexpr double kDefaultStreamAboveSeconds = 20;
  // Each stream keeps this many buffers of a quarter second queued.
  static constexpr size_t kStreamBuffers = 4;

 private:
  // A loaded clip: a whole buffer, or the compressed bytes a stream decodes from.
  struct Clip {
    uint32_t buffer = 0;
    std::shared_ptr<const std::vector<uint8_t>> streamBytes;
    bool Playable() const { return buffer || streamBytes; }
  };
  struct Stream {
    std::unique_ptr<OggStream> decoder;
    std::array<uint32_t, kStreamBuffers> buffers{};
    bool loop = false;
    bool ended = false;  // nothing more to queue
  };
  struct Voice {
    uint32_t source = 0;
    std::string group;
    float volume = 1;
    bool sourcePaused = false;  // by its source: the global resume leaves it paused
    std::unique_ptr<Stream> stream;
  };
  OpenAlAudio(World& world, ContentFiles files, ALCdevice_struct* device, bool loopback);
  const Clip& Load(const std::string& clip);
  bool StartStream(Voice& voice, const Clip& clip, bool loop);
  // Refills the buffers the source has played; false once the stream has nothing left to play.
  bool Refill(Voice& voice);
  bool Fill(Stream& stream, uint32_t buffer);
  void Follow(uint64_t id, Voice& voice);
  void ApplyGain(const Voice& voice);
  void Release(uint64_t voice);
  void DeleteVoice(Voice& voice);

  World& world_;
  ContentFiles files_;
  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  bool loopback_ = false;
  double streamAboveSeconds_ = kDefaultStreamAboveSeconds;
  std::map<std::string, Clip> clips_;
  std::map<uint64_t, Voice> voices_;
  std::vector<int16_t> scratch_;
};

}  // namespace Engine
