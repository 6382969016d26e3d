#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class AudioSource;
class GameObject;

// The sound output of one world: its mixer, the voices playing, the global pause and the
// backend. Sounds run on real time: a non-looping voice ends after its clip length / pitch of
// real seconds, and stands still while the output is paused.
class Audio : public WorldService {
 public:
  explicit Audio(World& world);
  ~Audio() override;
  static Audio& Of(World& world) { return world.Service<Audio>(); }

  AudioMixer& Mixer() { return mixer_; }
  // Replaces the backend (headless recording by default).
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *backend_; }
  // The headless backend, or null when another one is set.
  HeadlessAudioBackend* Recorder() const { return dynamic_cast<HeadlessAudioBackend*>(backend_.get()); }

  // Pauses or resumes all output (the listener's pause); voices keep their place.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // Listener volume, 0..1, over everything.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  // Plays a clip once at a world position from a temporary object that goes away when the
  // sound has ended. Returns that object.
  GameObject* PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume = 1);

  // Voices, for sources (not for game code).
  uint64_t StartVoice(AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot);
  void StopVoice(uint64_t voice);
  void PauseVoice(uint64_t voice, bool paused);
  void SetVoicePitch(uint64_t voice, float pitch);
  bool VoiceActive(uint64_t voice);  // playing or paused by its source, not yet ended
  float VoiceTime(uint64_t voice);   // seconds into the clip
  size_t ActiveVoiceCount();
  double Now() const;

  // What a voice should sound like now, read from its source each frame by an output that
  // follows changes made while it plays (fades, mutes, moving sources).
  struct VoiceState {
    float volume = 1;  // the source's volume times the one-shot's scale; 0 while muted
    float pitch = 1;
    float spatialBlend = 0;
    Vector3 position;
  };
  // False when the voice has ended or its source is gone.
  bool VoiceStateOf(uint64_t voice, VoiceState& out);

  void AfterFrame() override;

 private:
  struct Voice {
    uint64_t id = 0;
    Ref<AudioSource> source;
    AudioClipPtr clip;
    float pitch = 1;
    float volumeScale = 1;
    bool loop = false;
    bool sourcePaused = false;
    double basePosition = 0;  // clip seconds at baseTime
    double baseTime = 0;
  };
  bool Running(const Voice& v) const { return !paused_ && !v.sourcePaused; }
  double Position(const Voice& v) const;
  void Rebase(Voice& v);
  bool Ended(const Voice& v) const;
  Voice* Find(uint64_t id);
  AudioEvent Describe(AudioEvent::Kind kind, const Voice& v) const;
  void Reap();

  World& world_;
  AudioMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<Ref<GameObject>> temporaries_;
  uint64_t nextVoice_ = 1;
  bool paused_ = false;
  float volume_ = 1;
};

}  // namespace Engine
