/*
 * Checks the small records a character carries: buffs, skills, attributes, skill usages, summons
 * and quests. A record stores a data id and finds its definition through the game instance, so the
 * tests change key fields between queries to see when a lookup is repeated and when a cached
 * answer stays. Others run time, mana, kills and collected items through the records and compare
 * the results with the fixture's numbers. Summon and quest tests also attach live entities, whose
 * state takes precedence over stored fields for as long as they exist.
 */
#include <gtest/gtest.h>

#include "definitions/character/PlayerCharacterData.h"
#include "records/character/CharacterTestFixture.h"

namespace {

using CharacterTesting::CharacterRecordsTest;

// The buff type picks the kind of definition the id is looked up in. Skill buff level 3 lasts 10 +
// 2 * 2 = 14, and potion level 2 lasts 5 + 1 = 6. An id of the wrong kind, such as the sword asked
// for as a potion, gives 0 just as the unknown id 4242 does, and so does a spawn buff although its
// id names a real skill.
TEST_F(CharacterRecordsTest, BuffResolvesItsSourceByType) {
  struct Case {
    BuffType type;
    int32_t dataId;
    int16_t level;
    float duration;
  };
  const Case cases[] = {
      {BuffType::SkillBuff, fireball->DataId(), 1, 10},  {BuffType::SkillBuff, fireball->DataId(), 3, 14},
      {BuffType::SkillDebuff, fireball->DataId(), 2, 3}, {BuffType::PotionBuff, potion->DataId(), 2, 6},
      {BuffType::PotionBuff, sword->DataId(), 2, 0},     {BuffType::GuildSkillBuff, rally->DataId(), 1, 20},
      {BuffType::SpawnBuff, fireball->DataId(), 1, 0},   {BuffType::SkillBuff, 4242, 1, 0},
  };
  for (const Case& c : cases) {
    const auto buff = CharacterBuff::Create(c.type, c.dataId, c.level);
    EXPECT_FLOAT_EQ(buff->GetDuration(), c.duration) << buff->GetKey() << " level " << c.level;
    // Apply accepts a null argument here and loads the remaining time from GetDuration. A buff
    // whose source did not resolve therefore starts at 0 and is due for removal at once.
    buff->Apply(nullptr);
    EXPECT_FLOAT_EQ(buff->buffRemainsDuration, c.duration);
    EXPECT_EQ(buff->ShouldRemove(), c.duration <= 0);
  }
  const auto potionBuff = CharacterBuff::Create(BuffType::PotionBuff, potion->DataId(), 1);
  EXPECT_EQ(potionBuff->GetItem(), potion.get());
  EXPECT_EQ(potionBuff->GetSkill(), nullptr);
  const auto guildBuff = CharacterBuff::Create(BuffType::GuildSkillBuff, rally->DataId(), 1);
  EXPECT_EQ(guildBuff->GetGuildSkill(), rally.get());
}

// Type, data id and level each take part in the cache key, so changing one field is enough to make
// the next GetDuration look the source up again.
TEST_F(CharacterRecordsTest, BuffReResolvesOnAnyKeyChange) {
  const auto buff = CharacterBuff::Create(BuffType::SkillBuff, fireball->DataId(), 1);
  EXPECT_FLOAT_EQ(buff->GetDuration(), 10);
  buff->level = 2;
  EXPECT_FLOAT_EQ(buff->GetDuration(), 12);
  buff->type = BuffType::SkillDebuff;
  EXPECT_FLOAT_EQ(buff->GetDuration(), 3);
  // Two fields change before the next query, and level is still 2, so the potion gives 5 + 1 = 6.
  buff->dataId = potion->DataId();
  buff->type = BuffType::PotionBuff;
  EXPECT_FLOAT_EQ(buff->GetDuration(), 6);
  // Apply was not called, so the remaining time starts at 0 and falls to -2. Code that shows this
  // value has to expect negatives.
  buff->Update(2);
  EXPECT_FLOAT_EQ(buff->buffRemainsDuration, -2) << "no clamp";
}

// The key is the type's name, an underscore and the id in decimal with its sign. It is built from
// the fields alone, so the id needs no registered definition.
TEST_F(CharacterRecordsTest, BuffKeys) {
  EXPECT_EQ(CharacterBuff::Create(BuffType::SkillBuff, 1234, 1)->GetKey(), "SkillBuff_1234");
  EXPECT_EQ(CharacterBuff::Create(BuffType::GuildSkillBuff, -5, 1)->GetKey(), "GuildSkillBuff_-5");
  EXPECT_EQ(CharacterBuff::Create(BuffType::SpawnBuff, 0, 1)->GetKey(), "SpawnBuff_0");
}

TEST_F(CharacterRecordsTest, SkillAndAttributeRecordsResolve) {
  const auto skill = CharacterSkill::Create(*fireball, 2);
  EXPECT_EQ(skill->GetSkill(), fireball.get());
  // The query after this change caches a miss. Putting the old id back must replace that miss,
  // even though the level changes as well.
  skill->dataId = 77;
  EXPECT_EQ(skill->GetSkill(), nullptr);
  skill->dataId = fireball->DataId();
  skill->level = 3;
  EXPECT_EQ(skill->GetSkill(), fireball.get());

  const auto attribute = CharacterAttribute::Create(*strength, 4);
  EXPECT_EQ(attribute->GetAttribute(), strength.get());
  attribute->amount = 9;
  EXPECT_EQ(attribute->GetAttribute(), strength.get());
  attribute->dataId = 5;
  EXPECT_EQ(attribute->GetAttribute(), nullptr);
}

// Unlike buffs, a usage leaves its type out of the cache key. Code that turns a usage into another
// type has to change the data id too, or GetSkill goes on returning the earlier skill.
TEST_F(CharacterRecordsTest, SkillUsageKeyIsTheDataIdAlone) {
  const auto usage = CharacterSkillUsage::Create(SkillUsageType::Skill, fireball->DataId());
  EXPECT_EQ(usage->GetSkill(), fireball.get());
  usage->type = SkillUsageType::GuildSkill;
  EXPECT_EQ(usage->GetSkill(), fireball.get()) << "a type change alone keeps the caches";
  EXPECT_EQ(usage->GetGuildSkill(), nullptr);
  usage->dataId = rally->DataId();
  EXPECT_EQ(usage->GetGuildSkill(), rally.get());
  EXPECT_EQ(usage->GetSkill(), nullptr);
}

// Use starts the cooldown whether or not the mana suffices: at level 2 it is 4 + 1 = 5 in all
// three cases. The cost of 30 is taken in full or not at all, so 20 stays 20, 30 drops to 0 and 45
// leaves 15. Whether the character can afford the skill is not reported back by these checks, so a
// caller has to test that beforehand.
TEST_F(CharacterRecordsTest, SkillUsageStartsCoolDownsAndTakesMana) {
  struct Case {
    int32_t mana;
    int32_t manaAfter;
  };
  for (const Case c : {Case{20, 20}, Case{30, 0}, Case{45, 15}}) {
    CharacterData character;
    character.SetCurrentMp(c.mana);
    const auto usage = CharacterSkillUsage::Create(SkillUsageType::Skill, fireball->DataId());
    usage->Use(character, 2);
    EXPECT_FLOAT_EQ(usage->coolDownRemainsDuration, 5);
    EXPECT_EQ(character.CurrentMp(), c.manaAfter) << c.mana;
    EXPECT_FALSE(usage->ShouldRemove());
  }
  CharacterData character;
  character.SetCurrentMp(100);
  const auto guild = CharacterSkillUsage::Create(SkillUsageType::GuildSkill, rally->DataId());
  guild->Use(character, 1);
  EXPECT_FLOAT_EQ(guild->coolDownRemainsDuration, 60);
  // The guild skill starts its cooldown of 60 and leaves the mana untouched.
  EXPECT_EQ(character.CurrentMp(), 100);
  const auto unknown = CharacterSkillUsage::Create(SkillUsageType::Skill, 31337);
  // A leftover value shows that Use overwrites the cooldown with 0 when the skill is unknown,
  // which makes the usage removable.
  unknown->coolDownRemainsDuration = 9;
  unknown->Use(character, 1);
  EXPECT_FLOAT_EQ(unknown->coolDownRemainsDuration, 0);
  EXPECT_TRUE(unknown->ShouldRemove());
}

TEST_F(CharacterRecordsTest, SummonWithoutLiveEntityUsesStoredFields) {
  const auto summon = CharacterSummon::Create(SummonType::Skill, fireball->DataId());
  summon->level = 4;
  summon->exp = 50;
  // Zero stored hit points do not end the summon, since death is judged on a live entity and there
  // is none.
  summon->currentHp = 0;
  summon->currentMp = 7;
  summon->summonRemainsDuration = 1;
  EXPECT_EQ(summon->CacheEntity(), nullptr);
  EXPECT_EQ(summon->GetSkill(), fireball.get());
  EXPECT_EQ(summon->GetPrefab(), nullptr) << "the skill summons nothing";
  summon->Update(0.25f);
  EXPECT_FLOAT_EQ(summon->summonRemainsDuration, 0.75f);
  EXPECT_EQ(summon->Level(), 4);
  EXPECT_EQ(summon->Exp(), 50);
  EXPECT_EQ(summon->CurrentMp(), 7);
  EXPECT_FALSE(summon->ShouldRemove()) << "without a live entity only the time counts";
  // The time goes from 0.75 to -0.25, which is what ends a skill summon.
  summon->Update(1);
  EXPECT_TRUE(summon->ShouldRemove());

  const auto pet = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  EXPECT_NE(pet->GetPetItem(), nullptr);
  pet->summonRemainsDuration = 0;
  pet->Update(5);
  EXPECT_FLOAT_EQ(pet->summonRemainsDuration, 0) << "a pet's time does not run";
  EXPECT_FALSE(pet->ShouldRemove());
  // The sword is a registered item but no pet item, so the lookup by type yields null rather than
  // a wrongly typed pointer.
  const auto notPet = CharacterSummon::Create(SummonType::Pet, sword->DataId());
  EXPECT_EQ(notPet->GetPetItem(), nullptr);
  EXPECT_EQ(notPet->GetPrefab(), nullptr);
}

// A monster entity that carries its character state, as the live entities do.
class LiveMonster : public Varkendel::BaseCharacterEntity, public CharacterData {
 public:
  // One hit-point value: the record's, for the entity's questions as well.
  int32_t CurrentHp() const override { return CharacterData::CurrentHp(); }
  void SetCurrentHp(int32_t value) override { CharacterData::SetCurrentHp(value); }
};

// Update copies level, experience, hit points and mana from the live entity into the stored
// fields. Between updates the getters and ShouldRemove ask the entity itself.
TEST_F(CharacterRecordsTest, SummonFollowsItsLiveEntity) {
  auto* monster = Engine::GameObject::Create(world, "Wolf")->AddComponent<LiveMonster>();
  monster->SetLevel(6);
  monster->SetExp(12);
  monster->SetCurrentHp(40);
  monster->SetCurrentMp(3);
  const auto pet = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  pet->SetCacheEntity(monster);
  pet->Update(0.5f);
  EXPECT_EQ(pet->level, 6);
  EXPECT_EQ(pet->exp, 12);
  EXPECT_EQ(pet->currentHp, 40);
  EXPECT_EQ(pet->currentMp, 3);
  EXPECT_FALSE(pet->ShouldRemove());
  // No Update follows, so the stored hit points remain 40 while the live value is 0. The last
  // check relies on that difference.
  monster->SetCurrentHp(0);
  EXPECT_TRUE(pet->ShouldRemove()) << "a pet goes when its monster dies";
  Engine::DestroyImmediate(&monster->GetGameObject());
  EXPECT_EQ(pet->CacheEntity(), nullptr);
  EXPECT_EQ(pet->CurrentHp(), 40) << "the stored value once the entity is gone";
}

TEST_F(CharacterRecordsTest, QuestCountsKillsOfAMonsterEntity) {
  auto* rat = Engine::GameObject::Create(world, "Rat")->AddComponent<LiveMonster>();
  rat->SetDataId(ratClass->DataId());
  auto* other = Engine::GameObject::Create(world, "Bat")->AddComponent<LiveMonster>();
  other->SetDataId(12);
  // This entity has no character record and thus no data id to match against a task, so its kill
  // is refused.
  auto* bare = Engine::GameObject::Create(world, "Bare")->AddComponent<Varkendel::BaseCharacterEntity>();
  const auto quest = CharacterQuest::Create(*ratHunt);
  EXPECT_TRUE(quest->AddKillMonster(*rat, 2));
  EXPECT_FALSE(quest->AddKillMonster(*other, 1));
  EXPECT_FALSE(quest->AddKillMonster(*bare, 1));
  EXPECT_EQ(quest->CountKillMonster(ratClass->DataId()), 2);
  EXPECT_EQ(quest->killedMonsters.size(), 1u);
}

// Task 0 asks for five rats and task 1 for two potions. Progress is the raw count, and a task is
// complete once the count reaches the required amount.
TEST_F(CharacterRecordsTest, QuestProgressAndKills) {
  const auto quest = CharacterQuest::Create(*ratHunt);
  PlayerCharacterData character;
  // Starts as true so that the first call has to write false for the check to pass.
  bool complete = true;
  EXPECT_EQ(quest->GetProgress(&character, 0, complete), 0);
  EXPECT_FALSE(complete);
  // A null character and an index outside the two tasks both give 0 instead of failing.
  EXPECT_EQ(quest->GetProgress(nullptr, 0, complete), 0);
  EXPECT_EQ(quest->GetProgress(&character, 2, complete), 0);
  EXPECT_EQ(quest->GetProgress(&character, -1, complete), 0);

  EXPECT_FALSE(quest->AddKillMonster(sword->DataId(), 1)) << "no task names it";
  EXPECT_TRUE(quest->killedMonsters.empty());
  EXPECT_TRUE(quest->AddKillMonster(ratClass->DataId(), 1));
  EXPECT_TRUE(quest->AddKillMonster(ratClass->DataId(), 2));
  EXPECT_EQ(quest->CountKillMonster(ratClass->DataId()), 3);
  // The count becomes 1 + 2 + 4 = 7 against the required 5.
  EXPECT_TRUE(quest->AddKillMonster(ratClass->DataId(), 4));
  EXPECT_EQ(quest->GetProgress(&character, 0, complete), 7) << "not capped";
  EXPECT_TRUE(complete);
  EXPECT_FALSE(quest->IsAllTasksDone(&character)) << "nothing collected yet";

  // Two separate stacks of one potion, with a sword between them, must add up to 2.
  character.SetNonEquipItems({CharacterItem::Create(*potion, 1, 1), CharacterItem::Create(*sword, 1, 1),
                              CharacterItem::Create(*potion, 1, 1)});
  EXPECT_EQ(quest->GetProgress(&character, 1, complete), 2);
  EXPECT_TRUE(complete);
  EXPECT_TRUE(quest->IsAllTasksDone(&character));
  EXPECT_FALSE(quest->IsAllTasksDone(nullptr));
}

// A record without a quest reports no progress, is never done and stores no kills, because there
// is no task to match them against.
TEST_F(CharacterRecordsTest, QuestEdgeCases) {
  CharacterQuest unknown;
  unknown.dataId = 5150;
  PlayerCharacterData character;
  bool complete = true;
  EXPECT_EQ(unknown.GetQuest(), nullptr);
  EXPECT_EQ(unknown.GetProgress(&character, 0, complete), 0);
  EXPECT_FALSE(complete);
  EXPECT_FALSE(unknown.IsAllTasksDone(&character));
  EXPECT_FALSE(unknown.AddKillMonster(ratClass->DataId(), 1));
  EXPECT_TRUE(unknown.killedMonsters.empty());

  auto empty = CharacterTesting::Named<Quest>("Errand");
  QuestTask noMonster;
  noMonster.taskType = QuestTaskType::KillMonster;
  // A null target counts as progress 0, and completion is then a plain comparison: 0 of 0 is
  // complete, 0 of 1 is not.
  noMonster.monsterCharacterAmount = {nullptr, 0};
  QuestTask noItem;
  noItem.taskType = QuestTaskType::CollectItem;
  noItem.itemAmount = {nullptr, 1};
  empty->tasks = {noMonster, noItem};
  auto free = CharacterTesting::Named<Quest>("Free");
  Varkendel::GameInstance::AddQuests(std::vector<Quest*>{empty.get(), free.get()});
  const auto errand = CharacterQuest::Create(*empty);
  EXPECT_EQ(errand->GetProgress(&character, 0, complete), 0);
  EXPECT_TRUE(complete) << "required 0";
  EXPECT_EQ(errand->GetProgress(&character, 1, complete), 0);
  EXPECT_FALSE(complete) << "required 1";
  EXPECT_TRUE(CharacterQuest::Create(*free)->IsAllTasksDone(&character)) << "no tasks";
}

TEST_F(CharacterRecordsTest, QuestRegisteredLaterStillResolves) {
  // A record read before its quest is registered resolves once the quest is there.
  auto late = CharacterTesting::Named<Quest>("Late");
  CharacterQuest record;
  record.dataId = late->DataId();
  // This miss must not be cached: dataId stays the same, so a remembered null would hide the quest
  // registered on the next line.
  EXPECT_EQ(record.GetQuest(), nullptr);
  Varkendel::GameInstance::AddQuests(std::vector<Quest*>{late.get()});
  EXPECT_EQ(record.GetQuest(), late.get());
}

}  // namespace
