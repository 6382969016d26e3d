#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "ui/kit/UIList.h"

namespace Varkendel {

// The pooled rows of an item list window, added to the window's object on first use with the
// card template and the container.
inline UIList* CacheItemCardList(Engine::GameObject& window, Engine::Ref<UIList>& cache,
                                 const Engine::Ref<UICharacterItem>& prefab,
                                 const Engine::Ref<Engine::Transform>& container) {
  if (!cache) {
    UIList* list = window.AddComponent<UIList>();
    list->uiPrefab = prefab ? &prefab->GetGameObject() : nullptr;
    list->uiContainer = container;
    cache = list;
  }
  return cache.Get();
}

// The rows' parent of an item list window, its child "Container", when the layout left it unset.
// A container laid inside a scroll view (its parent's `ScrollRect`) is that view's content, so a
// list longer than its window scrolls.
inline void BindItemCardContainer(Engine::GameObject& window, Engine::Ref<Engine::Transform>& container) {
  if (!container.Get())
    if (Engine::GameObject* found = NamedChildren::Find(window, "Container")) container = &found->GetTransform();
  Engine::Transform* rows = container.Get();
  Engine::Transform* parent = rows ? rows->Parent() : nullptr;
  auto* view = parent ? parent->GetGameObject().GetComponent<Engine::ScrollRect>() : nullptr;
  if (view && !view->content) view->content = rows->GetGameObject().GetComponent<Engine::RectTransform>();
}

// Before an item list is rebuilt: the record id of the selected card (empty when none), which the
// rebuild selects again; the selection and the entries are cleared.
inline std::string ClearKeepingSelectedId(UICharacterItemSelectionManager& manager) {
  std::string selectedId;
  if (UICharacterItem* selected = manager.SelectedUI(); selected && selected->GetCharacterItem())
    selectedId = selected->GetCharacterItem()->id;
  manager.DeselectSelectedUI();
  manager.Clear();
  return selectedId;
}

}  // namespace Varkendel
