#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// A particle emitter's play state: playing and emitting after Play, emitting no more after Stop.
// With playOnAwake it starts each time it is enabled. Headless, no particles are simulated.
class ParticleSystem : public Behaviour {
 public:
  bool loop = true;
  bool playOnAwake = true;
  float duration = 1;  // seconds of one emission cycle

  template <class V>
  void Fields(V& v) {
    v("loop", loop);
    v("playOnAwake", playOnAwake);
    v("duration", duration);
  }

  void Play() {
    playing_ = true;
    ++playCount_;
  }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_; }
  int PlayCount() const { return playCount_; }

 protected:
  void OnEnable() override {
    if (playOnAwake) Play();
  }
  void OnDisable() override { playing_ = false; }

 private:
  bool playing_ = false;
  int playCount_ = 0;
};

}  // namespace Engine
