/*
 * Registers this folder's components with the content system, each under a string equal to its
 * class name.
 */
#include "systems/tools/ToolsComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "systems/tools/CarCameraFlipUV.h"
#include "systems/tools/SceneToolComponents.h"
#include "systems/tools/VehicleVisualWheel.h"

namespace GameAssets::Scripts::Tools {

void RegisterToolsComponentKinds() {
  static std::once_flag once;
  // Repeated calls do nothing, and a thread that calls during the first registration waits until
  // it has finished. If registration throws, the flag stays unset and the next call starts again
  // from the first component.
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<CarCameraFlipUV>("CarCameraFlipUV");
    Content::RegisterComponent<VehicleVisualWheel>("VehicleVisualWheel");
    Content::RegisterComponent<VehiclePositionDetector>("VehiclePositionDetector");
    Content::RegisterComponent<CollidersExtractor>("CollidersExtractor");
    Content::RegisterComponent<CollidersFixer>("CollidersFixer");
    Content::RegisterComponent<GameWorldProcessingTool>("GameWorldProcessingTool");
    Content::RegisterComponent<GizmoHelper>("GizmoHelper");
    Content::RegisterComponent<TerrainGridDistribution>("TerrainGridDistribution");
    Content::RegisterComponent<TerrainObjectsPlacement>("TerrainObjectsPlacement");
  });
}

}  // namespace GameAssets::Scripts::Tools
