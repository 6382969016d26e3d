/*
 * Decides whether a piece can stand at a pose by testing the template's boxes against the physics
 * world, without creating anything. CanBuildAt gets the template from
 * GameBuildingEntity::DetectorTemplate, runs BoxTouches for each box and layer it needs, and hands
 * the three answers to CanBuild. The root's box finds overlapping pieces and terrain; the first
 * child's box finds a piece to rest on.
 */
#include "entities/building/BuildingPlacement.h"

#include <array>
#include <span>

#include "base/physics/GameLayers.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/building/GameBuildingEntity.h"

namespace Varkendel {

namespace {
constexpr size_t kMaxHits = 64;

// Whether the box of `detector` (a detector object of the template) at the piece's pose touches
// a collider on `layer`; false without a box.
bool BoxTouches(const Engine::GameObject& detector, const Engine::Vector3& offset, const Engine::Vector3& position,
                const Engine::Quaternion& rotation, int32_t layer, bool& hasBox) {
  const auto* box = detector.GetComponent<Engine::BoxCollider>();
  if (!box) return false;
  // Set but never cleared here, so the caller can tell "no box" from "touches nothing".
  hasBox = true;
  const Engine::Vector3 scale = detector.GetTransform().LocalScale();
  const Engine::Vector3 center = position + rotation * (offset + box->Center());
  // The query takes half extents: a size of 2 at scale 1.5 gives 2 * 1.5 * 0.5 = 1.5.
  const Engine::Vector3 half{box->Size().x * scale.x * 0.5f, box->Size().y * scale.y * 0.5f,
                             box->Size().z * scale.z * 0.5f};
  std::array<Engine::Collider*, kMaxHits> hits{};
  const size_t count =
      Engine::Physics::OverlapBoxNonAlloc(center, half, std::span<Engine::Collider*>(hits), rotation,
                                          GameLayers::Mask(layer), Engine::QueryTriggerInteraction::Ignore);
  return count > 0;
}
}  // namespace

int32_t BuildingPlacement::BuildingLayer() {
  const GameInstance* instance = GameInstance::Instance();
  const int32_t layer = instance ? instance->buildingLayer.LayerIndex() : 0;
  // Layers 1 to 31 are taken; 0, as without a game instance, or a value outside that range falls
  // back to the fixed building layer.
  return layer > 0 && layer < 32 ? layer : GameLayers::Building;
}

int32_t BuildingPlacement::TerrainLayer() { return GameLayers::Terrain; }

bool BuildingPlacement::CanBuildAt(const GameBuildingEntity& piece, const Engine::Vector3& position,
                                   const Engine::Quaternion& rotation) {
  const Engine::GameObject* detectors = GameBuildingEntity::DetectorTemplate(piece.blockType);
  if (!detectors) return false;
  bool hasOverlapBox = false, hasStabilityBox = false;
  const Engine::Vector3 none{};
  const bool parts = BoxTouches(*detectors, none, position, rotation, BuildingLayer(), hasOverlapBox);
  const bool ground = BoxTouches(*detectors, none, position, rotation, TerrainLayer(), hasOverlapBox);
  bool rests = false;
  // Without a child there is no support test, so the piece needs the ground.
  if (const Engine::Transform* child = detectors->GetTransform().GetChild(0))
    rests = BoxTouches(child->GetGameObject(), child->LocalPosition(), position, rotation, BuildingLayer(),
                       hasStabilityBox);
  // Without a root box, overlaps would go unseen and a resting piece would pass, so the answer is
  // no.
  return hasOverlapBox && CanBuild(parts, ground, rests);
}

}  // namespace Varkendel
