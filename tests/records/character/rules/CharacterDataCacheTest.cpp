/*
 * Checks when a character's computed stats are built, reused, rebuilt and dropped. A read through
 * GetCaches builds the numbers if the character is new or marked, and later reads return the same
 * object until a setter, a list change or MarkToMakeCaches marks it again. Plain field writes mark
 * nothing, so tests that use them either call a setter afterwards or read a character that has no
 * cache yet. Most expected hp values follow from 100 at level 1, plus 10 per further level and 10
 * per strength point. The last tests cover rules for attributes and for the wear of equipment.
 */
#include <new>

#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/stats/CharacterAttributeRules.h"

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterCacheMarks.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "records/character/rules/RulesTestFixture.h"

namespace RulesTesting {
namespace {

using CacheTest = CharacterRulesTest;

TEST_F(CacheTest, RepeatedGetCachesServesTheSameCacheWithoutRebuilding) {
  CharacterAttributePtr points = CharacterAttribute::Create(*strength, 2);
  data.attributes.Add(points);
  CharacterDataCache* first = CharacterDataCacheManager::GetCaches(&data);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->IsRecaching());
  EXPECT_FLOAT_EQ(first->Stats().hp, 120);
  // Keeps the address, not a copy: the comparison after the rebuild shows that the dictionary is
  // refilled in place, so a reference taken earlier stays usable.
  const AttributeDictionary* held = &first->Attributes();

  // A change inside an element record marks nothing, so the cache is not rebuilt...
  points->amount = 5;
  CharacterDataCache* second = CharacterDataCacheManager::GetCaches(&data);
  EXPECT_EQ(second, first);
  EXPECT_FLOAT_EQ(second->Stats().hp, 120);
  EXPECT_FLOAT_EQ(second->GetAttribute("Strength"), 2);

