#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/records/FilterCategory.h"
#include "definitions/character/CharacterItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Varkendel {

// Rows of a list window made from one template under one container, reused by position on
// every rebuild. The pool only grows; rows left over are deactivated, never destroyed.
class UIList : public Engine::Behaviour {
 public:
  template <class T>
  using Callback = std::function<void(int32_t index, const T& element, Engine::GameObject* row)>;

  Engine::Ref<Engine::GameObject> uiPrefab;
  Engine::Ref<Engine::Transform> uiContainer;
  bool doNotRemoveContainerChildren = false;
  std::vector<Engine::Ref<Engine::GameObject>> uis;  // every row made, in the order made
  bool removedContainerChildren = false;

  // One row per element; the callback sees every element, with a null row when none was made.
  // With a category other than None only character items of that category make new rows;
  // rows already in the pool are reused whatever the element.
  template <class T>
  void Generate(const std::vector<T>& sequence, FilterCategory category, const Callback<T>& onGenerateEntry) {
    RemoveContainerChildren();
    const size_t n = sequence.size();
    for (size_t i = 0; i < n; ++i) {
      Engine::GameObject* row = nullptr;
      if (i < uis.size()) {
        row = uis[i].Get();
        Activate(row);
      } else if (category == FilterCategory::None || PassesFilter(sequence[i], category)) {
        row = MakeRow();
      }
      if (onGenerateEntry) onGenerateEntry(static_cast<int32_t>(i), sequence[i], row);
    }
    DeactivateFrom(n);
  }

  // The pool and whether the container was cleared belong to this list, not to its template.
  template <class V>
  void Fields(V& v) {
    v("uiPrefab", uiPrefab);
    v("uiContainer", uiContainer);
    v("doNotRemoveContainerChildren", doNotRemoveContainerChildren);
  }

  // The list `cache` holds, first added to `owner` with its template and container when none.
  static UIList* Cached(Engine::Ref<UIList>& cache, Engine::GameObject& owner, Engine::GameObject* prefab,
                        Engine::Transform* container);

  void HideAll();
  // Removes what was laid out under the container ahead of time, once in the list's life.
  void RemoveContainerChildren();

 private:
  static bool PassesFilter(const CharacterItem& item, FilterCategory category);
  static bool PassesFilter(const CharacterItem* item, FilterCategory category) {
    return item && PassesFilter(*item, category);
  }
  static bool PassesFilter(CharacterItem* item, FilterCategory category) {
    return item && PassesFilter(*item, category);
  }
  static bool PassesFilter(const std::shared_ptr<CharacterItem>& item, FilterCategory category) {
    return PassesFilter(item.get(), category);
  }
  template <class T>
  static bool PassesFilter(const T&, FilterCategory) {
    return false;  // only character items have a category
  }

  Engine::GameObject* MakeRow();
  static void Activate(Engine::GameObject* row);
  void DeactivateFrom(size_t index);
};

}  // namespace Varkendel
