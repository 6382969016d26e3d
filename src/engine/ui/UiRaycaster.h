#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/ui/EventData.h"

namespace Engine {

class World;

// Finds the UI graphics under a screen point: pointer targets that are drawn, whose canvas
// groups block the pointer, topmost first (higher canvas order, then drawn later).
class UiRaycaster {
 public:
  static std::vector<RaycastResult> RaycastAll(World& world, const Vector2& screenPoint);
};

}  // namespace Engine
