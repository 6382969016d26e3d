#pragma once

#include "engine/core/GameObject.h"
#include "engine/net/NetworkBehaviour.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/IGameEntityComponent.h"

namespace Varkendel {

// An entity component: a networked behaviour on the same object as its entity (a T), run by the
// entity through its order of work. The entity sets the component's enabled flag once at creation;
// afterwards only the owning code changes it.
template <class T>
class BaseGameEntityComponent : public Engine::NetworkBehaviour, public IGameEntityComponent {
  static_assert(std::is_base_of_v<BaseGameEntity, T>);

 public:
  // The entity on the same object; a failed look-up is tried again at the next read.
  T* CacheEntity() const {
    if (!isFoundEntity_ && IsAttached()) {
      cacheEntity_ = GetGameObject().template GetComponent<T>();
      isFoundEntity_ = cacheEntity_ != nullptr;
    }
    return cacheEntity_;
  }
  // The entity's transform, not the component's own.
  Engine::Transform* CacheTransform() const {
    T* entity = CacheEntity();
    return entity ? entity->CacheTransform() : nullptr;
  }
  GameInstance* CurrentGameInstance() const {
    T* entity = CacheEntity();
    return entity ? entity->CurrentGameInstance() : nullptr;
  }
  ::BaseGameplayRule* CurrentGameplayRule() const {
    T* entity = CacheEntity();
    return entity ? entity->CurrentGameplayRule() : nullptr;
  }
  IGameNetworkManager* CurrentGameManager() const {
    T* entity = CacheEntity();
    return entity ? entity->CurrentGameManager() : nullptr;
  }

  // Calls ComponentOnEnable or ComponentOnDisable only when the flag changes.
  void SetComponentEnabled(bool enabled) final {
    if (isEnabled_ == enabled) return;
    isEnabled_ = enabled;
    if (enabled) ComponentOnEnable();
    else ComponentOnDisable();
  }

  // The entity runs the component's work through its own hooks, so the engine does not dispatch
  // the component's (empty) frame hooks: a world of entities pays one engine call per entity.
  void Awake() final { SetEnabled(false); }

  void EntityAwake() override {}
  void EntityStart() override {}
  void EntityUpdate() override {}
  void EntityLateUpdate() override {}
  void EntityFixedUpdate() override {}
  void EntityOnDestroy() override {}

  // Removed on its own, the component leaves its entity's lists; removed with the whole object,
  // it stays for the entity's destruction to run its EntityOnDestroy.
  void OnDestroy() override {
    if (!GetGameObject().IsDestroyed())
      if (T* entity = CacheEntity()) entity->ForgetComponent(this);
    NetworkBehaviour::OnDestroy();
  }

 protected:
  virtual void ComponentOnEnable() {}
  virtual void ComponentOnDisable() {}

 private:
  mutable bool isFoundEntity_ = false;
  mutable T* cacheEntity_ = nullptr;
};

}  // namespace Varkendel
