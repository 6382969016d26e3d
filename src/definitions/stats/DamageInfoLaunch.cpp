// Delivering one attack: the launch pose, the melee sweep, the missile and the ray walk.
#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "base/physics/IPhysicFunctions.h"
#include "base/physics/LayerManager.h"
#include "base/pools/PoolSystem.h"
#include "definitions/core/GameInstance.h"
#include "definitions/stats/DamageInfo.h"
#include "definitions/stats/IDamageAttacker.h"
#include "definitions/stats/IDamageableHitBox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/PhysicsTypes.h"
#include "kinds/damageable/IDamageableEntity.h"
#include "kinds/entity/IGameEntity.h"
#include "kinds/types/UnHittable.h"

namespace {

using Engine::Vector3;

// Rays end at once on these layers (transparent effects, ignore-raycast, water), so a shot into
// water delivers nothing.
constexpr int32_t kTransparentFxLayer = 1;
constexpr int32_t kIgnoreRaycastLayer = Engine::LayerMasks::IgnoreRaycastLayer;
// Height above the attacker's position where the hit-point ray starts: an attacker standing at y 0
// casts from y 1.2.
constexpr float kHitPointHeight = 1.2f;

bool IsTwoDimensional() {
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  // Without a game instance the world counts as three-dimensional.
  return instance && instance->GetDimensionType() == DimensionType::Dimension2D;
}

int32_t DamageableLayerMask() {
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  // Zero is a mask with no layer in it.
  return instance ? instance->GetDamageableLayerMask() : 0;
}

int32_t HitPointMask() {
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  const Varkendel::LayerManager* layers =
      instance && instance->layerManager ? instance->layerManager->GetComponent<Varkendel::LayerManager>() : nullptr;
  // Falls back to the default raycast layers when the instance, its layer manager object or the
  // component on it is absent.
  return layers ? layers->hitPointMask : Engine::LayerMasks::DefaultRaycastLayers;
}

bool EndsRay(int32_t layer) {
  return layer == kTransparentFxLayer || layer == kIgnoreRaycastLayer || layer == Varkendel::LayerManager::WaterLayer;
}

std::vector<DamageElement*> ElementsOf(const DamageDictionary& damageAmounts) {
  std::vector<DamageElement*> elements;
  elements.reserve(damageAmounts.size());
  for (const auto& [element, amount] : damageAmounts) elements.push_back(element);
  return elements;
}

// One ray hit, copied out of the query object: hitting a box casts the hit-point ray through
// the same object, which would overwrite the walk's results.
struct RayHit {
  Engine::GameObject* object = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

}  // namespace

Engine::Transform* DamageInfo::GetDamageTransform(IDamageAttacker& attacker, bool isLeftHand) const {
  // Only a custom delivery looks at the hand here; the other kinds have one transform for both
  // hands.
  switch (damageType) {
    case DamageType::Melee: return attacker.MeleeDamageTransform();
    case DamageType::Missile:
    case DamageType::Raycast: return attacker.MissileDamageTransform();
    case DamageType::Custom:
      return customDamageInfo ? customDamageInfo->GetDamageTransform(attacker, isLeftHand) : nullptr;
  }
  return nullptr;
}

Engine::Transform* DamageInfo::GetDamageEffectTransform(IDamageAttacker& attacker, bool isLeftHand) const {
  switch (damageType) {
    case DamageType::Melee: return attacker.MeleeDamageTransform();
    case DamageType::Missile:
    case DamageType::Raycast: {
      IDamageLaunchModel* model = nullptr;
      if (attacker.IsFps()) {
        IDamageLaunchModel* fps = attacker.FpsModel();
        // An inactive first-person model leaves `model` null rather than turning to the character
        // model, so the attacker's missile transform is used below.
        if (fps && fps->IsModelActive()) model = fps;
      } else {
        model = attacker.CharacterModel();
      }
      Engine::Transform* hand = nullptr;
      if (model)
        hand = isLeftHand ? model->GetLeftHandMissileDamageTransform() : model->GetRightHandMissileDamageTransform();
      // Also covers a model that has no transform for the asked hand.
      return hand ? hand : attacker.MissileDamageTransform();
    }
    case DamageType::Custom:
      return customDamageInfo ? customDamageInfo->GetDamageEffectTransform(attacker, isLeftHand) : nullptr;
  }
  return nullptr;
}

void DamageInfo::GetDamagePositionAndRotation(IDamageAttacker& attacker, bool isLeftHand, bool forEffect,
                                              const Vector3& aimPosition, const Vector3& stagger, Vector3& position,
                                              Vector3& direction, Engine::Quaternion& rotation) const {
  Engine::Transform* from =
      forEffect ? GetDamageEffectTransform(attacker, isLeftHand) : GetDamageTransform(attacker, isLeftHand);
  // An attacker without that transform launches from where it stands.
  position = from ? from->Position() : attacker.Position();
  if (IsTwoDimensional()) {
    const Engine::Vector2 facing = attacker.Direction2D();
    direction = Vector3(facing.x, facing.y, 0);
    // The angle of the facing plus a quarter turn, so that the rotated object's downward axis
    // points along the facing: facing (1, 0) gives 0 + 90 = 90, and facing (0, -1) gives -90 + 90
    // = 0, no turn at all.
    rotation = Engine::Quaternion::Euler(0, 0, std::atan2(facing.y, facing.x) * Engine::Mathf::Rad2Deg + 90);
    return;
  }
  // The stagger is added angle by angle, not composed as a second rotation: a look yaw of 90 with
  // a stagger yaw of 5 gives 95. The direction is then taken from the finished rotation, so the
  // two agree.
  const Vector3 angles = Engine::Quaternion::LookRotation(aimPosition - position).eulerAngles() + stagger;
  rotation = Engine::Quaternion::Euler(angles);
  direction = rotation * Vector3::forward;
}

Vector3 DamageInfo::HitPoint(IDamageAttacker& attacker, const IDamageableHitBox& damageTaker) {
  // These are fields of the record, so a call changes the record it runs on.
  hitPointPos = attacker.Position() + Vector3::up * kHitPointHeight;
  hitPointDir = damageTaker.EntityPosition() - hitPointPos;
  hitPointDist = hitPointDir.magnitude();
  Varkendel::IPhysicFunctions& physics = attacker.AttackPhysicFunctions();
  // One unit longer than the distance, so the ray reaches past the target's position: a target 4
  // away is tested over 5.
  const int32_t count = physics.Raycast(hitPointPos, hitPointDir, hitPointDist + 1, HitPointMask());
  if (count <= 0) return Vector3::zero;
  return physics.GetRaycastPoint(count - 1);
}

void DamageInfo::LaunchDamageEntity(IDamageAttacker* attacker, bool isLeftHand, const CharacterItem* weapon,
                                    const DamageDictionary& damageAmounts, const BaseSkill* skill, int16_t skillLevel,
                                    const Vector3& aimPosition, const Vector3& stagger) {
  if (!attacker) return;
  // Custom deliveries leave before any pose is worked out; they get the aim and stagger and do the
  // rest themselves.
  if (damageType == DamageType::Custom) {
    if (customDamageInfo)
      customDamageInfo->LaunchDamageEntity(*attacker, isLeftHand, weapon, damageAmounts, skill, skillLevel, aimPosition,
                                           stagger);
    return;
  }
  const bool isServer = attacker->IsServer();
  const bool isClient = attacker->IsClient();
  const int32_t damageableMask = DamageableLayerMask();

  Vector3 damagePosition, damageDirection, effectPosition, effectDirection;
  Engine::Quaternion damageRotation, effectRotation;
  GetDamagePositionAndRotation(*attacker, isLeftHand, false, aimPosition, stagger, damagePosition, damageDirection,
                               damageRotation);
  // Both poses aim at the same point but may start from different places. The melee sweep and the
  // ray use the damage pose; the missile and the ray's visible projectile use the effect pose.
  GetDamagePositionAndRotation(*attacker, isLeftHand, true, aimPosition, stagger, effectPosition, effectDirection,
                               effectRotation);
  // Belongs to this launch alone, so a later attack can hit the same entities again.
  std::unordered_set<uint32_t> hitObjectIds;
  // The elements whose hit effects clients play: the same for every hit of this launch.
  const std::vector<DamageElement*> damageElements =
      isClient ? ElementsOf(damageAmounts) : std::vector<DamageElement*>{};

  // Client visuals first, then the server's verdict: on a host both run, in this order.
  auto hit = [&](IDamageableHitBox& hitBox) {
    if (isClient) {
      // Found before the effects play, as the containers have to be in place first. HitPoint casts
      // through the attacker's physics object, so a caller can't go on reading ray results from it
      // after a hit.
      hitPoint = HitPoint(*attacker, hitBox);
      if (Engine::Transform* container = hitBox.FirstEffectContainer()) container->SetPosition(hitPoint);
      if (Engine::Transform* container = hitBox.FirstUiEffectContainer()) container->SetPosition(hitPoint);
      hitBox.PlayHitEffects(damageElements, skill);
    }
    if (isServer) hitBox.ReceiveDamage(attacker->Position(), *attacker, damageAmounts, weapon, skill, skillLevel);
  };
  // The skips every target passes; the first sighting of an entity claims its object id even
  // when a later check turns it away, so one attack meets each entity once.
  auto passes = [&](IDamageableHitBox& hitBox) {
    const uint32_t objectId = hitBox.ObjectId();
    if (objectId == attacker->ObjectId()) return false;
    // Several colliders may share one object id: if a head and a body box both have id 7, the
    // first one met claims it and the second is turned away.
    if (!hitObjectIds.insert(objectId).second) return false;
    if (hitBox.IsDead()) return false;
    return hitBox.CanReceiveDamageFrom(*attacker);
  };

  switch (damageType) {
    case DamageType::Melee: {
      Varkendel::IPhysicFunctions& physics = attacker->AttackPhysicFunctions();
      const int32_t count = physics.OverlapObjects(damagePosition, hitDistance, damageableMask, true);
      std::vector<IDamageableHitBox*> targets;
      for (int32_t i = 0; i < count; ++i) {
        Engine::GameObject* object = physics.GetOverlapObject(i);
        // Checked before `passes`, so an unhittable collider doesn't claim its entity's id and
        // another box of that entity can still be hit.
        if (!object || object->GetComponent<Varkendel::IUnHittable>()) continue;
        IDamageableHitBox* hitBox = object->GetComponent<IDamageableHitBox>();
        if (!hitBox || !passes(*hitBox)) continue;
        // Tests the entity's position, not the collider's, so a box reaching into the view isn't
        // enough by itself.
        if (!attacker->IsPositionInFov(hitFov, hitBox->EntityPosition())) continue;
        targets.push_back(hitBox);
      }
      // The choice needs the complete list, which is why the loop above only collects and the hits
      // come after it.
      if (hitOnlySelectedTarget && !targets.empty()) {
        // The selected target when it is in reach, else the farthest one that qualified.
        IDamageableHitBox* selected = attacker->SelectedDamageableTarget();
        IDamageableHitBox* chosen = targets.back();
        if (selected) {
          // Compared by object id rather than by pointer, because the list may hold another hit
          // box of the selected entity.
          auto it = std::find_if(targets.begin(), targets.end(),
                                 [&](IDamageableHitBox* t) { return t->ObjectId() == selected->ObjectId(); });
          if (it != targets.end()) chosen = *it;
        }
        targets.assign(1, chosen);
      }
      for (IDamageableHitBox* target : targets) hit(*target);
      break;
    }
    case DamageType::Missile: {
      if (!missileDamageEntity) break;
      // Null unless the attack is bound to the selected target; the cast below keeps a null
      // pointer null.
      IDamageableHitBox* lockingTarget = hitOnlySelectedTarget ? attacker->SelectedDamageableTarget() : nullptr;
      auto* missile = Varkendel::PoolSystem::GetInstance(missileDamageEntity, effectPosition, effectRotation);
      if (!missile) break;
      // The live attackers and hit boxes are entities as well; the missile keeps them as such.
      missile->SetRoles(isServer, isClient);
      // Nothing is hit during the launch itself: the missile is given the weapon, amounts, skill
      // and range to work with. A cast yields null when the object isn't of the asked entity type.
      missile->Setup(dynamic_cast<Varkendel::IGameEntity*>(attacker), weapon, damageAmounts, skill, skillLevel,
                     missileDistance, missileSpeed, dynamic_cast<Varkendel::IDamageableEntity*>(lockingTarget));
      break;
    }
    case DamageType::Raycast: {
      Varkendel::IPhysicFunctions& physics = attacker->AttackPhysicFunctions();
      // Takes in every layer but ignore-raycast, not just the damageable ones, because walls and
      // water have to be met to stop the ray.
      const int32_t count = physics.Raycast(damagePosition, damageDirection, missileDistance,
                                            ~Engine::LayerMasks::Of(kIgnoreRaycastLayer));
      std::vector<RayHit> hits;
      // A negative count would turn into a huge size here, hence the floor of 0.
      hits.reserve(static_cast<size_t>(std::max(count, 0)));
      for (int32_t i = 0; i < count; ++i)
        hits.push_back({physics.GetRaycastColliderGameObject(i), physics.GetRaycastPoint(i),
                        physics.GetRaycastNormal(i), physics.GetRaycastDistance(i)});
      float projectileLength = missileDistance;
      for (const RayHit& rayHit : hits) {
        if (!rayHit.object) continue;
        // Returns instead of breaking, so the projectile below isn't shown either. Targets met
        // earlier in the walk have already been hit.
        if (EndsRay(rayHit.object->Layer())) return;
        if (rayHit.object->GetComponent<Varkendel::IUnHittable>()) continue;
        // Comes before the hit-box check, so a wall shortens the projectile as well: with a range
        // of 20 and a wall at 8, it is set up with 8.
        projectileLength = std::min(projectileLength, rayHit.distance);
        IDamageableHitBox* hitBox = rayHit.object->GetComponent<IDamageableHitBox>();
        if (!hitBox) break;  // a wall
        // A target turned away neither stops the ray nor spends the pierce budget.
        if (!passes(*hitBox)) continue;
        hit(*hitBox);
        if (isClient && impactEffects) {
          // The effect is chosen by the tag of the struck object. The surface normal serves as the
          // up hint of the look rotation, so on an upright surface the effect's up axis points out
          // of it.
          Varkendel::GameEffect* effect = impactEffects->TryGetEffect(rayHit.object->Tag());
          Varkendel::PoolSystem::GetInstance(effect, rayHit.point,
                                             Engine::Quaternion::LookRotation(Vector3::up, rayHit.normal));
        }
        // Tested before the decrement, since an unsigned 0 would wrap to 255. A budget of 2 allows
        // three hits: 2 becomes 1, 1 becomes 0, and the third hit ends the walk.
        if (pierceThroughEntities == 0) break;
        --pierceThroughEntities;
      }
      // Runs for a miss too, with the full missileDistance as its length. Breaking out of the walk
      // still leads here.
      if (isClient && projectileEffect) {
        auto* projectile = Varkendel::PoolSystem::GetInstance(projectileEffect, effectPosition, effectRotation);
        if (projectile) projectile->Setup(projectileLength, missileSpeed);
      }
      break;
    }
    // Already handled by the early return above; listed so the switch names each kind.
    case DamageType::Custom: break;
  }
}
