#pragma once

#include "engine/core/Behaviour.h"

namespace GameAssets::Scripts::Tools {

// Markers and authoring tools that templates and scenes may carry; none does anything while the
// game runs.
class VehiclePositionDetector : public Engine::Behaviour {};
class CollidersExtractor : public Engine::Behaviour {};
class CollidersFixer : public Engine::Behaviour {};
class GameWorldProcessingTool : public Engine::Behaviour {};
class GizmoHelper : public Engine::Behaviour {};
class TerrainGridDistribution : public Engine::Behaviour {};
class TerrainObjectsPlacement : public Engine::Behaviour {};

}  // namespace GameAssets::Scripts::Tools
