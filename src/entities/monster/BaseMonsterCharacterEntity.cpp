/*
 * Implements a monster character driven by its database record: its level and starting stats, its
 * choice of targets, its combat answers and its life as a summon. The server fills the stats,
 * records who dealt damage and removes or teleports summons, while the summoner's object id is
 * synced so that clients can look the summoner up. Target choices from damage and from allies'
 * calls both pass through SetAttackTarget, which decides whether the candidate is accepted.
 * Overridden lifecycle hooks run the base class step as well as their own, and the order matters
 * where a later step reads what an earlier one set.
 */
#include "entities/monster/BaseMonsterCharacterEntity.h"

#include <vector>

#include "base/text/TranslationManager.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/models/BaseCharacterModel.h"

namespace Varkendel {

namespace {
// Goes through Entity() before the cast, so the result is the character behind the interface; null
// for a null argument or an entity that is not a character.
CharacterEntity* CharacterOf(IGameEntity* entity) {
  return entity ? dynamic_cast<CharacterEntity*>(entity->Entity()) : nullptr;
}
}  // namespace

BaseMonsterCharacterEntity::BaseMonsterCharacterEntity() = default;
BaseMonsterCharacterEntity::~BaseMonsterCharacterEntity() = default;

// ---- the record ---------------------------------------------------------------------------------

int32_t BaseMonsterCharacterEntity::DataId() const { return characterDatabase ? characterDatabase->DataId() : 0; }

// The title set on this entity wins, then the record's name, then the shared unknown title, so an
// empty text at one level falls through to the next.
std::string BaseMonsterCharacterEntity::Title() const {
  if (!characterTitle.empty()) return characterTitle;
  if (characterDatabase && !characterDatabase->EntityName().empty()) return characterDatabase->EntityName();
  return GameAssets::Scripts::Interface::TranslationManager::unknownTitle;
}

// ---- summoner -----------------------------------------------------------------------------------

CharacterEntity* BaseMonsterCharacterEntity::GetSummoner() const {
  // The cached reference answers first. When it yields nothing, the synced id is looked up among
  // the spawned objects and the result is cached; a failed lookup is simply tried again on the
  // next call. An id of 0 means no summoner.
  if (CharacterEntity* cached = summoner_.Get()) return cached;
  const uint32_t id = summonerObjectId.Value();
  Engine::NetGameManager* manager = id != 0 ? Manager() : nullptr;
  if (!manager) return nullptr;
  summoner_ = manager->FindSpawned<CharacterEntity>(id);
  return summoner_.Get();
}

void BaseMonsterCharacterEntity::SetSummoner(CharacterEntity* summoner) {
  summoner_ = summoner;
  // Only the server writes the synced id; elsewhere the call changes just the local reference.
  if (IsServer()) summonerObjectId.Set(summoner ? summoner->ObjectId() : 0);
}

void BaseMonsterCharacterEntity::Summon(BaseCharacterEntity* summoner, SummonType type, int16_t level) {
  SetSummoner(dynamic_cast<CharacterEntity*>(summoner));
  SetSummonType(type);
  // The level is set before InitStats so that the stats are filled for it. A level of 0 or less
  // does not survive on the server: InitStats replaces it with the record's default, or 1 without
  // a record.
  CharacterEntity::SetLevel(level);
  InitStats();
}

void BaseMonsterCharacterEntity::UnSummon() {
  // Does nothing on a client or without a network identity, because removal goes through the
  // server's network destroy.
  Engine::NetGameManager* manager = Manager();
  if (manager && Identity() && IsServer()) manager->NetworkDestroy(*Identity());
}

// ---- spawn --------------------------------------------------------------------------------------

bool BaseMonsterCharacterEntity::GroundSearch::FindGroundedPosition(const Engine::Vector3& from, float findDistance,
                                                                    Engine::Vector3& result) {
  // The movement component is asked for on each call instead of being stored, so a search uses
  // whichever movement is active then; without one it reports failure.
  IEntityMovement* movement = owner_.ActiveMovement();
  return movement && movement->FindGroundedPosition(from, findDistance, result);
}

ISpawnGroundSearch* BaseMonsterCharacterEntity::ActiveGroundSearch() {
  return ActiveMovement() ? &groundSearch_ : nullptr;
}

void BaseMonsterCharacterEntity::SetSpawnArea(GameArea& area, const Engine::Vector3& spawnPosition) {
  spawnArea_ = &area;
  spawnPosition_ = spawnPosition;
}

void BaseMonsterCharacterEntity::InitStats() {
  if (!IsServer()) return;
  // The level comes first, then the caches are rebuilt, and only then are the maximums read;
  // reading them earlier could fill the monster from outdated values. A level already above 0,
  // such as one given by Summon, is kept.
  if (Level() <= 0) CharacterEntity::SetLevel(characterDatabase ? characterDatabase->defaultLevel : int16_t{1});
  ForceMakeCaches();
  SetCurrentHp(MaxHp());
  SetCurrentMp(MaxMp());
  SetCurrentStamina(MaxStamina());
  SetCurrentFood(MaxFood());
  SetCurrentWater(MaxWater());
}

void BaseMonsterCharacterEntity::SetAttackTarget(BaseGameEntity* target) {
  auto* damageable = dynamic_cast<DamageableEntity*>(target);
  // Rejects what cannot be damaged, the monster itself, the dead and whatever may not be hurt by
  // it.
  if (!damageable || target == static_cast<BaseGameEntity*>(this)) return;
  if (damageable->CurrentHp() <= 0 || !damageable->CanReceiveDamageFrom(this)) return;
  // A living damageable target is kept: with A at 30 HP a call for B changes nothing, but once A
  // is at 0 HP B is taken.
  if (auto* current = dynamic_cast<DamageableEntity*>(GetTargetEntity()); current && current->CurrentHp() > 0) return;
  SetTargetEntity(target);
}

// ---- stats and combat answers -------------------------------------------------------------------

float BaseMonsterCharacterEntity::GetMoveSpeed() const {
  // The wander speed applies only in the walking state; other states, or a missing record, use the
  // base character's speed.
  if (characterDatabase && GetExtraMovementState() == Varkendel::ExtraMovementState::IsWalking)
    return characterDatabase->wanderMoveSpeed;
  return CharacterEntity::GetMoveSpeed();
}

float BaseMonsterCharacterEntity::GetAttackDistance(bool /*isLeftHand*/) const {
  return characterDatabase ? characterDatabase->damageInfo.GetDistance() : 0;
}

float BaseMonsterCharacterEntity::GetAttackFov(bool /*isLeftHand*/) const {
  return characterDatabase ? characterDatabase->damageInfo.GetFov() : 0;
}

float BaseMonsterCharacterEntity::GetMoveSpeedRateWhileAttackOrUseSkill(AnimActionType type,
                                                                        const ::BaseSkill* skill) const {
  // Skill actions take their rate from the skill and attacks from the record. Reload, Generic and
  // None, like a missing skill or record, give 1.0.
  switch (type) {
    case AnimActionType::SkillRightHand:
    case AnimActionType::SkillLeftHand: return skill ? skill->moveSpeedRateWhileUsingSkill : 1.0f;
    case AnimActionType::AttackRightHand:
    case AnimActionType::AttackLeftHand:
      return characterDatabase ? characterDatabase->moveSpeedRateWhileAttacking : 1.0f;
    default: return 1.0f;
  }
}

void BaseMonsterCharacterEntity::GetAttackingData(bool& isLeftHand, AnimActionType& animActionType,
                                                  int32_t& animationDataId, CharacterItemPtr& weapon) {
  // Monsters attack without a weapon item, so the answer is fixed: right hand, data id 0 and a
  // null weapon.
  isLeftHand = false;
  animActionType = AnimActionType::AttackRightHand;
  animationDataId = 0;
  weapon = nullptr;
}

void BaseMonsterCharacterEntity::GetUsingSkillData(const ::BaseSkill* skill, bool& isLeftHand,
                                                   AnimActionType& animActionType, int32_t& animationDataId,
                                                   CharacterItemPtr& weapon) {
  // Starts from the attack answer, which stands when the skill or model is null or the model plays
  // the skill with the attack animation. Only a skill with its own activation clip replaces the id
  // and action type.
  GetAttackingData(isLeftHand, animActionType, animationDataId, weapon);
  if (!skill) return;
  BaseCharacterModel* model = CharacterModel();
  if (model && model->UseSkillActivateAnimationType(skill) == SkillActivateAnimationType::UseActivateAnimation) {
    animationDataId = skill->DataId();
    animActionType = AnimActionType::SkillRightHand;
  }
}

void BaseMonsterCharacterEntity::NotifyEnemySpottedToAllies(CharacterEntity* enemy) {
  // Only Assist monsters call for help, and the call reaches living characters within the record's
  // visual range.
  if (!characterDatabase || characterDatabase->characteristic != MonsterCharacteristic::Assist) return;
  for (CharacterEntity* ally :
       FindAliveCharacters<CharacterEntity>(characterDatabase->visualRange, true, false, false, false, 0))
    if (ally != this) ally->NotifyEnemySpotted(this, enemy);
}

void BaseMonsterCharacterEntity::NotifyEnemySpotted(CharacterEntity* ally, CharacterEntity* attacker) {
  CharacterEntity* summoner = GetSummoner();
  const bool assist = characterDatabase && characterDatabase->characteristic == MonsterCharacteristic::Assist;
  // A summon answers its own summoner's call whatever its characteristic; an Assist monster
  // answers a call from any ally.
  if ((summoner && summoner == ally) || assist) SetAttackTarget(attacker);
}

// ---- lifecycle hooks ----------------------------------------------------------------------------

void BaseMonsterCharacterEntity::PrepareRelatesData() {
  CharacterEntity::PrepareRelatesData();
  if (characterDatabase) GameInstance::AddCharacters(std::vector<BaseCharacter*>{characterDatabase});
}

void BaseMonsterCharacterEntity::EntityAwake() {
  CharacterEntity::EntityAwake();
  if (const GameInstance* instance = CurrentGameInstance(); instance && !instance->monsterTag.Tag().empty())
    GetGameObject().SetTag(instance->monsterTag.Tag());
}

void BaseMonsterCharacterEntity::SetupNetElements() {
  CharacterEntity::SetupNetElements();
  // The server alone writes both summon fields, and reliable ordered delivery keeps a client from
  // missing a change or applying an older one last.
  for (Engine::SyncElement* field : std::initializer_list<Engine::SyncElement*>{&summonerObjectId, &summonType}) {
    field->delivery = Engine::Delivery::ReliableOrdered;
    field->mode = Engine::SyncMode::ServerToClients;
  }
}

void BaseMonsterCharacterEntity::OnSetup() {
  // Set before the base setup, so that setup already sees server-authoritative movement.
  SetMovementSecure(MovementSecure::ServerAuthoritative);
  CharacterEntity::OnSetup();
  if (const GameInstance* instance = CurrentGameInstance()) {
    // Minimap objects hang from the chosen transform, or from the monster itself when none is set,
    // and their local pose is reset so they sit exactly on it.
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
  // Without a spawn area the current position becomes the spawn position; one given by
  // SetSpawnArea is not overwritten.
  if (!spawnArea_) spawnPosition_ = GetTransform().Position();
}

void BaseMonsterCharacterEntity::EntityUpdate() {
  if (IsServer()) {
    const Engine::NetworkIdentity* identity = Identity();
    // On the server a spawned monster that nobody observes skips its whole update, including the
    // summoner checks in UpdateSummon.
    if (identity && identity->IsSpawned() && identity->ObserverCount() == 0) return;
  }
  CharacterEntity::EntityUpdate();
  UpdateSummon();
}

void BaseMonsterCharacterEntity::UpdateSummon() {
  if (!IsServer() || !IsSummonedMonster() || destroying_) return;
  CharacterEntity* summoner = GetSummoner();
  if (!summoner || summoner->IsDead()) {
    // Set before the destroy request so that further updates do not ask for it again.
    destroying_ = true;
    UnSummon();
    return;
  }
  const GameInstance* instance = CurrentGameInstance();
  const float maxDistance = instance ? instance->maxFollowSummonerDistance : 10.0f;
  const Engine::Vector3 summonerPosition = summoner->GetTransform().Position();
  // The limit itself is still allowed: with the fallback of 10, a summon at distance 10 stays and
  // one at 10.5 is teleported to the summoner's summon position.
  if (Engine::Vector3::Distance(GetTransform().Position(), summonerPosition) > maxDistance)
    Teleport(summoner->GetSummonPosition());
}

// ---- damage -------------------------------------------------------------------------------------

CharacterEntity* BaseMonsterCharacterEntity::CreditedCharacter(IGameEntity* attacker) {
  CharacterEntity* character = CharacterOf(attacker);
  auto* monster = dynamic_cast<BaseMonsterCharacterEntity*>(character);
  // A summon's damage counts for its summoner. If the summoner can no longer be found the result
  // is null, and ReceivedDamage then records nothing for the hit.
  if (monster && monster->IsSummonedMonster()) return monster->GetSummoner();
  return character;
}

void BaseMonsterCharacterEntity::ApplyReceiveDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                                    const DamageAmounts& damageAmounts, const ::CharacterItem* weapon,
                                                    const ::BaseSkill* skill, int16_t skillLevel,
                                                    CombatAmountType& combatAmountType, int32_t& totalDamage) {
  CharacterEntity::ApplyReceiveDamage(fromPosition, attacker, damageAmounts, weapon, skill, skillLevel,
                                      combatAmountType, totalDamage);
  CharacterEntity* attackingCharacter = CharacterOf(attacker);
  // Checked after the base has applied the damage, so a monster killed by this very hit picks no
  // new target.
  if (!attackingCharacter || IsDead()) return;
  auto* current = dynamic_cast<CharacterEntity*>(GetTargetEntity());
  if (!current) {
    SetAttackTarget(attackingCharacter);
  } else if (current != attackingCharacter && Engine::Random::Value() > 0.5f) {
    SetAttackTarget(attackingCharacter);
  }
}

void BaseMonsterCharacterEntity::ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                                CombatAmountType combatAmountType, int32_t damage,
                                                const ::CharacterItem* weapon, const ::BaseSkill* skill,
                                                int16_t skillLevel) {
  // The hit is recorded before the base handling runs, so anything the base does in response
  // already finds it counted.
  if (IsServer())
    if (CharacterEntity* credited = CreditedCharacter(attacker))
      receivedDamageRecords_.Add(*credited, damage, static_cast<float>(GetWorld().GetTime().unscaledTime));
  CharacterEntity::ReceivedDamage(fromPosition, attacker, combatAmountType, damage, weapon, skill, skillLevel);
}

}  // namespace Varkendel
