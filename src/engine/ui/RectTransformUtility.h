#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class Camera;
class RectTransform;

// Screen-space helpers for UI rectangles (overlay canvases: the camera may be null).
class RectTransformUtility {
 public:
  static bool RectangleContainsScreenPoint(RectTransform& rect, const Vector2& screenPoint,
                                           const Camera* camera = nullptr);
  // The point in the rectangle's local space (relative to its pivot); false when it has no area.
  static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  // With a camera, its projection of the world point; without, the point's x and y.
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace Engine
