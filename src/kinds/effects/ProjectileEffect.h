#pragma once

#include <memory>

#include "base/pools/PoolDescriptor.h"
#include "kinds/effects/FxCollection.h"

namespace Engine {
class Transform;
}

namespace Varkendel {

// Drawn along a ray attack on clients: it moves forward at `speed` and returns to its pool once
// it has travelled `distance` (in game time). Its collection plays when it is taken from the
// pool and stops when it goes back.
class ProjectileEffect : public PoolDescriptor {
 public:
  float speed = 0;
  float lifeTime = 1;

  template <class V>
  void Fields(V& v) {
    PoolDescriptor::Fields(v);
    v("speed", speed);
  }

  Engine::Transform& CacheTransform() const;
  FxCollection& Fx();

  virtual void Setup(float distance, float speed);
  virtual void PlayFx();
  virtual void StopFx();

  void InitPrefab() override;
  void OnGetInstance() override;

 protected:
  void Update() override;
  void OnPushBack() override;

 private:
  std::unique_ptr<FxCollection> fxCollection_;
};

}  // namespace Varkendel
