#include "base/pools/PoolDescriptor.h"

#include "base/pools/PoolSystem.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

Engine::GameObject* PoolDescriptor::PoolObject() const { return IsAttached() ? &GetGameObject() : nullptr; }

Engine::Transform* PoolDescriptor::PoolTransform() const { return IsAttached() ? &GetTransform() : nullptr; }

void PoolDescriptor::InitPrefab() { onInitPrefab.Invoke(); }

void PoolDescriptor::OnGetInstance() {
  // A timer left from an earlier use, however that use ended, must not end this one.
  CancelPendingPushBacks();
  onGetInstance.Invoke();
}

void PoolDescriptor::PushBack(float delay) {
  pendingPushBacks_.push_back(Invoke([this] { PushBack(); }, delay));
}

void PoolDescriptor::PushBack() {
  CancelPendingPushBacks();
  if (PoolSystem::IsQueued(this)) {
    PoolSystem::PushBack(this);  // refused with a warning; the object is already stopped
    return;
  }
  OnPushBack();
  PoolSystem::PushBack(this);
}

void PoolDescriptor::CancelPendingPushBacks() {
  for (uint64_t id : pendingPushBacks_) CancelInvoke(id);
  pendingPushBacks_.clear();
}

}  // namespace Varkendel
