#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Varkendel {

// Components listed per actual (most derived) type, for windows that look them up by type.
// One list set per world; an entry stays until it is removed or its component is destroyed
// (reading a list drops the entries of destroyed components).
class ComponentCollector : public Engine::WorldService {
 public:
  explicit ComponentCollector(Engine::World&) {}

  template <class T>
  static void Add(T* component) {
    if (!component) return;
    Of(*component).cache_[std::type_index(typeid(*component))].emplace_back(component);
  }
  template <class T>
  static bool Remove(T* component) {
    if (!component) return false;
    auto& lists = Of(*component).cache_;
    auto it = lists.find(std::type_index(typeid(*component)));
    if (it == lists.end()) return false;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
      if (e->RawObject() == static_cast<Engine::Object*>(component)) {
        list.erase(e);
        return true;
      }
    }
    return false;
  }
  // The list of a type in the current world (made empty for a type never registered).
  static std::vector<Engine::Ref<Engine::Component>>& Get(std::type_index type);

 private:
  static ComponentCollector& Of(const Engine::Component& component) {
    return component.GetWorld().Service<ComponentCollector>();
  }
  std::unordered_map<std::type_index, std::vector<Engine::Ref<Engine::Component>>> cache_;
};

// Placed on an object, files every T component of that object (not of its children) with the
// collector when it is created, in component order.
template <class T>
class BaseComponentRegister : public Engine::Behaviour {
 public:
  void Awake() override {
    for (T* c : GetGameObject().template GetComponents<T>()) ComponentCollector::Add(c);
  }
};

}  // namespace Varkendel
