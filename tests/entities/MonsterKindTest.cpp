/*
 * Checks that the live monster class is recognised as a monster where other code holds it as a
 * plain BaseCharacterEntity: in the entity registries, skill summons, pet items and spawn areas.
 * The fixture builds a wolf and a player template, points a skill and a pet item at the wolf, and
 * spawns one player. The tests then hand a template to one of these paths and follow it to the
 * spawned copy, or to the refusal, through AsMonsterCharacterEntity, the summon's object id and
 * the network manager's spawn table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterSummon.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/PetItem.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/MonsterSpawnArea.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/scene/Resources.h"
#include "entities/monster/MonsterCharacterEntity.h"
#include "entities/monster/MonsterEntityKinds.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "entities/player/PlayerEntityKinds.h"
#include "support/GameInstanceBuilder.h"
#include "support/LoopbackSpawnNetwork.h"
#include "support/NamedRecord.h"

namespace {

using Varkendel::BaseCharacterEntity;
using Varkendel::BaseMonsterCharacterEntity;
using Varkendel::GameInstance;

// An offline host with the wolf's template (the live monster, as the content's wolf template is)
// and a living player to summon it. The layers below the monster hold the template as a character.
class MonsterKindTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Members are destroyed in reverse order, so the scope closes before the world it refers to goes
  // away, and the records below are freed while both still stand.
  Engine::World::Scope scope{world};
  std::unique_ptr<MonsterCharacter> wolf = TestSupport::Named<MonsterCharacter>("Wolf");
  std::unique_ptr<PlayerCharacter> fighter = TestSupport::Named<PlayerCharacter>("Fighter");
  std::unique_ptr<Skill> howl = TestSupport::Named<Skill>("Howl");
  std::unique_ptr<PetItem> whistle = TestSupport::Named<PetItem>("Whistle");
  GameInstance* instance = nullptr;
  std::unique_ptr<TestSupport::LoopbackSpawnNetwork> network;
  // The template pointers are typed as the base character because the skill, the pet item and the
  // area are given them that way; whether one is a monster must be found out at run time.
  BaseCharacterEntity* wolfTemplate = nullptr;
  BaseCharacterEntity* playerTemplate = nullptr;
  Varkendel::BasePlayerCharacterEntity* player = nullptr;

  void SetUp() override {
    Varkendel::RegisterMonsterEntityKinds();
    Varkendel::RegisterPlayerEntityKinds();
    instance = TestSupport::GameInstanceBuilder{}.Build(world);
    wolf->stats.baseStats.hp = 100;
    fighter->stats.baseStats.hp = 100;
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{wolf.get(), fighter.get()});
    // Has to exist before the first Template call, which registers its result with this network.
    network = std::make_unique<TestSupport::LoopbackSpawnNetwork>(world);
    wolfTemplate = Template<Varkendel::MonsterCharacterEntity>(
        "Wolf", [this](Varkendel::MonsterCharacterEntity& m) { m.characterDatabase = wolf.get(); });
    // No configure step is given, so the player template carries no record; the spawned copy gets
    // the fighter's further down.
    playerTemplate = Template<Varkendel::PlayerCharacterEntity>("Fighter", {});
    howl->summon.monsterEntity = wolfTemplate;
    whistle->petEntity = wolfTemplate;
    GameInstance::AddSkills(std::vector<BaseSkill*>{howl.get()});
    GameInstance::AddItems(std::vector<BaseItem*>{whistle.get()});

    Engine::GameObject* go = Engine::Instantiate(playerTemplate->GetGameObject());
    go->SetActive(true);
    network->manager->Spawn(*go);
    player = go->GetComponent<Varkendel::BasePlayerCharacterEntity>();
    player->characterDatabases = {fighter.get()};
    // The order counts: record and level first, then the caches, and only then is MaxHp read to
    // fill the health, so the player is alive and at full health for level 1.
    player->SetDataId(fighter->DataId());
    player->SetLevel(1);
    player->ForceMakeCaches();
    player->SetCurrentHp(player->MaxHp());
  }
  // The network goes first, while the world, the records and the templates it works with still
  // exist.
  void TearDown() override { network.reset(); }

  // A template of the content store, as content's templates are.
  template <class T>
  BaseCharacterEntity* Template(const std::string& name, std::function<void(T&)> configure) {
    // Name and configure are captured by value, because the builder may run after this function
    // has returned and its reference parameters have ended.
    world.Service<Engine::ContentStore>().RegisterTemplate(name, [name, configure](Engine::GameObject& root) {
      root.AddComponent<Engine::NetworkIdentity>()->SetAssetId(name);
      T* made = root.AddComponent<T>();
      // Calling an empty std::function throws, so a template without a configure step is let
      // through here.
      if (configure) configure(*made);
    });
    T* entity = Engine::Resources::Load<T>(world, name);
    network->RegisterSpawnableTemplate(*entity);
    return entity;
  }
};

TEST_F(MonsterKindTest, TheRegistriesFileTheLiveMonsterByItsKind) {
  ASSERT_NE(wolfTemplate->AsMonsterCharacterEntity(), nullptr);
  EXPECT_EQ(wolfTemplate->AsPlayerCharacterEntity(), nullptr);
  EXPECT_EQ(playerTemplate->AsMonsterCharacterEntity(), nullptr);
  // Both templates go in with one call, so the registry has to sort them by kind itself; the
  // checks then look for the player on the wrong side too.
  GameInstance::AddCharacterEntities(std::vector<BaseCharacterEntity*>{wolfTemplate, playerTemplate});
  EXPECT_TRUE(GameInstance::MonsterCharacterEntities().ContainsKey(wolfTemplate->AssetId()));
  EXPECT_FALSE(GameInstance::MonsterCharacterEntities().ContainsKey(playerTemplate->AssetId()));
  EXPECT_TRUE(GameInstance::PlayerCharacterEntities().ContainsKey(playerTemplate->AssetId()));
}

// A skill summon and a pet item both bring out a copy of the live wolf beside the player, bound
// to it, and keep that copy.
TEST_F(MonsterKindTest, ASkillSummonAndAPetItemSpawnAndHoldTheLiveMonster) {
  struct Row {
    SummonType type;
    int32_t dataId;
  };
  // The data id belongs to a skill in the first row and to an item in the second, yet both must
  // lead to the same wolf template.
  for (const Row& row : {Row{SummonType::Skill, howl->DataId()}, Row{SummonType::Pet, whistle->DataId()}}) {
    SCOPED_TRACE(static_cast<int>(row.type));
    CharacterSummonPtr summon = CharacterSummon::Create(row.type, row.dataId);
    EXPECT_EQ(summon->GetPrefab(), wolfTemplate);
    summon->Summon(player, 3, 10);
    // An id of 0 means nothing was spawned, so the checks on the live copy make sense only past
    // this point.
    ASSERT_NE(summon->objectId, 0u);
    BaseCharacterEntity* live = summon->CacheEntity();
    ASSERT_NE(live, nullptr);
    // The summon must hold the spawned copy; the template itself would also pass as a monster.
    EXPECT_NE(live, wolfTemplate);
    BaseMonsterCharacterEntity* monster = live->AsMonsterCharacterEntity();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetSummoner(), player);
    EXPECT_EQ(monster->GetSummonType(), row.type);
    EXPECT_EQ(monster->Level(), 3);
    EXPECT_EQ(network->manager->FindSpawned<BaseMonsterCharacterEntity>(summon->objectId), monster);
    const float distance =
        Engine::Vector3::Distance(monster->GetTransform().Position(), player->GetTransform().Position());
    EXPECT_GE(distance, instance->minSummonDistance);
    // The upper bound is loosened by half, while the lower one holds exactly.
    EXPECT_LE(distance, instance->maxSummonDistance * 1.5f);
  }
}

TEST_F(MonsterKindTest, AMonsterSpawnAreaPlacesTheLiveMonsterAtItsLevel) {
  auto* area = Engine::GameObject::Create(world, "Den")->AddComponent<Varkendel::MonsterSpawnArea>();
  area->asset = wolfTemplate;
  area->level = 4;
  area->Spawn(0);
  // The result is read only after one frame, which gives the area's request time to be carried
  // out.
  world.Step(1.0f / 60);
  std::vector<BaseMonsterCharacterEntity*> placed;
  // The player stands in the same table but has no monster component, so it is passed over, as is
  // an entry with no identity.
  for (const auto& [id, identity] : network->manager->Spawned())
    if (auto* monster = identity ? identity->GetGameObject().GetComponent<BaseMonsterCharacterEntity>() : nullptr)
      placed.push_back(monster);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0]->SpawnArea(), area);
  EXPECT_EQ(placed[0]->Level(), 4);
  EXPECT_EQ(area->pending, 0);
}

// Anything but a monster is refused before anybody sees it.
TEST_F(MonsterKindTest, ATemplateOfAnotherCharacterIsNeitherSummonedNorPlaced) {
  // Replaces the wolf set by the fixture; the skill is otherwise the same, so the refusal comes
  // from the kind of the template.
  howl->summon.monsterEntity = playerTemplate;
  CharacterSummonPtr summon = CharacterSummon::Create(SummonType::Skill, howl->DataId());
  // The player is already in the table, so the check compares with this count and not with zero.
  const size_t before = network->manager->Spawned().size();
  summon->Summon(player, 1, 10);
  EXPECT_EQ(summon->objectId, 0u);
  EXPECT_EQ(summon->CacheEntity(), nullptr);
  auto* area = Engine::GameObject::Create(world, "Den")->AddComponent<Varkendel::MonsterSpawnArea>();
  area->asset = playerTemplate;
  area->Spawn(0);
  // Without this frame a placement that was merely late would look like a refusal.
  world.Step(1.0f / 60);
  // One count covers both attempts: neither the skill nor the area may have added an object.
  EXPECT_EQ(network->manager->Spawned().size(), before);
}

}  // namespace
