/*
 * Runs a monster from setup to unsummoning and gives the answers combat asks of it, many read from
 * its character record with a fallback when there is none. Setup fills the stats on the server and
 * settles the spawn position; each update then runs the base character's work and, for a summon,
 * checks on its summoner. A hit is handled in two places: ApplyReceiveDamage may pick a target
 * through SetAttackTarget, and ReceivedDamage books the damage under the credited character. The
 * summoner's id and the summon type travel from server to clients, which lets GetSummoner look the
 * summoner up on both sides.
 */
#include "entities/monster/MonsterCharacterEntityBase.h"

#include <vector>

#include "control/models/character/BaseCharacterModel.h"
#include "data/core/GameInstance.h"
#include "data/skills/BaseSkill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "screens/framework/TranslationManager.h"

namespace Varkendel {

namespace {
// Null in gives null out, and so does an entity that is not a character, so callers need only one
// test. Going through Entity() also resolves a component that merely answers for its owner, such
// as a mover.
CharacterEntity* CharacterOf(IGameEntity* entity) {
  return entity ? dynamic_cast<CharacterEntity*>(entity->Entity()) : nullptr;
}
}  // namespace

MonsterCharacterEntityBase::MonsterCharacterEntityBase() = default;
MonsterCharacterEntityBase::~MonsterCharacterEntityBase() = default;

// ---- the record ---------------------------------------------------------------------------------

int32_t MonsterCharacterEntityBase::DataId() const { return characterDatabase ? characterDatabase->DataId() : 0; }

// The entity's own title wins over the record's name; the shared unknown title is the last resort
// when both are empty or there is no record.
std::string MonsterCharacterEntityBase::Title() const {
  if (!characterTitle.empty()) return characterTitle;
  if (characterDatabase && !characterDatabase->EntityName().empty()) return characterDatabase->EntityName();
  return GameAssets::Scripts::Interface::TranslationManager::unknownTitle;
}

// ---- summoner -----------------------------------------------------------------------------------

CharacterEntity* MonsterCharacterEntityBase::GetSummoner() const {
  // The held reference answers while it is live. Otherwise the synced id is looked up among the
  // spawned objects and the result kept for the next call. Id 0 means no summoner and skips the
  // lookup; an id whose object is not spawned here gives null, and the next call tries again.
  if (CharacterEntity* cached = summoner_.Get()) return cached;
  const uint32_t id = summonerObjectId.Value();
  Engine::NetGameManager* manager = id != 0 ? Manager() : nullptr;
  if (!manager) return nullptr;
  summoner_ = manager->FindSpawned<CharacterEntity>(id);
  return summoner_.Get();
}

void MonsterCharacterEntityBase::SetSummoner(CharacterEntity* summoner) {
  summoner_ = summoner;
  // Only the server writes the synced id; on a client the call changes nothing but the local
  // reference.
  if (IsServer()) summonerObjectId.Set(summoner ? summoner->ObjectId() : 0);
}

void MonsterCharacterEntityBase::Summon(BaseCharacterEntity* summoner, SummonType type, int16_t level) {
  SetSummoner(dynamic_cast<CharacterEntity*>(summoner));
  SetSummonType(type);
  // The level must be set before InitStats, which keeps a positive level and replaces only zero or
  // less with a default. A summon of level 7 thus gets its stats for level 7, not for the record's
  // defaultLevel.
  CharacterEntity::SetLevel(level);
  InitStats();
}

void MonsterCharacterEntityBase::UnSummon() {
  Engine::NetGameManager* manager = Manager();
  if (manager && Identity() && IsServer()) manager->NetworkDestroy(*Identity());
}

// ---- spawn --------------------------------------------------------------------------------------

bool MonsterCharacterEntityBase::GroundSearch::FindGroundedPosition(const Engine::Vector3& from, float findDistance,
                                                                    Engine::Vector3& result) {
  // The search is passed on to whatever mover is active at the time of the call; without one it
  // fails and leaves the result untouched.
  IEntityMovement* movement = owner_.ActiveMovement();
  return movement && movement->FindGroundedPosition(from, findDistance, result);
}

ISpawnGroundSearch* MonsterCharacterEntityBase::ActiveGroundSearch() {
  return ActiveMovement() ? &groundSearch_ : nullptr;
}

void MonsterCharacterEntityBase::SetSpawnArea(GameArea& area, const Engine::Vector3& spawnPosition) {
  spawnArea_ = &area;
  spawnPosition_ = spawnPosition;
}

void MonsterCharacterEntityBase::InitStats() {
  if (!IsServer()) return;
  // Order matters from here on: the level is settled first, the caches are rebuilt for it, and
  // only then are the current values raised to their maxima. Without a record the default level is
  // 1. Each call refills everything, so calling this on a wounded monster heals it fully.
  if (Level() <= 0) CharacterEntity::SetLevel(characterDatabase ? characterDatabase->defaultLevel : int16_t{1});
  ForceMakeCaches();
  SetCurrentHp(MaxHp());
  SetCurrentMp(MaxMp());
  SetCurrentStamina(MaxStamina());
  SetCurrentFood(MaxFood());
  SetCurrentWater(MaxWater());
}

// Every target chosen in this file passes through here. A target that is null, not damageable, the
// monster itself, dead or not open to damage from it is ignored without a word to the caller.
void MonsterCharacterEntityBase::SetAttackTarget(BaseGameEntity* target) {
  auto* damageable = dynamic_cast<DamageableEntity*>(target);
  if (!damageable || target == static_cast<BaseGameEntity*>(this)) return;
  if (damageable->CurrentHp() <= 0 || !damageable->CanReceiveDamageFrom(this)) return;
  // A living target is kept and the new one dropped; the target changes only when there is none,
  // it is not damageable or its HP has reached 0.
  if (auto* current = dynamic_cast<DamageableEntity*>(GetTargetEntity()); current && current->CurrentHp() > 0) return;
  SetTargetEntity(target);
}

// ---- stats and combat answers -------------------------------------------------------------------

float MonsterCharacterEntityBase::GetMoveSpeed() const {
  // The record's wander speed applies only in the walking state; in any other state, or without a
  // record, the base character's speed holds.
  if (characterDatabase && GetExtraMovementState() == Varkendel::ExtraMovementState::IsWalking)
    return characterDatabase->wanderMoveSpeed;
  return CharacterEntity::GetMoveSpeed();
}

float MonsterCharacterEntityBase::GetAttackDistance(bool /*isLeftHand*/) const {
  return characterDatabase ? characterDatabase->damageInfo.GetDistance() : 0;
}

float MonsterCharacterEntityBase::GetAttackFov(bool /*isLeftHand*/) const {
  return characterDatabase ? characterDatabase->damageInfo.GetFov() : 0;
}

// The rate falls back to 1.0 for a skill action without a skill, an attack without a record and
// every other action type.
float MonsterCharacterEntityBase::GetMoveSpeedRateWhileAttackOrUseSkill(AnimActionType type,
                                                                        const ::BaseSkill* skill) const {
  switch (type) {
    case AnimActionType::SkillRightHand:
    case AnimActionType::SkillLeftHand: return skill ? skill->moveSpeedRateWhileUsingSkill : 1.0f;
    case AnimActionType::AttackRightHand:
    case AnimActionType::AttackLeftHand:
      return characterDatabase ? characterDatabase->moveSpeedRateWhileAttacking : 1.0f;
    default: return 1.0f;
  }
}

// A monster attacks with its right hand, animation id 0 and no weapon item; its reach and angle
// come from the record's damageInfo instead.
void MonsterCharacterEntityBase::GetAttackingData(bool& isLeftHand, AnimActionType& animActionType,
                                                  int32_t& animationDataId, CharacterItemPtr& weapon) {
  isLeftHand = false;
  animActionType = AnimActionType::AttackRightHand;
  animationDataId = 0;
  weapon = nullptr;
}

void MonsterCharacterEntityBase::GetUsingSkillData(const ::BaseSkill* skill, bool& isLeftHand,
                                                   AnimActionType& animActionType, int32_t& animationDataId,
                                                   CharacterItemPtr& weapon) {
  // The plain attack values are written first, so all outputs are set even when the skill is null
  // or has no activate animation. Only with such an animation do the skill's data id and the skill
  // action type replace them.
  GetAttackingData(isLeftHand, animActionType, animationDataId, weapon);
  if (!skill) return;
  BaseCharacterModel* model = CharacterModel();
  if (model && model->UseSkillActivateAnimationType(skill) == SkillActivateAnimationType::UseActivateAnimation) {
    animationDataId = skill->DataId();
    animActionType = AnimActionType::SkillRightHand;
  }
}

void MonsterCharacterEntityBase::NotifyEnemySpottedToAllies(CharacterEntity* enemy) {
  if (!characterDatabase || characterDatabase->characteristic != MonsterCharacteristic::Assist) return;
  // Only a monster of the Assist kind calls for help, and only among living characters within its
  // visualRange. Each one found decides for itself in NotifyEnemySpotted whether to join.
  for (CharacterEntity* ally :
       FindAliveCharacters<CharacterEntity>(characterDatabase->visualRange, true, false, false, false, 0))
    if (ally != this) ally->NotifyEnemySpotted(this, enemy);
}

void MonsterCharacterEntityBase::NotifyEnemySpotted(CharacterEntity* ally, CharacterEntity* attacker) {
  CharacterEntity* summoner = GetSummoner();
  const bool assist = characterDatabase && characterDatabase->characteristic == MonsterCharacteristic::Assist;
  // A summon reacts when the ally is its own summoner, an Assist monster whoever the ally is.
  // SetAttackTarget still has the last word, so a monster already fighting a living target stays
  // on it.
  if ((summoner && summoner == ally) || assist) SetAttackTarget(attacker);
}

// ---- lifecycle hooks ----------------------------------------------------------------------------

void MonsterCharacterEntityBase::PrepareRelatesData() {
  CharacterEntity::PrepareRelatesData();
  if (characterDatabase) GameInstance::AddCharacters(std::vector<BaseCharacter*>{characterDatabase});
}

void MonsterCharacterEntityBase::EntityAwake() {
  CharacterEntity::EntityAwake();
  // An empty tag setting leaves the object's own tag in place.
  if (const GameInstance* instance = CurrentGameInstance(); instance && !instance->monsterTag.Tag().empty())
    GetGameObject().SetTag(instance->monsterTag.Tag());
}

void MonsterCharacterEntityBase::SetupNetElements() {
  CharacterEntity::SetupNetElements();
  for (Engine::SyncElement* field : std::initializer_list<Engine::SyncElement*>{&summonerObjectId, &summonType}) {
    field->delivery = Engine::Delivery::ReliableOrdered;
    field->mode = Engine::SyncMode::ServerToClients;
  }
}

void MonsterCharacterEntityBase::OnSetup() {
  // The mode is set before the base setup, so whatever that setup runs already finds movement
  // under the server's authority.
  SetMovementSecure(MovementSecure::ServerAuthoritative);
  CharacterEntity::OnSetup();
  if (const GameInstance* instance = CurrentGameInstance()) {
    // Mini map objects hang under their own anchor when the template names one, otherwise under
    // the monster itself, and are centred on it with no rotation of their own.
    Engine::Transform* anchor = miniMapUITransform ? miniMapUITransform : &GetTransform();
    for (Engine::GameObject* t : instance->monsterCharacterMiniMapObjects) {
      if (!t) continue;
      if (Engine::GameObject* made = Engine::Instantiate(*t, anchor)) {
        made->GetTransform().SetLocalPosition(Engine::Vector3::zero);
        made->GetTransform().SetLocalRotation(Engine::Quaternion::identity);
      }
    }
    if (instance->monsterCharacterUI) InstantiateUI(instance->monsterCharacterUI);
  }
  InitStats();
  // A position handed over by SetSpawnArea before setup is kept; without an area the place where
  // the monster stands now becomes its spawn position.
  if (!spawnArea_) spawnPosition_ = GetTransform().Position();
}

void MonsterCharacterEntityBase::EntityUpdate() {
  if (IsServer()) {
    const Engine::NetworkIdentity* identity = Identity();
    // On the server a spawned monster without observers skips the whole frame, the summon check
    // included. Clients, and objects not spawned on the network, carry on.
    if (identity && identity->IsSpawned() && identity->ObserverCount() == 0) return;
  }
  CharacterEntity::EntityUpdate();
  UpdateSummon();
}

void MonsterCharacterEntityBase::UpdateSummon() {
  if (!IsServer() || !IsSummonedMonster() || destroying_) return;
  CharacterEntity* summoner = GetSummoner();
  if (!summoner || summoner->IsDead()) {
    // Set before the destroy call so that a further update of this object returns at the top and
    // does not ask for its removal twice.
    destroying_ = true;
    UnSummon();
    return;
  }
  const GameInstance* instance = CurrentGameInstance();
  const float maxDistance = instance ? instance->maxFollowSummonerDistance : 10.0f;
  const Engine::Vector3 summonerPosition = summoner->GetTransform().Position();
  // The summon is moved only when strictly beyond the limit. With the fallback of 10, a summon 10
  // away stays where it is and one 10.5 away is teleported to the position its summoner gives.
  if (Engine::Vector3::Distance(GetTransform().Position(), summonerPosition) > maxDistance)
    Teleport(summoner->GetSummonPosition());
}

// ---- damage -------------------------------------------------------------------------------------

CharacterEntity* MonsterCharacterEntityBase::CreditedCharacter(IGameEntity* attacker) {
  CharacterEntity* character = CharacterOf(attacker);
  auto* monster = dynamic_cast<MonsterCharacterEntityBase*>(character);
  // Damage by a summon counts for its summoner. If that summoner can no longer be found the result
  // is null and the hit is credited to nobody, not to the summon.
  if (monster && monster->IsSummonedMonster()) return monster->GetSummoner();
  return character;
}

void MonsterCharacterEntityBase::ApplyReceiveDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                                    const DamageAmounts& damageAmounts, const ::CharacterItem* weapon,
                                                    const ::BaseSkill* skill, int16_t skillLevel,
                                                    CombatAmountType& combatAmountType, int32_t& totalDamage) {
  // The base applies the damage first, so the IsDead test below already reflects this hit and a
  // monster killed by it picks no target.
  CharacterEntity::ApplyReceiveDamage(fromPosition, attacker, damageAmounts, weapon, skill, skillLevel,
                                      combatAmountType, totalDamage);
  CharacterEntity* attackingCharacter = CharacterOf(attacker);
  if (!attackingCharacter || IsDead()) return;
  auto* current = dynamic_cast<CharacterEntity*>(GetTargetEntity());
  if (!current) {
    SetAttackTarget(attackingCharacter);
  } else if (current != attackingCharacter && Engine::Random::Value() > 0.5f) {
    SetAttackTarget(attackingCharacter);
  }
}

void MonsterCharacterEntityBase::ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                                CombatAmountType combatAmountType, int32_t damage,
                                                const ::CharacterItem* weapon, const ::BaseSkill* skill,
                                                int16_t skillLevel) {
  // The hit is booked before the base handles it, so anything the base call sets off already finds
  // this damage in the records. Times are unscaled, unaffected by the game's time scale.
  if (IsServer())
    if (CharacterEntity* credited = CreditedCharacter(attacker))
      receivedDamageRecords_.Add(*credited, damage, static_cast<float>(GetWorld().GetTime().unscaledTime));
  CharacterEntity::ReceivedDamage(fromPosition, attacker, combatAmountType, damage, weapon, skill, skillLevel);
}

}  // namespace Varkendel
