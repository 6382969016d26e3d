#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// A sound emitter on an object: one main clip (Play, Stop, loop, pitch) and any number of
// overlapping one-shots. Volumes are 0..1 before the mixer group's volume.
class AudioSource : public Behaviour {
 public:
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  float spatialBlend = 0;  // 0 flat, 1 fully positioned in the world
  float minDistance = 1;
  float maxDistance = 500;
  std::string outputGroup = "Master";

  template <class V>
  void Fields(V& v) {
    v("volume", volume);
    v("pitch", pitch);
    v("loop", loop);
    v("mute", mute);
    v("playOnAwake", playOnAwake);
    v("spatialBlend", spatialBlend);
    v("minDistance", minDistance);
    v("maxDistance", maxDistance);
    v("outputGroup", outputGroup);
  }

  // Starts the main clip from the beginning (a sound already on it stops).
  void Play();
  void Stop();  // the main clip and the one-shots
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  // The main clip or a one-shot is sounding (a global pause does not change it).
  bool IsPlaying();
  // Seconds into the main clip.
  float Time();
  void SetPitch(float p);
  // The gain the output would use now: volume x mixer group x listener (0 when muted).
  float EffectiveVolume();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t mainVoice_ = 0;
  std::vector<uint64_t> oneShots_;
};

}  // namespace Engine
