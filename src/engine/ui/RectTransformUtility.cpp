/*
 * Tests and converts screen points against UI rectangles, relying on RectTransform::ScreenRect,
 * which syncs the layout first. The two rectangle helpers ignore their camera.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera*) {
  return rect.ScreenRect().Contains(screenPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera*, Vector2& localPoint) {
  const Rect r = rect.ScreenRect();
  const Vector2 size = rect.Size();
  // Leaves localPoint untouched on failure, and keeps the divisions below from a zero divisor.
  if (r.width == 0 || r.height == 0) return false;
  const Vector2 pivot = rect.Pivot();
  // With a screen rectangle 200 wide from x 100, a size of 100 and a centred pivot, x 250 gives
  // 0.75 * 100 - 50 = 25.
  localPoint = {(screenPoint.x - r.x) / r.width * size.x - pivot.x * size.x,
                (screenPoint.y - r.y) / r.height * size.y - pivot.y * size.y};
  return true;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  const Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

}  // namespace Engine