  // ...until the record marks it (a level change); the same dictionaries are refilled.
  data.SetLevel(1);
  // The first sum of 120 already stood for level 1, so the step to 150 comes from the points
  // alone: 100 + 5 x 10.
  CharacterDataCache* third = CharacterDataCacheManager::GetCaches(&data);
  EXPECT_EQ(third, first);
  EXPECT_EQ(&third->Attributes(), held);
  EXPECT_FLOAT_EQ(third->Stats().hp, 150);
  EXPECT_FLOAT_EQ(third->GetAttribute("Strength"), 5);
}

TEST_F(CacheTest, MarkingACharacterWithoutCacheStoresNothing) {
  CharacterDataCacheManager& manager = world.Service<CharacterDataCacheManager>();
  // With nothing cached yet, marking still returns an object that reports it needs building, but
  // the manager does not store it. Only a read adds an entry, as the counts of 0 here and 1 below
  // show.
  CharacterDataCache* loose = CharacterDataCacheManager::MarkToMakeCaches(&data);
  ASSERT_NE(loose, nullptr);
  EXPECT_TRUE(loose->IsRecaching());
  EXPECT_EQ(manager.Count(), 0u);
  EXPECT_EQ(CharacterDataCacheManager::MarkToMakeCaches(nullptr), nullptr);
  EXPECT_EQ(CharacterDataCacheManager::GetCaches(nullptr), nullptr);

  EXPECT_FLOAT_EQ(Cache().Stats().hp, 100);
  EXPECT_EQ(manager.Count(), 1u);
  EXPECT_TRUE(CharacterDataCacheManager::MarkToMakeCaches(&data)->IsRecaching());
  EXPECT_FALSE(Cache().IsRecaching());
}

TEST_F(CacheTest, BuffRestrictionFlagsFollowTheBuffs) {
  AddBuff(*stonePotion);
  AddBuff(*cloakPotion);
  const CharacterDataCache& cache = Cache();
  // The two potions set two flags between them. The other four are checked as well, so a
  // restriction that lands in the wrong flag is noticed.
  EXPECT_TRUE(cache.DisallowAttack());
  EXPECT_TRUE(cache.IsHide());
  EXPECT_FALSE(cache.DisallowMove());
  EXPECT_FALSE(cache.DisallowUseSkill());
  EXPECT_FALSE(cache.DisallowUseItem());
  EXPECT_FALSE(cache.MuteFootstepSound());

  // The buffs end: removing them from the list marks the character.
  data.buffs.Clear();
  // Reads through Cache() again instead of the reference above, because the rebuild happens on the
  // read and not when the list is cleared.
  EXPECT_FALSE(Cache().DisallowAttack());
  EXPECT_FALSE(Cache().IsHide());
}

TEST_F(CacheTest, LookUpsByTextIdAndDataId) {
  data.attributes.Add(CharacterAttribute::Create(*agility, 4));
  const CharacterDataCache& cache = Cache();
  EXPECT_FLOAT_EQ(cache.GetAttribute("Agility"), 4);
  EXPECT_FLOAT_EQ(cache.GetAttribute(agility->DataId()), 4);
  EXPECT_FLOAT_EQ(cache.GetAttribute("Strength"), 0);  // registered, but the character lacks it
  // An id that no definition has gives 0, the same answer as an attribute the character lacks, so
  // callers cannot tell the two apart.
  EXPECT_FLOAT_EQ(cache.GetAttribute("NoSuchAttribute"), 0);
  EXPECT_EQ(cache.GetSkill("Toughness"), 0);
  EXPECT_FLOAT_EQ(cache.GetResistance("Fire"), 0);
  EXPECT_FLOAT_EQ(cache.GetIncreaseDamage("Fire").min, 0);
  EXPECT_EQ(cache.GetEquipmentSet("GuardSet"), 0);
}

struct CapCase {
  int16_t maxAmount;
  int16_t points;
  float reported;
  float hp;  // the stats keep what every point granted
};

TEST_F(CacheTest, AttributeIsCappedInItsViewButNotInTheStats) {
  // With a limit of 10, 12 points are reported as 10 while hp is 100 + 12 x 10 = 220. A limit of 0
  // means none, and 9 points stay below the limit. The limit is written before SetAttributes,
  // whose mark makes the next read use it.
  for (const CapCase& c : {CapCase{10, 12, 10, 220}, CapCase{0, 12, 12, 220}, CapCase{10, 9, 9, 190}}) {
    SCOPED_TRACE(c.maxAmount * 100 + c.points);
    strength->maxAmount = c.maxAmount;
    data.SetAttributes({CharacterAttribute::Create(*strength, c.points)});
    EXPECT_FLOAT_EQ(Cache().GetAttribute("Strength"), c.reported);
    EXPECT_FLOAT_EQ(Cache().Stats().hp, c.hp);
  }
}

TEST_F(CacheTest, MaximaAreTruncatedTowardZero) {
  // The values separate truncation from its neighbours: rounding would turn 99.9 into 100, and
  // rounding down would turn -0.5 into -1. They are written into the class directly, so SetLevel
  // below is needed to mark the character.
  warrior->stats.baseStats.hp = 99.9f;
  warrior->stats.baseStats.mp = -0.5f;
  warrior->stats.baseStats.stamina = 10.99f;
  data.SetLevel(1);
  EXPECT_EQ(Cache().MaxHp(), 99);
  EXPECT_EQ(Cache().MaxMp(), 0);
  EXPECT_EQ(Cache().MaxStamina(), 10);
  EXPECT_FLOAT_EQ(Cache().MoveSpeed(), 5);
  EXPECT_FLOAT_EQ(Cache().BaseMoveSpeed(), 5);
}

TEST_F(CacheTest, WeightAndSlotLimitsComeFromTheGameplayRule) {
  gameInstance->baseSlotLimit = 30;
  warrior->stats.baseStats.slotLimit = 4.9f;
  Carry(*ore, 5);                      // 5 x 1
  Equip(*guardPieces[0])->amount = 1;  // weight 0
  EquipWeapons* hands = data.EquipWeapons().get();
  hands->rightHand = CharacterItem::Create(*sword, 1, 2);  // a hand counts once, not by amount
  hands->leftHand = CharacterItem::Create(*shield, 1, 1);
  data.SetLevel(1);
  // The fraction of the class's 4.9 is cut: 30 + 4 = 34.
  EXPECT_EQ(Cache().LimitItemSlot(), 34);
  // Only the carried ore takes up a slot; the worn piece and the two hands take none.
  EXPECT_EQ(Cache().TotalItemSlot(), 1);
  EXPECT_FLOAT_EQ(Cache().LimitItemWeight(), 100);
  // Five ore weigh 5, and the two hands add 3 and 4. The amount of 2 in the right hand does not
  // double its weight.
  EXPECT_FLOAT_EQ(Cache().TotalItemWeight(), 5 + 3 + 4);
}

TEST_F(CacheTest, ACharacterAtADeadOnesAddressGetsItsOwnNumbers) {
  alignas(PlayerCharacterData) unsigned char storage[sizeof(PlayerCharacterData)];
  auto* first = new (storage) PlayerCharacterData();
  first->dataId = warrior->DataId();
  first->level = 5;
  EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(first)->Stats().hp, 140);
  first->~PlayerCharacterData();

