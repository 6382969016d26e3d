// What a character answers for its own actions: the action gates, its target, the reach and field
// of view of its weapon, alliances, summon placement and its crosshair.
#include <algorithm>
#include <cmath>

#include "definitions/character/CharacterSummon.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "entities/character/CharacterEntity.h"

namespace Varkendel {

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kZeroLength = 1e-5f;
// Flatten yields a unit or a zero vector, so the product of two lengths is about 1 or exactly 0,
// and this threshold only has to catch the zero case.
constexpr float kZeroLengthProduct = 1e-15f;

// Projects v onto the plane the game is played on and normalizes it. With keepY false it drops y
// and keeps x and z for 3D; with keepY true it keeps x and y and drops z for 2D. A vector too
// short to have a direction comes back as zero instead of being divided by a near-zero length.
Engine::Vector3 Flatten(Engine::Vector3 v, bool keepY) {
  if (!keepY) v.y = 0;
  v.z = keepY ? 0 : v.z;
  const float length = v.magnitude();
  return length <= kZeroLength ? Engine::Vector3{} : v / length;
}

// Tells whether the angle between a and b, in degrees, is strictly less than half of fov. With fov
// 90 a target 44 degrees off passes and one at 45 does not. If either vector is zero the angle
// stays 0, so a target on the same spot counts as in view for any positive fov, while a fov of 0
// admits nothing.
bool WithinHalfAngle(const Engine::Vector3& a, const Engine::Vector3& b, float fov) {
  const float lengths = a.magnitude() * b.magnitude();
  float angle = 0;
  // Rounding can push the quotient slightly beyond 1 or -1, where acos would return NaN and the
  // comparison below would be false even for a target straight ahead.
  if (lengths >= kZeroLengthProduct)
    angle = std::acos(std::clamp(Engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
  return angle < fov / 2;
}

// Null for an empty slot, and whatever GetWeaponItem reports otherwise, so callers need a single
// null check for both cases.
const IWeaponItem* WeaponOf(const CharacterItemPtr& item) { return item ? item->GetWeaponItem() : nullptr; }
}  // namespace

bool CharacterEntity::IsPlayingAttackOrUseSkillAnimation() const {
  switch (animActionType) {
    case AnimActionType::AttackRightHand:
    case AnimActionType::AttackLeftHand:
    case AnimActionType::SkillRightHand:
    case AnimActionType::SkillLeftHand: return true;
    default: return false;
  }
}

bool CharacterEntity::IsPlayingActionAnimation() const {
  return IsPlayingAttackOrUseSkillAnimation() || animActionType == AnimActionType::ReloadRightHand ||
         animActionType == AnimActionType::ReloadLeftHand;
}

// The base gate for attacks, skills, reloads, pickups, drops and entering vehicles. The flag
// matters besides the animation type because ServerReload raises it before the animation call goes
// out, so a second request arriving in between is already refused.
bool CharacterEntity::CanDoActions() const {
  return CurrentHp() > 0 && !IsPlayingActionAnimation() && !isAttackingOrUsingSkill;
}

// Adds two vetoes to CanDoActions: the cached data may disallow attacking, and a passenger needs a
// seat that permits it. A missing cache forbids nothing, and on foot the seat is not consulted.
bool CharacterEntity::CanAttack() const {
  if (!CanDoActions()) return false;
  CharacterDataCache* c = Caches();
  if (c && c->DisallowAttack()) return false;
  return !PassengingVehicleEntity() || PassengingVehicleSeat().canAttack;
}

bool CharacterEntity::CanUseSkill() const {
  if (!CanDoActions()) return false;
  CharacterDataCache* c = Caches();
  if (c && c->DisallowUseSkill()) return false;
  return !PassengingVehicleEntity() || PassengingVehicleSeat().canUseSkill;
}

// Leaves out CanDoActions, so an attack, skill or reload in progress does not block item use;
// CanMove follows the same pattern.
bool CharacterEntity::CanUseItem() const {
  CharacterDataCache* c = Caches();
  return CurrentHp() > 0 && !(c && c->DisallowUseItem());
}

bool CharacterEntity::CanMove() const {
  CharacterDataCache* c = Caches();
  return CurrentHp() > 0 && !(c && c->DisallowMove());
}

bool CharacterEntity::CanSprint() const { return CanCrouch() && CurrentStamina() > 0; }

// Needs ground contact and no water, read from one snapshot of the movement state. CanSprint and
// CanCrawl build on this, so a change here alters them too.
bool CharacterEntity::CanCrouch() const {
  const Varkendel::MovementState state = GetMovementState();
  return Has(state, Varkendel::MovementState::IsGrounded) && !Has(state, Varkendel::MovementState::IsUnderWater);
}

bool CharacterEntity::CanCrawl() const { return CanCrouch(); }

bool CharacterEntity::IsHide() const {
  CharacterDataCache* c = Caches();
  return c && c->IsHide();
}

// Runs the base check and the action gate first, then measures the reach to the seat's handle, or
// to the vehicle's own position if the seat has none. Without a game instance the reach is 0.
bool CharacterEntity::CanEnterVehicleSeat(IVehicleEntity* vehicle, uint8_t seatIndex) const {
  if (!BaseCharacterEntity::CanEnterVehicleSeat(vehicle, seatIndex) || !CanDoActions()) return false;
  // An index past the last seat falls back to the empty seat instead of reading outside the list.
  const VehicleSeat& seat = vehicle->Seats().size() > seatIndex ? vehicle->Seats()[seatIndex] : VehicleSeat::Empty();
  const Engine::Transform* handle = seat.handleTrigger.Get();
  BaseGameEntity* vehicleEntity = vehicle->Entity();
  const Engine::Vector3 spot = handle ? handle->Position() : vehicleEntity->GetTransform().Position();
  GameInstance* instance = CurrentGameInstance();
  const float reach = instance ? instance->conversationDistance : 0;
  // The character's position is its feet: it reaches from any height of its body, feet to head.
  constexpr float kBodyHeight = 2.0f;
  Engine::Vector3 from = CacheTransform()->Position();
  // Takes the point of the body nearest in height to the spot. With feet at y 0, a handle at 1.5
  // leaves no vertical gap, while one at 3 is measured from 2 and leaves a gap of 1.
  from.y = std::clamp(spot.y, from.y, from.y + kBodyHeight);
  return Engine::Vector3::Distance(from, spot) <= reach;
}

// Picks one source and never merges them: the skill's own effects, then those of the first damage
// element that has any, in list order, then the game instance's defaults. The result is empty if
// there is no instance.
std::vector<GameEffect*> CharacterEntity::FallbackHitEffects(const std::vector<::DamageElement*>& damageElements,
                                                             const ::BaseSkill* skill) const {
  if (skill && !skill->GetDamageHitEffects().empty()) return skill->GetDamageHitEffects();
  for (const ::DamageElement* element : damageElements)
    if (element && !element->GetDamageHitEffects().empty()) return element->GetDamageHitEffects();
  GameInstance* instance = CurrentGameInstance();
  return instance ? instance->DefaultDamageHitEffects() : std::vector<GameEffect*>{};
}

// Looks in the requested hand, then the other one, then falls back to the game's default weapon. A
// hand holding something that is no weapon is passed over like an empty one. The result can still
// be null when no game instance exists, so callers check it.
const IWeaponItem* CharacterEntity::GetAttackWeapon(bool isLeftHand) const {
  // The selected set number may lie beyond the list, for instance while the list is empty, so it
  // is compared with the count before indexing.
  if (selectableWeaponSets.Count() > EquipWeaponSet())
    if (const EquipWeaponsPtr& set = selectableWeaponSets[EquipWeaponSet()]) {
      const IWeaponItem* asked = WeaponOf(isLeftHand ? set->leftHand : set->rightHand);
      if (asked) return asked;
      if (const IWeaponItem* other = WeaponOf(isLeftHand ? set->rightHand : set->leftHand)) return other;
    }
  GameInstance* instance = CurrentGameInstance();
  return instance ? instance->DefaultWeaponItem() : nullptr;
}

// Adds the stopping distance to the weapon's range, so without a weapon type the result is the
// stopping distance alone.
float CharacterEntity::GetAttackDistance(bool isLeftHand) const {
  const IWeaponItem* weapon = GetAttackWeapon(isLeftHand);
  const WeaponType* type = weapon ? weapon->GetWeaponType() : nullptr;
  return (type ? type->damageInfo.GetDistance() : 0) + StoppingDistance();
}

// Returns 0 without a weapon type, and the field of view tests accept no position at that value.
float CharacterEntity::GetAttackFov(bool isLeftHand) const {
  const IWeaponItem* weapon = GetAttackWeapon(isLeftHand);
  const WeaponType* type = weapon ? weapon->GetWeaponType() : nullptr;
  return type ? type->damageInfo.GetFov() : 0;
}

// Uses the mean of both weapons when each hand holds one, the single weapon's setting when only
// one does, and the default weapon's setting when neither does.
CrosshairSetting CharacterEntity::GetCrosshairSetting() const {
  const IWeaponItem* right = nullptr;
  const IWeaponItem* left = nullptr;
  if (selectableWeaponSets.Count() > EquipWeaponSet())
    if (const EquipWeaponsPtr& set = selectableWeaponSets[EquipWeaponSet()]) {
      right = WeaponOf(set->rightHand);
      left = WeaponOf(set->leftHand);
    }
  if (right && left) {
    const CrosshairSetting& a = right->GetCrosshairSetting();
    const CrosshairSetting& b = left->GetCrosshairSetting();
    CrosshairSetting mean;
    // A flag has no mean, so one weapon that hides the crosshair hides it for the pair. The spread
    // values are averaged: maximum spreads of 10 and 20 give 15.
    mean.hidden = a.hidden || b.hidden;
    mean.expandPerFrameWhileMoving = (a.expandPerFrameWhileMoving + b.expandPerFrameWhileMoving) / 2;
    mean.expandPerFrameWhileAttacking = (a.expandPerFrameWhileAttacking + b.expandPerFrameWhileAttacking) / 2;
    mean.shrinkPerFrame = (a.shrinkPerFrame + b.shrinkPerFrame) / 2;
    mean.minSpread = (a.minSpread + b.minSpread) / 2;
    mean.maxSpread = (a.maxSpread + b.maxSpread) / 2;
    // These two are not averaged; a pair of weapons always reports 0 for both.
    mean.shrinkPerFrameWhenAttacked = 0;
    mean.recoil = 0;
    return mean;
  }
  if (right || left) return (right ? right : left)->GetCrosshairSetting();
  GameInstance* instance = CurrentGameInstance();
  const IWeaponItem* fallback = instance ? instance->DefaultWeaponItem() : nullptr;
  return fallback ? fallback->GetCrosshairSetting() : CrosshairSetting{};
}

// A skill's rate takes precedence over the action type. Without a skill only the two attack types
// slow or speed the character, so a reload, which passes a null skill, gets 1.
float CharacterEntity::GetMoveSpeedRateWhileAttackOrUseSkill(AnimActionType type, const ::BaseSkill* skill) const {
  if (skill) return skill->moveSpeedRateWhileUsingSkill;
  if (type != AnimActionType::AttackRightHand && type != AnimActionType::AttackLeftHand) return 1;
  const bool left = type == AnimActionType::AttackLeftHand;
  const IWeaponItem* weapon = nullptr;
  if (selectableWeaponSets.Count() > EquipWeaponSet())
    if (const EquipWeaponsPtr& set = selectableWeaponSets[EquipWeaponSet()])
      weapon = WeaponOf(left ? set->leftHand : set->rightHand);
  // Unlike GetAttackWeapon this does not try the other hand: an attack with an empty hand takes
  // the default weapon's rate even if the other hand is armed.
  if (!weapon)
    if (GameInstance* instance = CurrentGameInstance()) weapon = instance->DefaultWeaponItem();
  return weapon ? weapon->GetMoveSpeedRateWhileAttacking() : 1;
}

bool CharacterEntity::IsPositionInFov(float fov, const Engine::Vector3& position) const {
  return IsPositionInFov(fov, position, CacheTransform()->Forward());
}

// In 2D the forward argument is ignored, because the facing there comes from GetDirection2D and
// not from the transform.
bool CharacterEntity::IsPositionInFov(float fov, const Engine::Vector3& position,
                                      const Engine::Vector3& forward) const {
  IEntityGameInstance* instance = EntityGameInstance();
  if (instance && instance->IsDimension2D()) return IsPositionInFov2D(fov, position);
  return IsPositionInFov3D(fov, position, forward);
}

bool CharacterEntity::IsPositionInFov3D(float fov, const Engine::Vector3& position,
                                        const Engine::Vector3& forward) const {
  return WithinHalfAngle(Flatten(position - CacheTransform()->Position(), false), Flatten(forward, false), fov);
}

bool CharacterEntity::IsPositionInFov2D(float fov, const Engine::Vector3& position) const {
  const Engine::Vector2 facing = GetDirection2D();
  return WithinHalfAngle(Flatten(position - CacheTransform()->Position(), true),
                         Flatten(Engine::Vector3{facing.x, facing.y, 0}, true), fov);
}

// With no current map this and IsEnemy both return false, which makes everyone neutral by the
// definition in IsNeutral.
bool CharacterEntity::IsAlly(const IMapCharacter* target) const {
  BaseMapInfo* map = CurrentMapInfo();
  return map && map->IsAlly(this, target);
}

bool CharacterEntity::IsEnemy(const IMapCharacter* target) const {
  BaseMapInfo* map = CurrentMapInfo();
  return map && map->IsEnemy(this, target);
}

bool CharacterEntity::IsNeutral(const CharacterEntity* character) const {
  return !IsAlly(character) && !IsEnemy(character);
}

// Filters first and classifies after: null, the character itself, the dead when findForAlive is
// set, and those outside the view are rejected before any relation is asked. One matching relation
// is enough, and with all three relation flags off nothing matches.
bool CharacterEntity::IsCharacterWhichLookingFor(const CharacterEntity* character, bool findForAlive, bool findForAlly,
                                                 bool findForEnemy, bool findForNeutral, bool findInFov,
                                                 float fov) const {
  if (!character || character == this || (findForAlive && character->CurrentHp() <= 0)) return false;
  if (findInFov && !IsPositionInFov(fov, character->CacheTransform()->Position())) return false;
  // Asked from the other character's side.
  if (findForAlly && character->IsAlly(this)) return true;
  if (findForEnemy && character->IsEnemy(this)) return true;
  if (!findForNeutral) return false;
  return character->IsNeutral(this);
}

// Reaches only summons whose cached entity is a CharacterEntity; null entries and other entities
// are skipped. Each one is told that this character is the ally who spotted the enemy.
void CharacterEntity::NotifyEnemySpottedToAllies(CharacterEntity* enemy) {
  for (const CharacterSummonPtr& summon : summons) {
    if (!summon) continue;
    if (auto* monster = dynamic_cast<CharacterEntity*>(summon->CacheEntity())) monster->NotifyEnemySpotted(this, enemy);
  }
}

// Draws a distance and a sign for each of the two ground axes separately. Draws of 2.5 with minus
// and 2 with plus give the 3D offset (-2.5, 0, 2). Because the limits apply per axis, the defaults
// 2 and 3 put the summon about 2.8 to 4.2 units away, on a diagonal side.
Engine::Vector3 CharacterEntity::GetSummonPosition() const {
  GameInstance* instance = CurrentGameInstance();
  const float min = instance ? instance->minSummonDistance : 2;
  const float max = instance ? instance->maxSummonDistance : 3;
  const float r1 = Engine::Random::Range(min, max);
  const float s1 = Engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
  const float r2 = Engine::Random::Range(min, max);
  const float s2 = Engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
  const bool is2D = instance && instance->IsDimension2D();
  // The second draw goes to y in 2D and to z in 3D, so the summon stays at the character's depth
  // or height.
  const Engine::Vector3 offset = is2D ? Engine::Vector3{r1 * s1, r2 * s2, 0} : Engine::Vector3{r1 * s1, 0, r2 * s2};
  return CacheTransform()->Position() + offset;
}

// In 2D the summon starts unrotated; in 3D it faces the way its owner does.
Engine::Quaternion CharacterEntity::GetSummonRotation() const {
  IEntityGameInstance* instance = EntityGameInstance();
  return instance && instance->IsDimension2D() ? Engine::Quaternion::identity : CacheTransform()->Rotation();
}

}  // namespace Varkendel
