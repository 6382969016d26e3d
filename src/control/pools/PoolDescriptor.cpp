#include "control/pools/PoolDescriptor.h"

#include "control/pools/PoolSystem.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

Engine::GameObject* PoolDescriptor::PoolObject() const { return IsAttached() ? &GetGameObject() : nullptr; }

Engine::Transform* PoolDescriptor::PoolTransform() const { return IsAttached() ? &GetTransform() : nullptr; }

void PoolDescriptor::InitPrefab() { onInitPrefab.Invoke(); }

void PoolDescriptor::OnGetInstance() { onGetInstance.Invoke(); }

void PoolDescriptor::PushBack(float delay) {
  pendingPushBacks_.push_back(Invoke([this] { PushBack(); }, delay));
}

void PoolDescriptor::PushBack() {
  // A timer left from this use must not return the instance in the middle of its next use.
  for (uint64_t id : pendingPushBacks_) CancelInvoke(id);
  pendingPushBacks_.clear();
  OnPushBack();
  PoolSystem::PushBack(this);
}

}  // namespace Varkendel