  // Same address, filled by fields only (nothing marks it): it must not see the dead one's cache.
  auto* second = new (storage) PlayerCharacterData();
  second->dataId = warrior->DataId();
  second->level = 1;
  EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(second)->Stats().hp, 100);
  second->~PlayerCharacterData();

  // The caches of characters that went away are dropped after the frame.
  EXPECT_EQ(world.Service<CharacterDataCacheManager>().Count(), 1u);
  world.Step(0.02f);
  EXPECT_EQ(world.Service<CharacterDataCacheManager>().Count(), 0u);
}

TEST_F(CacheTest, MarksStillCountWhenTheMarkListenerWasReplaced) {
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 100);
  // Without the listener nothing is told at the moment of marking, so the next read has to
  // discover the mark by itself.
  world.Service<CharacterCacheMarks>().onMark = nullptr;
  data.SetLevel(3);
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 120);
}

// Reads keep where the marks service counts a character's marks; another character going away
// erases an entry there, and the reads after it must still see this character's own marks.
TEST_F(CacheTest, MarksAreSeenAcrossReadsOfOthersAndOthersGoingAway) {
  world.Service<CharacterCacheMarks>().onMark = nullptr;
  PlayerCharacterData other;
  other.dataId = warrior->DataId();
  other.level = 5;
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 100);
  EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(&other)->Stats().hp, 140);
  data.SetLevel(2);
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 110);
  EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(&other)->Stats().hp, 140);
  // `other` is still alive here; the two calls remove its mark count and its cache as if it had
  // gone. The reads that follow cover a new mark, a repeat without one, and a further mark.
  CharacterCacheMarks::Forget(other);
  CharacterDataCacheManager::Forget(other);
  data.SetLevel(3);
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 120);
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 120);
  data.SetLevel(4);
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 130);
}

// A handle is kept by its character, but one that outlives it must never serve the dead one's
// numbers: not while the dead one's entry still stands, nor after it was dropped, nor after the
// frame's sweep, nor in another world; and marks reach the cache read through a handle.
TEST_F(CacheTest, AHandleServesOnlyItsCharactersLiveCache) {
  using Handle = CharacterDataCacheManager::Handle;
  Handle handle;
  CharacterDataCache* own = CharacterDataCacheManager::GetCaches(data, handle);
  EXPECT_EQ(own, CharacterDataCacheManager::GetCaches(&data));
  EXPECT_FLOAT_EQ(own->Stats().hp, 100);
  data.SetLevel(3);
  EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(data, handle)->Stats().hp, 120);
  // A handle held for one character is no handle for another.
  PlayerCharacterData other;
  other.dataId = warrior->DataId();
  other.level = 5;
  // The handle was last filled for `data`, so trusting it without comparing the character would
  // return 120 here. The next line checks the way back.
  EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(other, handle)->Stats().hp, 140);
  EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(data, handle)->Stats().hp, 120);

  enum class Departure { KeepsItsEntry, Dropped, Swept };
  for (Departure departure : {Departure::KeepsItsEntry, Departure::Dropped, Departure::Swept}) {
    SCOPED_TRACE(static_cast<int>(departure));
    alignas(PlayerCharacterData) unsigned char storage[sizeof(PlayerCharacterData)];
    auto* first = new (storage) PlayerCharacterData();
    first->dataId = warrior->DataId();
    first->level = 5;
    Handle kept;
    EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(*first, kept)->Stats().hp, 140);
    EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(*first, kept)->Stats().hp, 140);
    // Forget takes the living object, so it comes before the destructor. The sweep below is the
    // opposite: it concerns characters that are already gone, so the step comes after.
    if (departure == Departure::Dropped) CharacterDataCacheManager::Forget(*first);
    first->~PlayerCharacterData();
    if (departure == Departure::Swept) world.Step(0.02f);

    // Same address, filled by fields only (nothing marks it), read through the dead one's handle.
    auto* second = new (storage) PlayerCharacterData();
    second->dataId = warrior->DataId();
    second->level = 1;
    EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(*second, kept)->Stats().hp, 100);
    second->SetLevel(2);
    EXPECT_FLOAT_EQ(CharacterDataCacheManager::GetCaches(*second, kept)->Stats().hp, 110);
    // Drops the entry so that the next round, whose storage may lie at the same address, does not
    // start with a leftover.
    CharacterDataCacheManager::Forget(*second);
    second->~PlayerCharacterData();
  }

  // Cleared, the cache is built anew; and the handle names nothing in another world.
  CharacterDataCacheManager::Clear();
  CharacterDataCache* rebuilt = CharacterDataCacheManager::GetCaches(data, handle);
  EXPECT_EQ(rebuilt, CharacterDataCacheManager::GetCaches(&data));
  EXPECT_FLOAT_EQ(rebuilt->Stats().hp, 120);
  Engine::World elsewhere;
  {
    // Services belong to the current world, so inside this scope the manager is another one and
    // starts without entries. When the scope ends, the handle last used there must lead back to
    // the first world's cache, which is still standing.
    Engine::World::Scope inside(elsewhere);
    CharacterDataCache* there = CharacterDataCacheManager::GetCaches(data, handle);
    EXPECT_NE(there, rebuilt);
    EXPECT_EQ(there, CharacterDataCacheManager::GetCaches(&data));
    EXPECT_EQ(elsewhere.Service<CharacterDataCacheManager>().Count(), 1u);
  }
  EXPECT_EQ(CharacterDataCacheManager::GetCaches(data, handle), rebuilt);
}

