/*
 * Builds game objects, attaches their components and carries activation changes down the transform
 * tree. Make hands a new object to its scene, and the creating methods then place it as a root or
 * under a parent. Activation is an object's own flag combined with its parent's result; behaviours
 * hear of changes in that result through their hooks. Hooks may alter the object while it is being
 * walked, so flags are read again after them.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name) : Object(std::move(name)), world_(&world) {}

GameObject::~GameObject() {
  // Runs for the object and its components while they all still exist: components_ is freed only
  // after this body.
  ReleaseRefs();
  for (auto& c : components_) c->ReleaseRefs();
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
  return Create(World::Current(), std::move(name), scene);
}

GameObject* GameObject::Create(World& world, std::string name, Scene* scene) {
  Scene& target = scene ? *scene : world.ActiveScene();
  GameObject* go = Make(world, std::move(name), target);
  target.AddRoot(go);
  return go;
}

GameObject* GameObject::CreateInactive(World& world, std::string name, Scene& scene, Transform* parent) {
  // The parent's scene takes precedence; `scene` is used only without a parent or when the parent
  // has none.
  Scene* parentScene = parent ? parent->GetGameObject().GetScene() : nullptr;
  GameObject* go = Make(world, std::move(name), parentScene ? *parentScene : scene);
  // Nothing is on it yet, so no hook has anything to hear.
  go->activeSelf_ = false;
  go->activeInHierarchy_ = false;
  if (!parent) {
    go->scene_->AddRoot(go);
    return go;
  }
  Transform& t = *go->transform_;
  t.parent_ = parent;
  parent->children_.push_back(&t);
  ++parent->GetGameObject().structureVersion_;
  t.Touch();
  return go;
}

GameObject* GameObject::Make(World& world, std::string name, Scene& target) {
  std::unique_ptr<GameObject> owned(new GameObject(world, std::move(name)));
  GameObject* go = owned.get();
  auto transform = std::make_unique<Transform>();
  // Wired by hand because Attach refuses transforms.
  transform->gameObject_ = go;
  go->transform_ = transform.get();
  // Room for the transform and the usual few components, so adding them frees no smaller lists.
  go->components_.reserve(6);
  go->components_.push_back(std::move(transform));
  // Ownership passes to the scene here; the raw pointer is what callers keep.
  target.Adopt(std::move(owned));
  return go;
}

void GameObject::SetLayer(int32_t layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("GameObject layer must be 0..31, got " + std::to_string(layer));
  layer_ = layer;
}

void GameObject::SetLayerRecursively(int32_t layer) {
  // Throws on a bad layer before any child is touched.
  SetLayer(layer);
  for (Transform* c : transform_->Children()) c->GetGameObject().SetLayerRecursively(layer);
}

bool GameObject::IsGone(const Component* c) {
  const Behaviour* b = c ? c->AsBehaviour() : nullptr;
  return b && b->destroyed_;
}

// Takes ownership. On an inactive object no hook runs here; ActivateComponents calls them once the
// object becomes active.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  // A behaviour is never a transform, so only the other kinds need the look-up.
  if (!component->AsBehaviour() && ComponentAs<Transform>(component.get()))
    throw std::logic_error("a game object has exactly one transform");
  Component* raw = component.get();
  raw->gameObject_ = this;
  // Listed before the hooks run, so Awake can already find the component on its object.
  components_.push_back(std::move(component));
  ++structureVersion_;
  if (Behaviour* b = raw->AsBehaviour(); b && activeInHierarchy_ && !destroyed_) {
    // Set before the call, so an Awake that switches the object off and on does not get run again
    // by ActivateComponents.
    b->awoken_ = true;
    // Listed as a guarded call's object is: freed meanwhile, it clears itself from the frame
    // (no handle, whose shared slot every component would otherwise get here).
    detail::GuardFrame watch{b, true, detail::innermostGuard};
    {
      detail::innermostGuard = &watch;
      const struct Unlist {
        detail::GuardFrame& frame;
        ~Unlist() { detail::innermostGuard = frame.outer; }
      } unlist{watch};
      Guarded(b, "Awake", [&] { b->Awake(); });
    }
    if (!watch.object) return nullptr;  // its Awake removed it at once
    // Awake may have disabled or destroyed the behaviour, deactivated the object, or had it
    // enabled already by toggling the object, so each is checked afresh.
    if (b->enabled_ && !b->destroyed_ && !b->enabledCalled_ && activeInHierarchy_) {
      world_->OnBehaviourEnabled(*b);
      Guarded(b, "OnEnable", [&] { b->OnEnable(); });
    }
  }
  return raw;
}

void GameObject::RemoveComponent(Component* component) {
  if (component && component != transform_) world_->DestroyImmediate(component);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* parent = transform_->Parent();
  // A root counts as having an active parent.
  RefreshActiveInHierarchy(parent ? parent->GetGameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk, as nothing below depends on anything else. Under an
  // inactive parent, SetActive(true) gives false && true = false, so no hook runs until the parent
  // is activated.
  if (now == activeInHierarchy_) return;
  // Written before the hooks, so they see the new state and a nested SetActive compares against
  // it.
  activeInHierarchy_ = now;
  if (now) {
    ActivateComponents();
  } else {
    DeactivateComponents();
  }
  // Children may be re-parented by the hooks above; walk a copy (on the stack for the usual few).
  const std::vector<Transform*>& current = transform_->Children();
  if (current.empty()) return;
  constexpr size_t kInline = 16;
  std::array<Transform*, kInline> inlineCopy{};
  std::vector<Transform*> heapCopy;
  std::span<Transform* const> children;
  // 16 children still fit the array; 17 go to the heap.
  if (current.size() <= kInline) {
    std::copy(current.begin(), current.end(), inlineCopy.begin());
    children = std::span<Transform* const>(inlineCopy.data(), current.size());
  } else {
    heapCopy = current;
    children = heapCopy;
  }
  for (Transform* c : children) {
    // A child moved elsewhere by a hook is skipped. The member is passed rather than `now`, since
    // a hook may have switched this object again.
    if (c->Parent() == transform_) c->GetGameObject().RefreshActiveInHierarchy(activeInHierarchy_);
  }
}

void GameObject::ActivateComponents() {
  // Goes by index and rereads the size, since a hook may add components and move the list's
  // storage. It stops as soon as a hook deactivates the object.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Behaviour* b = components_[i]->AsBehaviour();
    if (!b || b->destroyed_) continue;
    if (!b->awoken_) {
      b->awoken_ = true;
      Guarded(b, "Awake", [&] { b->Awake(); });
    }
    if (b->enabled_ && !b->enabledCalled_ && activeInHierarchy_ && !b->destroyed_) {
      world_->OnBehaviourEnabled(*b);
      Guarded(b, "OnEnable", [&] { b->OnEnable(); });
    }
  }
}

void GameObject::DeactivateComponents() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Behaviour* b = components_[i]->AsBehaviour();
    if (!b || b->destroyed_) continue;
    // A behaviour that was not enabled gets no OnDisable.
    if (b->enabledCalled_) {
      world_->OnBehaviourDisabled(*b);
      Guarded(b, "OnDisable", [&] { b->OnDisable(); });
    }
    // Routines do not survive their object being deactivated.
    if (b->scheduled_) world_->Routines().StopAll(b);
  }
}

}  // namespace Engine
