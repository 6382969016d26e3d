#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"

namespace Engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas. Only graphics that are pointer targets take part in UI raycasts.
class Graphic : public Behaviour {
 public:
  Color color = Color::white;
  bool raycastTarget = true;

  RectTransform& GetRectTransform();
  Canvas* GetCanvas();
  // Drawn: active and enabled under a drawn canvas.
  bool IsDrawn();

  // The tint a selectable lays over the colour (highlight, press, disabled), and the extra
  // alpha of fades (a toggle's check mark). Both leave `color` as authored.
  const Color& Tint() const { return tint_; }
  void SetTint(const Color& c) { tint_ = c; }
  float CanvasAlpha() const { return canvasAlpha_; }
  void SetCanvasAlpha(float a) { canvasAlpha_ = a; }
  // The colour as it would be drawn: colour x tint, alpha x fades x canvas groups.
  Color DrawnColor();

 protected:
  Graphic() { SkipFrameHooks(kAllFrameHooks); }
  void Awake() override;
  // Drawn state only: no frame work, and the world skips these hooks.
  void FixedUpdate() final {}
  void Update() final {}
  void LateUpdate() final {}

 private:
  Color tint_ = Color::white;
  float canvasAlpha_ = 1;
};

}  // namespace Engine