TEST_F(CacheTest, ClearRemovesEveryCache) {
  Cache();
  CharacterDataCacheManager::Clear();
  EXPECT_EQ(world.Service<CharacterDataCacheManager>().Count(), 0u);
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 100);
}

}  // namespace
}  // namespace RulesTesting

namespace RulesTesting {
namespace {

TEST_F(CacheTest, EffectivenessReadsTheCachedAttributes) {
  data.SetAttributes({CharacterAttribute::Create(*strength, 10), CharacterAttribute::Create(*agility, 4)});
  // Strength counts 10 x 0.5 = 5. Agility is not in the table, so its 4 points add nothing.
  const AttributeDictionary effectiveness{{strength.get(), 0.5f}};
  EXPECT_FLOAT_EQ(CharacterAttributeRules::GetEffectivenessDamage(&effectiveness, &data), 5);
  EXPECT_FLOAT_EQ(CharacterAttributeRules::GetEffectivenessDamage(nullptr, &data), 0);
  EXPECT_FLOAT_EQ(CharacterAttributeRules::GetEffectivenessDamage(&effectiveness, nullptr), 0);
}

TEST_F(CacheTest, CanIncreaseAmountChecksTheMaximumBeforeThePoints) {
  // Starts with a code that no check below expects, so a call that leaves it unwritten is noticed.
  // The first call breaks both conditions, at the maximum and without points, and the reported
  // code shows which is tested first. The final `false` lifts the need for points.
  GameMessage::Type code = GameMessage::Type::InvalidItemData;
  data.statPoint = 0;
  EXPECT_FALSE(CharacterAttributeRules::CanIncreaseAmount(*strength, &data, 10, code, true));
  EXPECT_EQ(code, GameMessage::Type::AttributeReachedMaxAmount);
  EXPECT_FALSE(CharacterAttributeRules::CanIncreaseAmount(*agility, &data, 500, code, true));
  EXPECT_EQ(code, GameMessage::Type::NotEnoughStatPoint);
  EXPECT_TRUE(CharacterAttributeRules::CanIncreaseAmount(*agility, &data, 500, code, false));
  EXPECT_EQ(code, GameMessage::Type::None);
  EXPECT_FALSE(CharacterAttributeRules::CanIncreaseAmount(*agility, nullptr, 0, code, false));
}

struct WearCase {
  float maxDurability;
  float durability;
  float rate;
};

TEST_F(CacheTest, EquipmentStatsRateFollowsWear) {
  // The values sit on both sides of the steps: above 50 the rate is 1, above 30 it is 0.75, above
  // 15 it is 0.5, above 5 it is 0.25, and at 5 it is 0. A maximum durability of 0 means the piece
  // does not wear, so its rate is 1 even at durability 0.
  const WearCase cases[] = {{0, 0, 1},       {100, 100, 1},   {100, 51, 1},     {100, 50, 0.75f}, {100, 31, 0.75f},
                            {100, 30, 0.5f}, {100, 16, 0.5f}, {100, 15, 0.25f}, {100, 6, 0.25f},  {100, 5, 0}};
  const BaseGameplayRule& rule = *gameInstance->GameplayRule();
  for (const WearCase& c : cases) {
    SCOPED_TRACE(c.durability);
    guardPieces[0]->maxDurability = c.maxDurability;
    CharacterItemPtr piece = CharacterItem::Create(*guardPieces[0], 1, 1);
    piece->durability = c.durability;
    EXPECT_FLOAT_EQ(rule.GetEquipmentStatsRate(*piece), c.rate);
  }
}

}  // namespace
}  // namespace RulesTesting
