#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameAssets::Scripts::Map {

// Templates cannot point a component at an object of their own tree, so the map's components
// take the references left unset from children of fixed names ("Panel/Icon") when they are
// created. A reference set by code or a scene stays as it is.
class MapBinding {
 public:
  // The object at `path` below `root` (names separated by "/"), inactive ones included.
  static Engine::GameObject* Find(Engine::GameObject& root, std::string_view path) {
    Engine::GameObject* at = &root;
    for (int depth = 0; at && !path.empty() && depth < 64; ++depth) {
      const size_t slash = path.find('/');
      const std::string_view name = path.substr(0, slash);
      Engine::GameObject* next = nullptr;
      for (Engine::Transform* child : at->GetTransform().Children()) {
        if (child->GetGameObject().Name() == name) {
          next = &child->GetGameObject();
          break;
        }
      }
      at = next;
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return path.empty() ? at : nullptr;
  }

  template <class T>
  static void Bind(Engine::Ref<T>& ref, Engine::GameObject& root, std::string_view path) {
    if (ref) return;
    Engine::GameObject* found = path.empty() ? &root : Find(root, path);
    if (!found) return;
    if constexpr (std::is_same_v<T, Engine::GameObject>) ref = found;
    else ref = found->GetComponent<T>();
  }
};

}  // namespace GameAssets::Scripts::Map
