/*
 * Keeps water contact and surface height from trigger contacts, ignoring colliders outside the
 * water layer.
 */
#include "entities/presentation/WaterDetector.h"

#include "base/physics/LayerManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Varkendel {

void WaterDetector::Stay(Engine::Collider& other) {
  if (other.GetGameObject().Layer() != LayerManager::WaterLayer) return;
  touchWater = true;
  const Engine::Bounds bounds = other.GetBounds();
  heightOfWater = bounds.center.y + bounds.extents.y;
}

// Leaving one of two overlapping waters clears the flag until the next Stay sets it again.
void WaterDetector::Leave(Engine::Collider& other) {
  if (other.GetGameObject().Layer() == LayerManager::WaterLayer) touchWater = false;
}

}  // namespace Varkendel
