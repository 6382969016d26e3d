#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UiTest {

// A UI element under `parent`, anchored at its parent's centre, at `pos` with `size`.
inline GameObject* Element(World& world, const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(world, name);
  if (parent) go->GetTransform().SetParent(&parent->GetTransform(), false);
  RectTransform& r = RectTransform::Ensure(*go);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(pos);
  return go;
}

inline GameObject* RootCanvas(World& world, const std::string& name, int32_t sortingOrder = 0) {
  GameObject* go = GameObject::Create(world, name);
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return go;
}

// Drags its object and notes each step into a journal; clears the pointer-target flag of its
// graphic while dragged so the pointer reaches what lies beneath.
struct DragItem : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<std::string>* journal = nullptr;
  bool isDropped = false;
  void OnBeginDrag(PointerEventData&) override {
    isDropped = false;
    if (auto* g = GetComponent<Graphic>()) g->raycastTarget = false;
    journal->push_back("begin");
  }
  void OnDrag(PointerEventData& e) override {
    GetTransform().SetPosition({e.position.x, e.position.y, 0});
    journal->push_back("drag");
  }
  void OnEndDrag(PointerEventData&) override {
    if (auto* g = GetComponent<Graphic>()) g->raycastTarget = true;
    journal->push_back(isDropped ? "end:dropped" : "end:nothing");
  }
};

// Takes a drop of a DragItem: marks it dropped and shows `shown`.
struct DropSlot : Behaviour, IDropHandler {
  std::vector<std::string>* journal = nullptr;
  Ref<GameObject> shown;
  void OnDrop(PointerEventData& e) override {
    GameObject* dragged = e.pointerDrag.Get();
    journal->push_back("drop:" + (dragged ? dragged->Name() : std::string("none")));
    if (auto* item = dragged ? dragged->GetComponent<DragItem>() : nullptr) item->isDropped = true;
    if (GameObject* s = shown.Get()) s->SetActive(true);
  }
};

}  // namespace Engine::UiTest
