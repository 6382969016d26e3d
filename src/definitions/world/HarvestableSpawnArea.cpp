/*
 * Runs one spawn attempt for a harvestable: pick a random place, check that it is clear, make an
 * inactive copy, find its ground, then spawn it on the network. An attempt that fails because of
 * the place raises `pending`, and the base class later takes it off again and retries at a newly
 * drawn place. An attempt that fails because of the template is logged and not counted, since a
 * retry would meet the same template.
 */
#include "definitions/world/HarvestableSpawnArea.h"

#include <array>
#include <string>
#include <vector>

#include "base/utils/PhysicUtils.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Varkendel {

namespace {

// Enough for any crowd a harvestable could be dropped into; all that matters is whether one of
// them is an entity.
constexpr size_t kClearanceBufferSize = 64;

}  // namespace

int32_t HarvestableSpawnArea::GroundLayerMask() const {
  const GameInstance* instance = GameInstance::Instance();
  return instance ? instance->GetHarvestableSpawnGroundDetectionLayerMask() : GameArea::GroundLayerMask();
}

void HarvestableSpawnArea::Awake() {
  // `asset` wins when both fields are set; the rest of the class reads only `asset`.
  if (!asset && harvestableEntity) asset = harvestableEntity;
}

void HarvestableSpawnArea::RegisterWithGameInstance() {
  GameInstance::AddHarvestableEntities(std::vector<DamageableEntity*>{asset});
}

// The sphere query takes all layers (-1), and entities are picked out afterwards by layer bit: a
// collider on layer 9 is tested against 1 << 9 = 512. Without a game instance the entity layers
// are unknown and nothing counts as blocking.
bool HarvestableSpawnArea::IsBlocked(const Engine::Vector3& position, float radius) const {
  const GameInstance* instance = GameInstance::Instance();
  if (!instance) return false;
  const int32_t entityLayers = instance->characterLayer.Mask() | instance->itemDropLayer.Mask() |
                               instance->buildingLayer.Mask() | instance->harvestableLayer.Mask();
  std::array<Engine::Collider*, kClearanceBufferSize> colliders{};
  const int32_t count = PhysicUtils::SortedOverlapSphereNonAlloc(position, radius, colliders, -1);
  for (int32_t i = 0; i < count; ++i) {
    const int32_t layer = colliders[static_cast<size_t>(i)]->GetGameObject().Layer();
    if ((entityLayers & static_cast<int32_t>(1u << static_cast<uint32_t>(layer))) != 0) return true;
  }
  return false;
}

void HarvestableSpawnArea::SpawnInternal() {
  if (!asset) return;
  // The template itself is cast, before any copy exists, because its detection radius is needed
  // for the clearance check.
  const auto* template_ = dynamic_cast<const ISpawnAreaHarvestable*>(asset);
  if (!template_) {
    Engine::Log::Write(Engine::LogLevel::Error, GetGameObject().Name(),
                       "Template '" + asset->GetGameObject().Name() + "' has no spawnable entity");
    return;
  }
  const Engine::Vector3 position = GetRandomPosition();
  const Engine::Quaternion rotation = GetRandomRotation();
  // Checked before MakeInstance, so a blocked place costs no copy and leaves nothing to destroy.
  if (IsBlocked(position, template_->ColliderDetectionRadius())) {
    ++pending;
    LogWarning("Cannot spawn harvestable, it is collided to another entities, pending harvestable amount " +
               std::to_string(pending));
    return;
  }
  DamageableEntity* entity = nullptr;
  ISpawnAreaHarvestable* harvestable = MakeInstance<ISpawnAreaHarvestable>(position, rotation, entity);
  // MakeInstance has already logged the error and destroyed the copy when it gives null.
  if (!harvestable) return;
  Engine::Vector3 grounded;
  if (ISpawnAreaEntity::FindGroundedPosition(*harvestable, entity->GetTransform().Position(), position,
                                             GROUND_DETECTION_DISTANCE, grounded)) {
    // Must come before SpawnOnNetwork, which destroys the entity when there is no network manager
    // and would leave `harvestable` dangling.
    harvestable->SetSpawnArea(*this, grounded);
    SpawnOnNetwork(*entity);
    return;
  }
  // The copy is still inactive and unspawned, so it is removed here; the retry makes its own.
  GetGameObject().GetWorld().DestroyImmediate(&entity->GetGameObject());
  ++pending;
  LogWarning("Cannot spawn harvestable, it cannot find grounded position, pending harvestable amount " +
             std::to_string(pending));
}

}  // namespace Varkendel
