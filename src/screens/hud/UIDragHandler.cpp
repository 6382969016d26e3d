/*
 * Lifts a UI element out of its parent while it is dragged and puts it back afterwards. Start
 * gathers the root canvas and the graphics that take the pointer. OnBeginDrag records the
 * element's place, OnDrag moves it with the pointer and OnEndDrag restores it from that record, so
 * a begin has to come before its end.
 */
#include "screens/hud/UIDragHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace Varkendel {

void UIDragHandler::Start() {
  if (!rootTransform) rootTransform = &GetTransform();
  if (Engine::Canvas* near = GetGameObject().GetComponentInParent<Engine::Canvas>(true)) canvas_ = near->RootCanvas();
  // Only graphics that are raycast targets now are kept, so OnEndDrag can switch them all on
  // without enabling one that was off at the start.
  for (Engine::Graphic* graphic : rootTransform->GetGameObject().GetComponentsInChildren<Engine::Graphic>(true))
    if (graphic->raycastTarget) graphics_.emplace_back(graphic);
}

void UIDragHandler::OnBeginDrag(Engine::PointerEventData& /*e*/) {
  Engine::Transform* root = rootTransform.Get();
  if (!root) return;
  // Recorded before CanDrag is asked, because OnEndDrag restores without asking: after a refused
  // drag it writes back the values read here.
  defaultParent_ = root->Parent();
  defaultSiblingIndex_ = root->GetSiblingIndex();
  defaultLocalPosition_ = root->LocalPosition();
  defaultLocalScale_ = root->LocalScale();
  // The button is the one on the element's object as it was when the drag began.
  attachedButton_ = root->GetGameObject().GetComponent<Engine::Button>();
  if (!CanDrag()) return;
  isDropped = false;
  if (Engine::Canvas* canvas = canvas_.Get()) {
    root->SetParent(&canvas->GetTransform(), true);
    root->SetAsLastSibling();
  }
  if (Engine::Button* button = attachedButton_.Get()) button->SetEnabled(false);
  for (const auto& graphic : graphics_)
    if (Engine::Graphic* g = graphic.Get()) g->raycastTarget = false;
}

void UIDragHandler::OnDrag(Engine::PointerEventData& e) {
  if (!CanDrag()) return;
  if (Engine::Transform* root = rootTransform.Get()) root->SetPosition({e.position.x, e.position.y, 0});
}

void UIDragHandler::OnEndDrag(Engine::PointerEventData& /*e*/) {
  Engine::Transform* root = rootTransform.Get();
  if (!root) return;
  // The parent goes back first, since the sibling index and the local position and scale are
  // relative to it.
  root->SetParent(defaultParent_.Get(), false);
  root->SetSiblingIndex(defaultSiblingIndex_);
  root->SetLocalPosition(defaultLocalPosition_);
  root->SetLocalScale(defaultLocalScale_);
  if (Engine::Button* button = attachedButton_.Get()) button->SetEnabled(true);
  for (const auto& graphic : graphics_)
    if (Engine::Graphic* g = graphic.Get()) g->raycastTarget = true;
}

}  // namespace Varkendel
