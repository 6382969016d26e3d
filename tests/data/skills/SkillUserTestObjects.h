/*
 * Stands in for a character in skill tests: a test sets the public fields, runs a skill against
 * the object, then reads back what the skill asked for. Queries about range, ammo and nearby users
 * are answered straight from those fields, and actions are appended to vectors in call order.
 * Little is simulated beyond that: spending ammo lowers the held amount, and a buff also enters
 * the character's own record. Recorded pointers are not owned, so what they point to must outlive
 * the checks that follow them.
 */
#pragma once

// A character entity with a skill side for the skill tests: it carries its own record and
// writes down every world action a skill asks of it.

#include <map>
#include <type_traits>
#include <vector>

#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/skills/ISkillUser.h"
#include "definitions/stats/DamageInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kinds/types/GameEntityTypes.h"
#include "support/FakeGuildTable.h"

namespace SkillTesting {

// EntityBase has to supply GetTransform(), and Record has to convert to ICharacterData and hold a
// buffs collection with Add().
template <class EntityBase, class Record>
class TestSkillUser : public EntityBase, public ISkillUser {
 public:
  struct GivenBuff {
    int32_t dataId;
    BuffType type;
    int16_t level;
    ISkillUser* applier;
  };
  struct Summoned {
    CharacterSummon* record;
    int16_t level;
    float duration;
  };

  Record record;
  bool server = true;
  bool dead = false;
  ISkillUser* target = nullptr;
  std::map<const ISkillUser*, float> distances;  // to other users; absent: 0
  float stoppingDistance = 0;
  float attackDistance = 0;
  float attackFov = 0;
  std::vector<ISkillUser*> nearby;  // what the search finds, already filtered by the test
  struct Search {
    float distance;
    bool ally, enemy, neutral;
  };
  std::vector<Search> searches;
  int16_t heldAmmo = 0;
  DamageDictionary ammoDamages;
  std::vector<int16_t> spentAmmo;
  std::vector<GivenBuff> buffs;
  std::vector<Summoned> summoned;
  std::vector<CharacterSummon*> unsummoned;
  std::vector<Varkendel::VehicleEntity*> mounts;
  struct Launch {
    DamageDictionary damageAmounts;
    const BaseSkill* skill;
    int16_t level;
  };
  std::vector<Launch> launches;
  std::vector<GameMessage::Type> messages;

  ICharacterData& Character() override { return record; }
  const ICharacterData& Character() const override { return record; }
  IPlayerCharacterData* PlayerCharacter() override {
    // Decided at compile time: a Record that lacks the player interface would not convert in this
    // branch, so its users answer null instead.
    if constexpr (std::is_base_of_v<IPlayerCharacterData, Record>) return &record;
    else return nullptr;
  }
  bool IsServer() const override { return server; }
  bool IsDead() const override { return dead; }
  ISkillUser* TargetCharacter() override { return target; }
  float DistanceTo(const ISkillUser& other) const override {
    // Looked up by address and in one direction: a distance set here does not show up when the
    // other user is asked.
    auto it = distances.find(&other);
    return it == distances.end() ? 0 : it->second;
  }
  float StoppingDistance() const override { return stoppingDistance; }
  float AttackDistance(bool) const override { return attackDistance; }
  float AttackFov(bool) const override { return attackFov; }
  std::vector<ISkillUser*> FindAliveCharacters(float distance, bool ally, bool enemy, bool neutral) override {
    // The arguments are only noted; the answer is the same list for any distance or filter, so a
    // test checks the query separately.
    searches.push_back({distance, ally, enemy, neutral});
    return nearby;
  }
  bool ValidateAmmo(const CharacterItem&, int16_t amount) override { return heldAmmo >= amount; }
  bool ReduceAmmo(const CharacterItem&, bool, int16_t amount, DamageDictionary& increaseDamages) override {
    // A refusal changes nothing. With 5 held, spending 3 leaves 2 and notes a 3; asking for 3
    // again returns false with 2 still held.
    if (heldAmmo < amount) return false;
    heldAmmo = static_cast<int16_t>(heldAmmo - amount);
    spentAmmo.push_back(amount);
    // Replaces whatever the caller's dictionary held instead of merging into it.
    increaseDamages = ammoDamages;
    return true;
  }
  // Also adds the buff record, as the entity does.
  void ApplyBuff(int32_t dataId, BuffType type, int16_t level, ISkillUser& applier) override {
    buffs.push_back({dataId, type, level, &applier});
    record.buffs.Add(CharacterBuff::Create(type, dataId, level));
  }
  void Summon(CharacterSummon& summon, int16_t level, float duration) override {
    summoned.push_back({&summon, level, duration});
  }
  void UnSummon(CharacterSummon& summon) override { unsummoned.push_back(&summon); }
  void Mount(Varkendel::VehicleEntity* mountEntity) override { mounts.push_back(mountEntity); }
  void LaunchDamageEntity(const DamageInfo&, bool, const CharacterItem*, const DamageDictionary& damageAmounts,
                          const BaseSkill& skill, int16_t level, const Engine::Vector3&) override {
    // The amounts are copied, so later changes to the caller's dictionary don't alter the note;
    // the skill is kept by address.
    launches.push_back({damageAmounts, &skill, level});
  }
  void SendGameMessage(GameMessage::Type type) override { messages.push_back(type); }
  Engine::Transform* MovementTransform() override { return &this->GetTransform(); }
  Engine::Transform* DamageTransform(const DamageInfo&, bool) override { return &this->GetTransform(); }
};

using TestPlayer = TestSkillUser<Varkendel::BaseCharacterEntity, PlayerCharacterData>;
using TestMonster = TestSkillUser<Varkendel::BaseCharacterEntity, CharacterData>;

using TestGuildTable = TestSupport::FakeGuildTable;

}  // namespace SkillTesting
