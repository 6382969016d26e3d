#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"

namespace Engine {

// A particle emitter's play state: playing and emitting after Play, emitting no more after Stop.
// With playOnAwake it starts each time it is enabled. Headless, no particles are simulated; the
// window simulates and draws them from the look below: while emitting, `rateOverTime` particles a
// second plus `rateOverDistance` for each metre the emitter moves (a non-looping one only during
// the first `duration` seconds after Play), each leaving along the emitter's forward axis within
// `shapeAngle` degrees at `startSpeed`, pulled down by `gravityModifier` times gravity, shrinking
// from `startSize` to nothing and fading from `startColor`'s alpha to clear over `startLifetime`
// seconds; at most `maxParticles` live at once. Smoke and dust take the scene's light and fog as
// the ground does; an `emissive` system (sparks, flames, glows) shines in its own colour.
class ParticleSystem : public Behaviour {
 public:
  bool loop = true;
  bool playOnAwake = true;
  float duration = 1;  // seconds of one emission cycle
  Color startColor{1, 1, 1, 1};
  float startSize = 0.2f;      // metres across
  float startSpeed = 1;        // metres a second
  float startLifetime = 1;     // seconds
  float rateOverTime = 10;     // particles a second
  float rateOverDistance = 0;  // particles a metre moved
  float gravityModifier = 0;   // times gravity, downwards
  float shapeAngle = 25;       // degrees off the forward axis
  int maxParticles = 100;
  bool emissive = false;  // drawn in its own colour, unlit

  template <class V>
  void Fields(V& v) {
    v("loop", loop);
    v("playOnAwake", playOnAwake);
    v("duration", duration);
    v("startColor", startColor);
    v("startSize", startSize);
    v("startSpeed", startSpeed);
    v("startLifetime", startLifetime);
    v("rateOverTime", rateOverTime);
    v("rateOverDistance", rateOverDistance);
    v("gravityModifier", gravityModifier);
    v("shapeAngle", shapeAngle);
    v("maxParticles", maxParticles);
    v("emissive", emissive);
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
