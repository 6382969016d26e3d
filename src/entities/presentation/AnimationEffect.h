#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class ClipPlayer;
}

namespace Varkendel {

// Plays one clip on its object: a clip player is added when the object has none, the clip is kept
// under its name and played, and the player is removed again 0.1 s of real time after the clip's
// length. A newer clip cuts the one before short; the player then goes when the newer one ends.
class AnimationEffect : public Engine::Behaviour {
 public:
  static constexpr float kExtraWait = 0.1f;

  Engine::Ref<Engine::ClipPlayer> anim;
  float clipLenght = 0;

  void PlayAnimationEffect(const Engine::AnimationClipPtr& clip);
  bool IsRunning() const { return running_; }

 protected:
  void Update() override;

 private:
  bool running_ = false;
  double endTime_ = 0;
};

}  // namespace Varkendel
