#pragma once

#include <cstdint>
#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
class Collider;
class GameObject;
}  // namespace Engine

namespace Varkendel {

// A trigger on a foot of the avatar: a step onto a collider sounds with the step clips of the
// surface there (the ground record of its ground entity), in water with the water steps. One
// step sounds at a time per foot, and the foot is ready again 0.05 s of game time after it.
// Nothing sounds under water or while the footstep component disables it (riding). Without a
// collider of its own it makes a trigger sphere on its object, which is off while the footsteps
// are disabled (riding). Trigger volumes and the colliders of
// its own character are no ground to step on.
class FootStepDetector : public Engine::Behaviour {
 public:
  // The layer the detector's object moves to: a detector layer, so that placement detectors and
  // queries on the building layer never see the feet.
  static constexpr int32_t kDetectorLayer = 2;
  static constexpr float kRearmDelay = 0.05f;
  // The surface id steps in water count as.
  static constexpr int32_t kWaterSurfaceId = 9;

  // The radius of the trigger sphere the detector makes when its object has no collider.
  float triggerRadius = 0.15f;
  bool footStepSoundDisabled = false;
  bool characterInWater = false;
  bool characterUnderWater = false;
  Engine::Ref<Engine::AudioSource> footstepAudioSource;
  int32_t currentSurfaceId = 0;
  bool collisionDetected = false;
  bool soundPlaying = false;

  template <class V>
  void Fields(V& v) {
    v("triggerRadius", triggerRadius);
  }

  // The object of the ground last stepped on; none before a step onto a ground entity.
  Engine::GameObject* CurrentSurface() const { return currentSurface_.Get(); }
  // The clip of the last step; none before one sounded.
  const Engine::AudioClipPtr& LastClip() const { return lastClip_; }
  // A collider entered the trigger: a step onto it (what the physics world's trigger reports).
  void Step(Engine::Collider& other);

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Engine::Collider& other) override { Step(other); }

 private:
  // The foot's own collider, off while the footsteps are disabled.
  Engine::Ref<Engine::Collider> trigger_;
  Engine::Ref<Engine::GameObject> currentSurface_;
  // The steps' clip, pitch and volume draws: a stream of their own, so that a step's sound never
  // moves the game's random sequence (the same world plays the same on every run, feet or not).
  std::minstd_rand random_;
  Engine::AudioClipPtr lastClip_;
  float rearmRemaining_ = 0;
};

}  // namespace Varkendel
