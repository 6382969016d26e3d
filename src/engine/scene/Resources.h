#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

// The packaged resources of a world: templates by name and records by kind, read from its
// content store. The overloads without a world use the current one.
class Resources {
 public:
  // T = GameObject: the root of the template with that name (pass it to Instantiate).
  // T a component: that component on the named template's root. T a record: the record.
  template <class T = GameObject>
  static T* Load(World& world, std::string_view name);
  template <class T = GameObject>
  static T* Load(std::string_view name) {
    return Load<T>(World::Current(), name);
  }

  // Every asset of a kind in a stable order: records of kind T (derived classes included) in id
  // order, or for a component T every template whose root has one, in name order. `folder`
  // limits records to files under that folder of the content.
  template <class T>
  static std::vector<T*> LoadAll(World& world, std::string_view folder = {});
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder = {}) {
    return LoadAll<T>(World::Current(), folder);
  }

  // The template's root, delivered in a later frame (failed when there is no such template).
  static AsyncOperationHandle<GameObject*> LoadAsync(World& world, std::string_view name);
  static AsyncOperationHandle<GameObject*> LoadAsync(std::string_view name) {
    return LoadAsync(World::Current(), name);
  }
};

template <class T>
T* Resources::Load(World& world, std::string_view name) {
  ContentStore& store = world.Service<ContentStore>();
  if constexpr (std::is_base_of_v<DataAsset, T>) {
    return store.Find<T>(name);
  } else {
    Template* t = store.FindTemplate(name);
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return &t->Root();
    else return t->Root().template GetComponent<T>();
  }
}

template <class T>
std::vector<T*> Resources::LoadAll(World& world, std::string_view folder) {
  ContentStore& store = world.Service<ContentStore>();
  if constexpr (std::is_base_of_v<DataAsset, T>) {
    return store.All<T>(folder);
  } else {
    std::vector<T*> out;
    for (const std::string& name : store.TemplateNames()) {
      Template* t = store.FindTemplate(name);
      if (!t) continue;
      if (!folder.empty() && t->SourcePath().compare(0, folder.size(), folder) != 0) continue;
      if constexpr (std::is_same_v<T, GameObject>) out.push_back(&t->Root());
      else if (T* c = t->Root().template GetComponent<T>()) out.push_back(c);
    }
    return out;
  }
}

}  // namespace Engine
