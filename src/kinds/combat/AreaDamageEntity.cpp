/*
 * Collects hit boxes inside a trigger area and damages them at a fixed interval. Contacts from
 * physics and from the overlap query in Setup go through TriggerEnter, which drops the attacker
 * and stores a box under its object id. Update sends each stored box that still resolves to
 * ApplyDamageTo, where the server and client roles taken from the attacker decide what happens.
 * Setup must run on every use, because it resets the timer and the collected boxes of a pooled
 * object.
 */
#include "kinds/combat/AreaDamageEntity.h"

#include <vector>

#include "base/physics/IGameplaySettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "kinds/combat/AreaShapeOverlap.h"
#include "kinds/damageable/DamageableEntity.h"
#include "kinds/damageable/DamageableHitBox.h"
#include "kinds/damageable/GameEntityExtension.h"
#include "kinds/damageable/HitBoxLinks.h"
#include "kinds/entity/BaseGameEntity.h"

namespace Varkendel {

namespace {
constexpr int32_t kAreaLayer = 2;

bool IsDimension2D(const Engine::World& world) {
  const IGameplaySettings* settings = world.Single<IGameplaySettings>();
  return settings && settings->IsDimension2D();
}
}  // namespace

void AreaDamageEntity::Awake() {
  BaseDamageEntity::Awake();
  GetGameObject().SetLayer(kAreaLayer);
}

void AreaDamageEntity::Setup(IGameEntity* attackerValue, const ::CharacterItem* weaponValue,
                             const DamageAmounts& damageAmountsValue, const ::BaseSkill* skillValue,
                             int16_t skillLevelValue, float areaDuration, float applyDurationValue) {
  // The base stores the attacker before the overlap below runs; TriggerEnter compares against it,
  // and a previous attacker would let the new one be collected.
  BaseDamageEntity::Setup(attackerValue, weaponValue, damageAmountsValue, skillValue, skillLevelValue);
  PushBack(areaDuration);
  applyDuration = applyDurationValue;
  // Restarting the clock here keeps a reused object from counting time since its last use. Set up
  // at 20.0 with an interval of 0.5, it skips a frame at 20.3 and hits at 20.6.
  lastAppliedTime = Engine::Time::UnscaledTime();
  // Entries of an earlier use must not carry over; what stands here now is found by the shape.
  receivingDamageHitBoxes.clear();
  for (Engine::GameObject* other : OverlapAreaShape(GetGameObject(), IsDimension2D(GetWorld()))) TriggerEnter(*other);
}

void AreaDamageEntity::Update() {
  const double now = Engine::Time::UnscaledTime();
  if (now - lastAppliedTime < applyDuration) return;
  lastAppliedTime = now;
  // The copy lets the map change while damage is dealt, for example when a target leaves, without
  // breaking the loop.
  std::vector<DamageableHitBox*> targets;
  targets.reserve(receivingDamageHitBoxes.size());
  for (const auto& [id, box] : receivingDamageHitBoxes)
    if (DamageableHitBox* b = box.Get()) targets.push_back(b);
  for (DamageableHitBox* box : targets) ApplyDamageTo(box);
}

bool AreaDamageEntity::IsAttackerObject(const Engine::GameObject& other) const {
  BaseGameEntity* entity = attacker ? attacker->Entity() : nullptr;
  // Compares scene objects by address, so only the attacker's own object matches; with no
  // attacker, nothing is excluded.
  return entity && &entity->GetGameObject() == &other;
}

void AreaDamageEntity::TriggerEnter(Engine::GameObject& other) {
  if (IsAttackerObject(other)) return;
  DamageableHitBox* box = HitBoxLinks::FirstOn(other);
  if (!box) return;
  const uint32_t id = GameEntityExtension::GetObjectId(box);
  // When a second hit box with the same id comes in, the first stays, so overlapping several boxes
  // of one entity does not multiply the damage.
  receivingDamageHitBoxes.try_emplace(id, box);
}

void AreaDamageEntity::TriggerExit(Engine::GameObject& other) {
  if (IsAttackerObject(other)) return;
  IGameEntity* damageable = HitBoxLinks::FirstOn(other);
  // Leaving also accepts an object that has the damageable entity but no hit box; the entry is
  // removed by id, whichever component supplied it.
  if (!damageable) damageable = other.GetComponent<DamageableEntity>();
  if (!damageable) return;
  receivingDamageHitBoxes.erase(GameEntityExtension::GetObjectId(damageable));
}

void AreaDamageEntity::OnTriggerEnter(Engine::Collider& other) { TriggerEnter(other.GetGameObject()); }
void AreaDamageEntity::OnTriggerEnter2D(Engine::Collider2D& other) { TriggerEnter(other.GetGameObject()); }
void AreaDamageEntity::OnTriggerExit(Engine::Collider& other) { TriggerExit(other.GetGameObject()); }
void AreaDamageEntity::OnTriggerExit2D(Engine::Collider2D& other) { TriggerExit(other.GetGameObject()); }

void AreaDamageEntity::OnPushBack() {
  // Listeners run before the set is cleared, so they can still read which boxes were inside.
  onDestroy.Invoke();
  receivingDamageHitBoxes.clear();
}

}  // namespace Varkendel
