#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine::detail {

// The colliders and bodies of one physics world and those waiting to be built, for the 3D and
// the 2D world alike (their components befriend it). What building means stays with each world.
template <class World, class C, class B>
class PhysicsRegistry {
 public:
  explicit PhysicsRegistry(World& owner) : owner_(owner) {}

  const std::vector<C*>& Colliders() const { return colliders_; }
  const std::vector<B*>& Bodies() const { return bodies_; }

  template <class T>
  bool Holds(const T& component) const {
    return component.physics_ == &owner_;
  }

  // False when the component is in a world already.
  bool Add(C& c) { return Add(c, colliders_); }
  bool Add(B& b) { return Add(b, bodies_); }
  void Remove(C& c) { Remove(c, colliders_); }
  void Remove(B& b) { Remove(b, bodies_); }

  void Queue(C& c) { Queue(c, dirtyColliders_); }
  void Queue(B& b) { Queue(b, dirtyBodies_); }
  // The colliders on the body's object and below it: they move with it now, or no longer.
  void QueueCollidersBelow(const B& b) {
    for (C* c : b.GetGameObject().template GetComponentsInChildren<C>())
      if (Holds(*c)) Queue(*c);
  }

  // The nearest body of this world on the collider's object or an ancestor.
  B* FindBodyFor(const C& c) const {
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
      for (const auto& comp : t->GetGameObject().Components())
        if (auto* b = dynamic_cast<B*>(comp.get()); b && Holds(*b)) return b;
    return nullptr;
  }

  // Builds what was queued. Colliders first: each finds its body and joins or leaves it, so the
  // bodies built after them are built from the colliders they have now.
  template <class BuildCollider, class BuildBody>
  void BuildQueued(BuildCollider buildCollider, BuildBody buildBody) {
    if (dirtyColliders_.empty() && dirtyBodies_.empty()) return;
    BuildQueued(dirtyColliders_, buildCollider);
    BuildQueued(dirtyBodies_, buildBody);
  }

 private:
  template <class T>
  bool Add(T& t, std::vector<T*>& list) {
    if (t.physics_) return false;
    t.physics_ = &owner_;
    t.registryIndex_ = static_cast<int32_t>(list.size());
    list.push_back(&t);
    return true;
  }

  template <class T>
  void Remove(T& t, std::vector<T*>& list) {
    const auto i = static_cast<size_t>(t.registryIndex_);
    list[i] = list.back();
    list[i]->registryIndex_ = static_cast<int32_t>(i);
    list.pop_back();
    t.registryIndex_ = -1;
    t.physics_ = nullptr;
    t.queued_ = false;
  }

  template <class T>
  static void Queue(T& t, std::vector<Ref<T>>& queue) {
    if (t.queued_) return;
    t.queued_ = true;
    queue.emplace_back(&t);
  }

  template <class T, class Build>
  void BuildQueued(std::vector<Ref<T>>& queue, Build& build) {
    // By index: building may queue more.
    for (size_t i = 0; i < queue.size(); ++i) {
      T* t = queue[i].Get();
      if (!t || !Holds(*t) || !t->queued_) continue;
      t->queued_ = false;
      build(*t);
    }
    queue.clear();
  }

  World& owner_;
  std::vector<C*> colliders_;
  std::vector<B*> bodies_;
  std::vector<Ref<C>> dirtyColliders_;
  std::vector<Ref<B>> dirtyBodies_;
};

}  // namespace Engine::detail
