#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(World& world, std::string name, int32_t handle) : world_(world), name_(std::move(name)), handle_(handle) {}

Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view name) const {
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
  if (index < 0 || index >= static_cast<int32_t>(roots_.size())) {
    roots_.push_back(object);
  } else {
    roots_.insert(roots_.begin() + index, object);
  }
}

void Scene::RemoveRoot(GameObject* object) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
}

}  // namespace Engine
