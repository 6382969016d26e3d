#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/pools/PoolDescriptor.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "kinds/effects/EffectMaterialType.h"
#include "kinds/effects/FxCollection.h"

namespace Varkendel {

// A pooled visual and sound effect: hit sparks, auras, launch flashes. It lives `lifeTime`
// seconds of game time (a looping one until DestroyEffect or PushBack) and may follow a target,
// whose loss ends it. Local to each peer.
class GameEffect : public PoolDescriptor {
 public:
  std::string effectSocket;  // the model socket it is placed at
  bool isLoop = false;
  float lifeTime = 1;
  // One plays when it starts; empty entries play nothing. Template data: instances play their
  // template's list (clips are not copied with the object).
  std::vector<Engine::AudioClipPtr> randomSoundEffects;
  EffectMaterialType effectType = EffectMaterialType::Default;
  double destroyTime = -1;  // game time of its return; -1 for none

  template <class V>
  void Fields(V& v) {
    PoolDescriptor::Fields(v);
    v("effectSocket", effectSocket);
    v("isLoop", isLoop);
    v("lifeTime", lifeTime);
    v("effectType", effectType);
  }

  Engine::Transform* FollowingTarget() const { return followingTarget_.Get(); }
  // A null target is ignored (the previous one stays).
  void SetFollowingTarget(Engine::Transform* target);
  bool IntendToFollowingTarget() const { return intendToFollowingTarget_; }

  Engine::Transform& CacheTransform() const;
  FxCollection& Fx();

  // Activates the object, sets its destroy time, plays one random sound at its position and its
  // collection.
  virtual void Play();
  // Loops off; returns `lifeTime` seconds of game time from now.
  void DestroyEffect();
  // Back to the pool when it came from one; otherwise only deactivated.
  void PushBack() override;
  using PoolDescriptor::PushBack;

  void InitPrefab() override;
  void OnGetInstance() override;

 protected:
  const std::vector<Engine::AudioClipPtr>& SoundClips() const;
  void Update() override;
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::Transform> followingTarget_;
  bool intendToFollowingTarget_ = false;
  std::unique_ptr<FxCollection> fxCollection_;
  // The template as an effect, looked up once per template rather than on every play.
  mutable const IPoolDescriptor* clipsFrom_ = nullptr;
  mutable const GameEffect* clipsPrefab_ = nullptr;
};

}  // namespace Varkendel
