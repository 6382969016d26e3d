/*
 * Gives each test a fresh world and records what the rule does to the characters in it. The
 * fixture owns the records, the experience table, the guild table and both players, while the game
 * instance and the world are handed plain pointers to them. Random draws come from a scripted
 * source that the world owns and the fixture watches. SetUp fills the records before registering
 * them, then ties the players to the registered class by data id. A test calls the rule and reads
 * back the calls logged in a character or the draws logged in the random source.
 */
#pragma once

// A small world for the gameplay rule: a scripted random source that records its draws, a game
// instance with a three-step experience table, a character class with combat stats, a few
// equipment items, a guild table, and characters in play (a player and a monster) that answer
// the rule's entity questions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "definitions/character/CharacterData.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/JunkItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/DefaultGameplayRule.h"
#include "definitions/skills/IGameplayCharacterEntity.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/Engine.h"
#include "support/FakeGuildTable.h"
#include "support/NamedRecord.h"

namespace GameplayRuleTesting {

using TestSupport::Named;

// What the rule did to a character in play.
struct ReceivedDamageCall {
  Engine::Vector3 fromPosition;
  ICharacterData* attacker = nullptr;
  CombatAmountType type = CombatAmountType::Miss;
  int32_t damage = 0;
};

// Answers from public fields that a test sets freely, and logs each action instead of carrying it
// out. Nothing here lowers hp, so a reported hit can be checked apart from its effect on the
// record.
class TestEntityState : public IGameplayCharacterEntity {
 public:
  bool monster = false;
  SummonType summonType = SummonType::None;
  uint32_t movementState = 0;
  uint32_t extraMovementState = 0;
  Engine::Vector3 position;
  std::vector<ReceivedDamageCall> received;
  // One entry per call, in call order, so a repeated causer shows up twice.
  std::vector<ICharacterData*> validatedBy;
  int32_t flashes = 0;

  bool IsMonster() const override { return monster; }
  SummonType GetSummonType() const override { return summonType; }
  uint32_t MovementState() const override { return movementState; }
  uint32_t ExtraMovementState() const override { return extraMovementState; }
  Engine::Vector3 GetPosition() const override { return position; }
  // Keeps the first four arguments; the weapon, the skill and the last number are dropped, so a
  // test cannot check them through this log.
  void ReceivedDamage(const Engine::Vector3& fromPosition, ICharacterData* attacker, CombatAmountType type,
                      int32_t damage, const CharacterItem*, const BaseSkill*, int16_t) override {
    received.push_back({fromPosition, attacker, type, damage});
  }
  void ValidateRecovery(ICharacterData* causer) override { validatedBy.push_back(causer); }
  void ShowDamageFlash() override { ++flashes; }
};

// Record and entity are one object, so code that starts from the character data and code that
// starts from the entity interface meet the same character.
class TestPlayer : public PlayerCharacterData, public TestEntityState {};

class TestMonster : public CharacterData, public TestEntityState {
 public:
  TestMonster() { monster = true; }
};

using TestGuildTable = TestSupport::FakeGuildTable;

class GameplayRuleTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Declared right after the world, so it exists before the records below are created and ends
  // before the world does.
  Engine::World::Scope scope{world};
  Engine::ScriptedRandom* rng = nullptr;
  Varkendel::GameInstance* gameInstance = nullptr;
  TestGuildTable guildTable;
  std::vector<int32_t> expTree{100, 200, 300};
  DefaultGameplayRule rule;

  std::unique_ptr<PlayerCharacter> fighter = Named<PlayerCharacter>("Fighter");
  std::unique_ptr<DamageElement> fire = Named<DamageElement>("Fire");
  std::unique_ptr<WeaponType> swordType = Named<WeaponType>("SwordType");
  std::unique_ptr<WeaponItem> sword = Named<WeaponItem>("Sword");
  std::unique_ptr<ShieldItem> shield = Named<ShieldItem>("Shield");
  std::unique_ptr<ArmorItem> helmet = Named<ArmorItem>("Helmet");
  std::unique_ptr<ArmorItem> boots = Named<ArmorItem>("Boots");
  std::unique_ptr<ArmorItem> ring = Named<ArmorItem>("Ring");  // no durability
  std::unique_ptr<JunkItem> ore = Named<JunkItem>("Ore");

  TestPlayer attacker;
  TestPlayer receiver;

  GameplayRuleTest() {
    auto scripted = std::make_unique<Engine::ScriptedRandom>();
    // Taken before the move, because scripted is empty afterwards. From then on the world owns the
    // source and rng must not be deleted.
    rng = scripted.get();
    world.SetRandom(std::move(scripted));
  }

  void SetUp() override {
    gameInstance = Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();
    gameInstance->SetExpTree(&expTree);
    world.RegisterSingle<IGuildTable>(&guildTable);

    fighter->stats.baseStats.hp = 200;
    fighter->stats.baseStats.mp = 80;
    fighter->stats.baseStats.stamina = 60;
    fighter->stats.baseStats.food = 100;
    fighter->stats.baseStats.water = 90;
    fire->maxResistanceAmount = 1;

    sword->weaponType = swordType.get();
    sword->maxSocket = 3;
    // The element type is spelled out because a plain braced list of pointers to different classes
    // has no common type to deduce. The ring is left out on purpose of the test data and keeps its
    // default durability.
    for (BaseEquipmentItem* item :
         std::initializer_list<BaseEquipmentItem*>{sword.get(), shield.get(), helmet.get(), boots.get()})
      item->maxDurability = 10;
    helmet->equipPosition = "HEAD";
    boots->equipPosition = "FEET";
    ring->equipPosition = "FINGER";

    using Varkendel::GameInstance;
    GameInstance::AddItems(
        std::vector<BaseItem*>{sword.get(), shield.get(), helmet.get(), boots.get(), ring.get(), ore.get()});
    GameInstance::AddDamageElements(std::vector<DamageElement*>{fire.get()});
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{fighter.get()});
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test runs on
    // records that were refused.
    ASSERT_EQ(GameInstance::FailedRecordCount(), 0u);

    // The data id is copied only once the class is registered. Both players start equal, so a test
    // needs to change just the values it is about.
    for (TestPlayer* p : {&attacker, &receiver}) {
      p->dataId = fighter->DataId();
      p->level = 1;
      p->currentHp = 1;
    }
  }

  // The guild table is declared after the world and is therefore destroyed before it.
  // Unregistering first keeps the world from holding a pointer to a dead table.
  void TearDown() override { world.UnregisterSingle<IGuildTable>(&guildTable); }

  const CharacterDataCache& Cache(const ICharacterData& character) {
    return *CharacterDataCacheManager::GetCaches(&character);
  }

  // A draw of another kind fails the test without stopping it, and its result is still added.
  // ASSERT macros cannot be used here because the function returns a value.
  std::vector<double> ValueDraws() const {
    std::vector<double> out;
    for (const auto& d : rng->Draws()) {
      EXPECT_EQ(d.kind, Engine::ScriptedRandom::DrawKind::Value);
      out.push_back(d.result);
    }
    return out;
  }
};

}  // namespace GameplayRuleTesting
