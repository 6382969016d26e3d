#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {
class Button;
class Canvas;
class Graphic;
class Transform;
}  // namespace Engine

namespace Varkendel {

// The base of every draggable UI element: while dragged the element is lifted to the top of the
// root canvas, its button is off and its graphics let the pointer through to the drop target;
// at the end it goes back exactly where it was. A drop target sets `isDropped`.
class UIDragHandler : public Engine::Behaviour,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
 public:
  Engine::Ref<Engine::Transform> rootTransform;  // its own transform when unset
  bool isDropped = false;

  template <class V>
  void Fields(V& /*v*/) {}

  virtual bool CanDrag() const { return true; }
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

  Engine::Canvas* CacheCanvas() const { return canvas_.Get(); }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Canvas> canvas_;
  std::vector<Engine::Ref<Engine::Graphic>> graphics_;
  Engine::Ref<Engine::Transform> defaultParent_;
  int32_t defaultSiblingIndex_ = 0;
  Engine::Vector3 defaultLocalPosition_;
  Engine::Vector3 defaultLocalScale_{1, 1, 1};
  Engine::Ref<Engine::Button> attachedButton_;
};

}  // namespace Varkendel
