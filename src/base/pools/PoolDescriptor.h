#pragma once

#include <cstdint>
#include <vector>

#include "base/pools/IPoolDescriptor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Varkendel {

// Base component of every pooled object: effects, projectiles, damage and buff objects.
class PoolDescriptor : public Engine::Behaviour, public IPoolDescriptor {
 public:
  int32_t poolSize = 30;
  Engine::Event<> onInitPrefab;
  Engine::Event<> onGetInstance;

  IPoolDescriptor* ObjectPrefab() const override { return objectPrefab_; }
  void SetObjectPrefab(IPoolDescriptor* prefab) override { objectPrefab_ = prefab; }
  Engine::GameObject* PoolObject() const override;
  Engine::Transform* PoolTransform() const override;
  Engine::Object* PoolSelf() override { return this; }
  int32_t PoolSize() const override { return poolSize; }
  void InitPrefab() override;
  void OnGetInstance() override;

  // Returns the object to its template's pool after `delay` seconds of game time.
  virtual void PushBack(float delay);
  // Stops the object (OnPushBack) and returns it to its template's pool now. Delayed push
  // backs still pending for this use are dropped. An object already back in its pool is left as
  // it is (with a warning).
  virtual void PushBack();

  template <class V>
  void Fields(V& v) {
    v("poolSize", poolSize);
  }

 protected:
  // Derived objects stop their effects here.
  virtual void OnPushBack() {}

 private:
  void CancelPendingPushBacks();

  IPoolDescriptor* objectPrefab_ = nullptr;
  std::vector<uint64_t> pendingPushBacks_;  // Invoke ids of PushBack(delay)
};

}  // namespace Varkendel
