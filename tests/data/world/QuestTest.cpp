/*
 * Covers two things a quest derives from its tasks: the cached set of monster ids to kill, and the
 * monsters and items that registering the quest brings into the game's registries. The helpers
 * Kill and Collect build tasks from records the fixture owns. CacheKillMonsterIds keeps its first
 * result, so a quest's tasks must be set before the first call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/GameDataTestTypes.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/Item.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/Quest.h"
#include "engine/core/Engine.h"

namespace Varkendel {
namespace {

using Testing::Named;

class QuestTest : public ::testing::Test {
 protected:
  std::vector<std::unique_ptr<Engine::DataAsset>> records;
  Engine::World world;
  Engine::World::Scope scope{world};
  // Make pushes into records, and members are initialized in declaration order, so records has to
  // stay above these fields.
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  MonsterCharacter* goblin = Make<MonsterCharacter>("Goblin");
  MonsterCharacter* chief = Make<MonsterCharacter>("GoblinChief");
  Item* wood = Make<Item>("Wood");
  Item* pelt = Make<Item>("WolfPelt");
  Item* potion = Make<Item>("HealthPotion");

  template <class T>
  T* Make(const std::string& name) {
    auto r = Named<T>(name);
    T* raw = r.get();
    records.push_back(std::move(r));
    return raw;
  }
  static QuestTask Kill(MonsterCharacter* monster, int16_t amount) {
    QuestTask t;
    t.taskType = QuestTaskType::KillMonster;
    t.monsterCharacterAmount = {monster, amount};
    return t;
  }
  static QuestTask Collect(BaseItem* item, int16_t amount, MonsterCharacter* monster = nullptr) {
    QuestTask t;
    t.taskType = QuestTaskType::CollectItem;
    t.itemAmount = {item, amount};
    // The monster amount is a fixed positive 5, so when a collect task's monster stays out of the
    // kill set, the task type is the reason and not the amount.
    t.monsterCharacterAmount = {monster, 5};
    return t;
  }
};

TEST_F(QuestTest, TheKillSetHoldsMonstersOfKillTasksWithAPositiveAmount) {
  struct Case {
    const char* what;
    std::vector<QuestTask> tasks;
    std::set<int32_t> expected;
  };
  const std::vector<Case> cases = {
      {"no tasks", {}, {}},
      {"one kill task", {Kill(wolf, 5)}, {wolf->DataId()}},
      {"amount 0 does not count", {Kill(wolf, 0), Kill(goblin, 1)}, {goblin->DataId()}},
      {"a negative amount does not count", {Kill(wolf, -1)}, {}},
      {"a kill task without monster", {Kill(nullptr, 3)}, {}},
      {"a collect task's monster is not killed", {Collect(wood, 10, chief)}, {}},
      {"one id per monster", {Kill(wolf, 2), Kill(wolf, 3)}, {wolf->DataId()}},
  };
  for (const Case& c : cases) {
    // A new quest per case, because the id set of an earlier one would be kept and returned again.
    Quest quest;
    quest.tasks = c.tasks;
    EXPECT_EQ(quest.CacheKillMonsterIds(), c.expected) << c.what;
  }
}

TEST_F(QuestTest, TheKillSetIsBuiltOnce) {
  Quest quest;
  quest.tasks = {Kill(wolf, 5)};
  const std::set<int32_t>& first = quest.CacheKillMonsterIds();
  // Added after the set was built, so the goblin must not appear. The same address below shows
  // that no second set is made.
  quest.tasks.push_back(Kill(goblin, 1));
  EXPECT_EQ(&quest.CacheKillMonsterIds(), &first);
  EXPECT_EQ(quest.CacheKillMonsterIds(), std::set<int32_t>{wolf->DataId()});
}

TEST_F(QuestTest, RegisteringAQuestRegistersEveryTasksMonsterAndItemAndTheRewards) {
  auto* quest = Make<Quest>("WolfHunt");
  // The last task has neither item nor monster and the second reward has no item; these must add
  // nothing and log no error.
  quest->tasks = {Kill(wolf, 5), Collect(pelt, 3, chief), Collect(nullptr, 1)};
  quest->rewardExp = 200;
  quest->rewardGold = 50;
  quest->rewardItems = {{potion, 2}, {nullptr, 1}};

  Engine::LogCapture log;
  GameInstance::AddQuests(std::vector<Quest*>{quest});
  EXPECT_FALSE(quest->Validate());  // nothing to correct
  EXPECT_EQ(GameInstance::Quests().Find(quest->DataId()), quest);
  // Wolf and chief. The fixture also creates the goblin, but no task here names it.
  EXPECT_EQ(GameInstance::Characters().Count(), 2u);
  EXPECT_EQ(GameInstance::MonsterCharacters().Find(wolf->DataId()), wolf);
  // The collect task's monster is registered although it is not in the kill set.
  EXPECT_EQ(GameInstance::MonsterCharacters().Find(chief->DataId()), chief);
  EXPECT_FALSE(GameInstance::Characters().ContainsKey(goblin->DataId()));
  EXPECT_EQ(GameInstance::Items().Count(), 2u);
  EXPECT_TRUE(GameInstance::Items().ContainsKey(pelt->DataId()));
  EXPECT_TRUE(GameInstance::Items().ContainsKey(potion->DataId()));
  EXPECT_EQ(GameInstance::FailedRecordCount(), 0u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Varkendel
