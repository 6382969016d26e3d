#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

// Sends an event to the handlers on an object, or bubbles it up to the nearest ancestor that
// has one. Only active and enabled behaviours take events.
class ExecuteEvents {
 public:
  template <class H>
  static bool CanHandle(const GameObject& go) {
    if (!go.ActiveInHierarchy()) return false;
    for (const auto& c : go.Components()) {
      Behaviour* b = c->AsBehaviour();
      if (b && dynamic_cast<H*>(c.get()) && b->Enabled() && !b->IsDestroyed()) return true;
    }
    return false;
  }

  // Calls fn(H&) on each handler of `go`; true when there was one.
  template <class H, class Fn>
  static bool Execute(GameObject* go, Fn&& fn) {
    if (!go || !go->ActiveInHierarchy()) return false;
    std::vector<Ref<Component>> handlers;  // a handler may change the object's components
    for (const auto& c : go->Components()) {
      Behaviour* b = c->AsBehaviour();
      if (b && dynamic_cast<H*>(c.get()) && b->Enabled() && !b->IsDestroyed()) handlers.emplace_back(c.get());
    }
    bool any = false;
    for (const Ref<Component>& r : handlers) {
      Component* c = r.Get();
      Behaviour* b = c ? c->AsBehaviour() : nullptr;
      if (!b || !b->IsActiveAndEnabled()) continue;
      fn(*dynamic_cast<H*>(c));
      any = true;
    }
    return any;
  }

  // `go` or its nearest ancestor that handles H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->GetTransform() : nullptr; t; t = t->Parent())
      if (CanHandle<H>(t->GetGameObject())) return &t->GetGameObject();
    return nullptr;
  }

  // Executes on the nearest handler up the hierarchy; returns the object that handled it.
  template <class H, class Fn>
  static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
  }
};

}  // namespace Engine
