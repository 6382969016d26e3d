/*
 * Owns a scene's objects in one unordered list and tracks its roots in a second, ordered one.
 * Objects store their index in each list, so removal needs no search, but code that moves entries
 * must renumber them. Gaps among owned objects are filled from the back; root gaps become null and
 * are squeezed out later, which keeps the order.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(World& world, std::string name, int32_t handle) : world_(world), name_(std::move(name)), handle_(handle) {}

// Defined here because destroying the owned objects needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view name) const {
  CompactRoots();
  for (GameObject* go : roots_)
    if (go->Name() == name) return go;
  return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  if (!object) return;
  object->scene_ = this;
  object->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  if (!object || object->scene_ != this || object->sceneIndex_ >= objects_.size() ||
      objects_[object->sceneIndex_].get() != object)
    return nullptr;
  const size_t index = object->sceneIndex_;
  std::unique_ptr<GameObject> out = std::move(objects_[index]);
  // Releasing slot 1 of 4 moves the object from slot 3 there. For the last slot this is skipped,
  // as the slot is already empty and has no object to renumber.
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->sceneIndex_ = index;
  }
  objects_.pop_back();
  RemoveRoot(object);
  out->scene_ = nullptr;
  return out;
}

void Scene::AddRoot(GameObject* object, int32_t index) {
  if (!object) return;
  // `index` counts live roots: with 5 slots, 2 of them dead, an index of 3 or more appends, at
  // slot 5.
  if (index < 0 || index >= static_cast<int32_t>(roots_.size() - deadRoots_)) {
    object->rootIndex_ = static_cast<int32_t>(roots_.size());
    roots_.push_back(object);
    return;
  }
  // Needed before inserting, so that `index` matches a slot and the renumbering meets no null.
  CompactRoots();
  roots_.insert(roots_.begin() + index, object);
  for (size_t i = static_cast<size_t>(index); i < roots_.size(); ++i) roots_[i]->rootIndex_ = static_cast<int32_t>(i);
}

void Scene::RemoveRoot(GameObject* object) {
  if (!object) return;
  const auto i = static_cast<size_t>(object->rootIndex_);
  if (object->rootIndex_ < 0 || i >= roots_.size() || roots_[i] != object) return;
  roots_[i] = nullptr;
  object->rootIndex_ = -1;
  ++deadRoots_;
  // Squeezing once half the slots are dead keeps removal amortised O(1).
  if (deadRoots_ * 2 > roots_.size()) CompactRoots();
}

void Scene::CompactRoots() const {
  if (deadRoots_ == 0) return;
  size_t w = 0;
  for (GameObject* go : roots_) {
    if (!go) continue;
    go->rootIndex_ = static_cast<int32_t>(w);
    roots_[w++] = go;
  }
  roots_.resize(w);
  deadRoots_ = 0;
}

}  // namespace Engine
