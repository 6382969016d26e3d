/*
 * Ties a drawable to its rect, its canvas and the fades that shape its final colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Awake() { RectTransform::Ensure(GetGameObject()); }

RectTransform& Graphic::GetRectTransform() { return RectTransform::Ensure(GetGameObject()); }

Canvas* Graphic::GetCanvas() { return Canvas::Of(GetGameObject()); }

bool Graphic::IsDrawn() {
  if (!IsActiveAndEnabled()) return false;
  Canvas* c = GetCanvas();
  return c && c->IsDrawn();
}

Color Graphic::DrawnColor() {
  Color c = color * tint_;
  // An alpha of 0.8 after tinting, a fade of 0.5 and groups giving 0.5 yield 0.2.
  c.a *= canvasAlpha_ * CanvasGroup::EffectiveAlpha(GetGameObject());
  return c;
}

}  // namespace Engine
