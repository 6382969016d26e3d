#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

// Content templates cannot point a component at an object of their own tree, so components take
// the references left unset from children of fixed names ("Window", "Panel/Icon") when they are
// created. A reference set by code or a scene stays as it is.
class ChildBinding {
 public:
  // The object at `path` below `root` (names separated by "/"), inactive ones included; null when
  // a name on the way is missing.
  static GameObject* Find(GameObject& root, std::string_view path) {
    Transform* found = root.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
  }

  // Sets an unset `ref` to the object at `path` (the root itself for an empty path), or to its
  // component of type T.
  template <class T>
  static void Bind(Ref<T>& ref, GameObject& root, std::string_view path) {
    if (ref) return;
    GameObject* found = path.empty() ? &root : Find(root, path);
    if (!found) return;
    if constexpr (std::is_same_v<T, GameObject>) ref = found;
    else ref = found->GetComponent<T>();
  }
};

}  // namespace Engine
