/*
 * Keeps a pool of rows for a list: rows are made from the template on demand, switched on when
 * used and switched off when left over. The container is cleared before the first row is made.
 */
#include "ui/kit/UIList.h"

#include "base/utils/GenericUtils.h"
#include "definitions/items/BaseItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace Varkendel {

bool UIList::PassesFilter(const CharacterItem& item, FilterCategory category) {
  const BaseItem* definition = item.GetItem();
  return definition && definition->filterCategory == category;
}

void UIList::RemoveContainerChildren() {
  // The flag keeps a later rebuild from removing the pooled rows, which sit under the same
  // container.
  if (removedContainerChildren || doNotRemoveContainerChildren) return;
  removedContainerChildren = true;
  GenericUtils::RemoveChildren(uiContainer.Get());
}

UIList* UIList::Cached(Engine::Ref<UIList>& cache, Engine::GameObject& owner, Engine::GameObject* prefab,
                       Engine::Transform* container) {
  // The template and container count only when the list is created; later calls with others return
  // the cached list unchanged.
  if (!cache) {
    UIList* list = owner.AddComponent<UIList>();
    list->uiPrefab = prefab;
    list->uiContainer = container;
    cache = list;
  }
  return cache.Get();
}

void UIList::HideAll() {
  RemoveContainerChildren();
  DeactivateFrom(0);
}

Engine::GameObject* UIList::MakeRow() {
  Engine::GameObject* prefab = uiPrefab.Get();
  Engine::Transform* container = uiContainer.Get();
  // Without a template or container the pool stays as it is and the caller gets a null row.
  if (!prefab || !container) return nullptr;
  Engine::GameObject* row = Engine::Instantiate(*prefab);
  Engine::Transform& t = row->GetTransform();
  t.SetParent(container, true);
  t.SetLocalScale(Engine::Vector3::one);
  t.SetAsLastSibling();
  uis.emplace_back(row);
  row->SetActive(true);
  return row;
}

void UIList::Activate(Engine::GameObject* row) {
  if (row) row->SetActive(true);
}

void UIList::DeactivateFrom(size_t index) {
  // With five pooled rows and three elements, rows 3 and 4 are switched off.
  for (size_t i = index; i < uis.size(); ++i)
    if (Engine::GameObject* row = uis[i].Get()) row->SetActive(false);
}

}  // namespace Varkendel
