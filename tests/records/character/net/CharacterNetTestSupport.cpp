/*
 * Builds one densely filled player record and compares two such records field by field, so a test
 * can write a character, read it back and see which value changed. The builder takes its item data
 * ids from the fixture, whose constructor registers them, and hands the finished record to its
 * caller. The comparison goes through the plain fields first and then the lists, sending list
 * elements through one template and items through the item comparison. Mismatches are recorded
 * rather than thrown, so one run can report several.
 */
#include "records/character/net/CharacterNetTestSupport.h"

namespace CharacterNetTesting {

// The four counts size the inventory, skill, buff and quest lists. The rest is fixed: two
// attributes, two skill usages, three summons, one worn item, two hotkeys and two weapon sets. The
// values have to survive a write and a read unchanged, because the round-trip test compares both
// ends with ExpectSameCharacter.
std::unique_ptr<PlayerCharacterData> CharacterNetTest::MakeFullCharacter(int items, int skills, int buffs,
                                                                         int quests) const {
  auto c = std::make_unique<PlayerCharacterData>();
  c->saveName = "Ada_Save";
  c->prefabName = "PlayerMale";
  c->id = "chAr1234";
  // Negative values, here and further down, sit beside positive ones so that a lost sign shows up
  // in the comparison.
  c->SetDataId(-77);
  c->SetEntityId(1234567);
  c->factionId = 3;
  c->characterName = "Ada \xC3\xB6";  // UTF-8 travels as bytes
  c->SetLevel(42);
  c->exp = 33912;
  c->currentHp = 1000;
  c->currentMp = -1;
  c->currentStamina = 120;
  c->currentFood = 121;
  c->currentWater = -121;
  c->statPoint = 5;
  c->skillPoint = -3;
  c->gold = 2147483647;
  // The lowest int32 is spelt as a subtraction because 2147483648 does not fit an int, so a plain
  // negated literal would have a wider type.
  c->userGold = -2147483647 - 1;
  c->userCash = 1144;
  c->partyId = 9;
  c->guildId = 10;
  c->guildRole = 200;
  c->sharedGuildExp = 33911;
  c->currentMapName = "Harbour";
  c->currentPosition = Engine::Vector3(1.5f, -2.25f, 3e6f);
  c->currentRotation = Engine::Vector3(0, 90, 359.5f);
  c->respawnMapName = "";
  // -0.0f equals 0.0f under ==, but its bits are 0x80000000, so the bitwise SameFloat notices a
  // dropped sign.
  c->respawnPosition = Engine::Vector3(-0.0f, 7, 8);
  c->mountDataId = 555;
  c->lastUpdate = 1700000000;

  c->Attributes().Add(CharacterAttribute::Create(11, 3));
  c->Attributes().Add(CharacterAttribute::Create(-12, 32767));
  for (int i = 0; i < buffs; ++i) {
    auto b = CharacterBuff::Create(static_cast<BuffType>(i % 5), 100 + i, static_cast<int16_t>(i + 1));
    // Steps of 0.5 are exact in a float: 10, 9.5, 9 and so on, reaching 0 at i = 20 and turning
    // negative after it.
    b->buffRemainsDuration = 10.0f - static_cast<float>(i) * 0.5f;
    c->Buffs().Add(b);
  }
  for (int i = 0; i < skills; ++i) c->Skills().Add(CharacterSkill::Create(200 + i * 1000, static_cast<int16_t>(i)));
  auto usage = CharacterSkillUsage::Create(SkillUsageType::GuildSkill, 301);
  usage->coolDownRemainsDuration = 2.75f;
  c->SkillUsages().Add(usage);
  c->SkillUsages().Add(CharacterSkillUsage::Create(SkillUsageType::Skill, 302));

  // No summon gets an objectId here. Reading a character resets that field to 0, so a value set
  // here would make the round-trip comparison fail.
  auto skillSummon = CharacterSummon::Create(SummonType::Skill, 401);
  skillSummon->summonRemainsDuration = 30;
  skillSummon->level = 4;
  skillSummon->exp = 50;
  skillSummon->currentHp = 300;
  skillSummon->currentMp = 20;
  auto petSummon = CharacterSummon::Create(SummonType::Pet, wolf);
  petSummon->level = 7;
  petSummon->exp = 900;
  petSummon->currentHp = 80;
  c->Summons().Add(skillSummon);
  c->Summons().Add(petSummon);
  c->Summons().Add(CharacterSummon::Create(SummonType::None, 0));

  auto worn = MakeItem("wornArm1", plate, 3, 1);
  worn->durability = 77.5f;
  worn->exp = 12;
  worn->equipSlotIndex = 1;
  // The 0 is an entry of its own, so the list has length two and must come back as {gem, 0}, not
  // shortened to {gem}.
  worn->sockets = {gem, 0};
  c->EquipItems().Add(worn);

  // The kinds repeat every six entries. The last one, data id 0, has no registered item, so
  // entries 5, 11 and so on cover an item without a known kind.
  const int32_t kinds[] = {sword, plate, wolf, potion, gem, 0};
  for (int i = 0; i < items; ++i) {
    const int32_t dataId = kinds[i % 6];
    auto item = MakeItem("inv" + std::to_string(10000 + i), dataId, static_cast<int16_t>(i % 9 + 1),
                         static_cast<int16_t>(i % 20 + 1));
    item->lockRemainsDuration = static_cast<float>(i % 3) * 1.5f;
    // Extra fields are set only on kinds that carry them. A potion given ammo or exp, for example,
    // reads back with 0 in both, and the field-by-field comparison would fail.
    if (dataId == sword || dataId == plate) {
      item->durability = 50.0f + static_cast<float>(i);
      item->exp = i;
      // A sword sits at multiples of 6, where i % 3 is 0, so it has no sockets; a plate sits at 1,
      // 7, 13, where i % 3 is 1, so it has one gem.
      item->sockets.assign(static_cast<size_t>(i % 3), gem);
    }
    if (dataId == sword) item->ammo = static_cast<int16_t>(i % 30);
    if (dataId == wolf) item->exp = 1000 + i;
    c->NonEquipItems().Add(item);
  }

  auto hotkey = std::make_shared<CharacterHotkey>();
  hotkey->hotkeyId = "HK_1";
  hotkey->type = HotkeyType::Skill;
  hotkey->relateId = "Fireball";
  // A hotkey left as constructed covers an entry whose fields were never assigned.
  auto empty = std::make_shared<CharacterHotkey>();
  c->Hotkeys().Add(hotkey);
  c->Hotkeys().Add(empty);

  for (int i = 0; i < quests; ++i) {
    auto q = std::make_shared<CharacterQuest>();
    q->dataId = 500 + i;
    q->isComplete = i % 2 == 1;
    // Kill entries grow with the index: quest 0 has none, quest 1 has {600: 1}, quest 2 adds 601:
    // 11, quest 3 adds 602: 21, and quest 4 starts again with none.
    for (int k = 0; k < i % 4; ++k) q->killedMonsters[600 + k] = 10 * k + 1;
    c->Quests().Add(q);
  }

  // Index 1 selects the second of the two sets added below. It must stay under the limit of 2 that
  // the reader applies, or the value read back would differ.
  c->SetEquipWeaponSet(1);
  // Each set assigns one hand and leaves the other as EquipWeapons constructs it.
  // ExpectSameCharacter requires both hands to be non-null on both sides.
  auto set0 = std::make_shared<EquipWeapons>();
  set0->rightHand = MakeItem("rightHnd", sword, 2, 1);
  set0->rightHand->ammo = 6;
  set0->rightHand->durability = 99;
  auto set1 = std::make_shared<EquipWeapons>();
  set1->leftHand = MakeItem("leftHand", plate, 1, 1);
  c->SelectableWeaponSets().Add(set0);
  c->SelectableWeaponSets().Add(set1);
  return c;
}

// The trace adds the position, such as "inventory item 3", to each failure below. Sockets are
// compared as whole lists, so length and order count too.
void ExpectSameItem(const CharacterItem& a, const CharacterItem& b, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.dataId, b.dataId);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.amount, b.amount);
  EXPECT_EQ(a.equipSlotIndex, b.equipSlotIndex);
  EXPECT_TRUE(SameFloat(a.durability, b.durability)) << a.durability << " vs " << b.durability;
  EXPECT_EQ(a.exp, b.exp);
  EXPECT_TRUE(SameFloat(a.lockRemainsDuration, b.lockRemainsDuration));
  EXPECT_EQ(a.ammo, b.ammo);
  EXPECT_EQ(a.sockets, b.sockets);
}

namespace {

// Compares two lists position by position and passes each pair to `same` with a label such as
// "buff 2". ASSERT_* returns from this function only, so the caller goes on to its next list after
// a failure here.
template <class T, class Fn>
void ExpectSameList(const IList<std::shared_ptr<T>>& a, const IList<std::shared_ptr<T>>& b, const char* what, Fn same) {
  // This has to stop the function, since the loop indexes both lists by a's count.
  ASSERT_EQ(a.Count(), b.Count()) << what;
  for (size_t i = 0; i < a.Count(); ++i) {
    // A null element fails even when both sides are null, because the next line dereferences both.
    ASSERT_TRUE(a[i] && b[i]) << what << " " << i;
    same(*a[i], *b[i], std::string(what) + " " + std::to_string(i));
  }
}

// One expectation covers all three components, so a failure names the vector but not the axis.
void ExpectSameVector(const Engine::Vector3& a, const Engine::Vector3& b, const char* what) {
  EXPECT_TRUE(SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z)) << what;
}

}  // namespace

void ExpectSameCharacter(const PlayerCharacterData& a, const PlayerCharacterData& b) {
  EXPECT_EQ(a.saveName, b.saveName);
  EXPECT_EQ(a.prefabName, b.prefabName);
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.dataId, b.dataId);
  EXPECT_EQ(a.entityId, b.entityId);
  EXPECT_EQ(a.factionId, b.factionId);
  EXPECT_EQ(a.characterName, b.characterName);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.exp, b.exp);
  EXPECT_EQ(a.currentHp, b.currentHp);
  EXPECT_EQ(a.currentMp, b.currentMp);
  EXPECT_EQ(a.currentStamina, b.currentStamina);
  EXPECT_EQ(a.currentFood, b.currentFood);
  EXPECT_EQ(a.currentWater, b.currentWater);
  EXPECT_EQ(a.statPoint, b.statPoint);
  EXPECT_EQ(a.skillPoint, b.skillPoint);
  EXPECT_EQ(a.gold, b.gold);
  EXPECT_EQ(a.userGold, b.userGold);
  EXPECT_EQ(a.userCash, b.userCash);
  EXPECT_EQ(a.partyId, b.partyId);
  EXPECT_EQ(a.guildId, b.guildId);
  EXPECT_EQ(a.guildRole, b.guildRole);
  EXPECT_EQ(a.sharedGuildExp, b.sharedGuildExp);
  EXPECT_EQ(a.currentMapName, b.currentMapName);
  ExpectSameVector(a.currentPosition, b.currentPosition, "currentPosition");
  ExpectSameVector(a.currentRotation, b.currentRotation, "currentRotation");
  EXPECT_EQ(a.respawnMapName, b.respawnMapName);
  ExpectSameVector(a.respawnPosition, b.respawnPosition, "respawnPosition");
  EXPECT_EQ(a.mountDataId, b.mountDataId);
  EXPECT_EQ(a.lastUpdate, b.lastUpdate);
  EXPECT_EQ(a.equipWeaponSet, b.equipWeaponSet);

  ExpectSameList(a.Attributes(), b.Attributes(), "attribute",
                 [](const CharacterAttribute& x, const CharacterAttribute& y, const std::string& w) {
                   EXPECT_EQ(x.dataId, y.dataId) << w;
                   EXPECT_EQ(x.amount, y.amount) << w;
                 });
  ExpectSameList(a.Buffs(), b.Buffs(), "buff",
                 [](const CharacterBuff& x, const CharacterBuff& y, const std::string& w) {
                   EXPECT_EQ(x.type, y.type) << w;
                   EXPECT_EQ(x.dataId, y.dataId) << w;
                   EXPECT_EQ(x.level, y.level) << w;
                   EXPECT_TRUE(SameFloat(x.buffRemainsDuration, y.buffRemainsDuration)) << w;
                 });
  ExpectSameList(a.Skills(), b.Skills(), "skill",
                 [](const CharacterSkill& x, const CharacterSkill& y, const std::string& w) {
                   EXPECT_EQ(x.dataId, y.dataId) << w;
                   EXPECT_EQ(x.level, y.level) << w;
                 });
  ExpectSameList(a.SkillUsages(), b.SkillUsages(), "skill usage",
                 [](const CharacterSkillUsage& x, const CharacterSkillUsage& y, const std::string& w) {
                   EXPECT_EQ(x.type, y.type) << w;
                   EXPECT_EQ(x.dataId, y.dataId) << w;
                   EXPECT_TRUE(SameFloat(x.coolDownRemainsDuration, y.coolDownRemainsDuration)) << w;
                 });
  ExpectSameList(a.Summons(), b.Summons(), "summon",
                 [](const CharacterSummon& x, const CharacterSummon& y, const std::string& w) {
                   EXPECT_EQ(x.type, y.type) << w;
                   EXPECT_EQ(x.dataId, y.dataId) << w;
                   EXPECT_TRUE(SameFloat(x.summonRemainsDuration, y.summonRemainsDuration)) << w;
                   EXPECT_EQ(x.objectId, y.objectId) << w;
                   EXPECT_EQ(x.level, y.level) << w;
                   EXPECT_EQ(x.exp, y.exp) << w;
                   EXPECT_EQ(x.currentHp, y.currentHp) << w;
                   EXPECT_EQ(x.currentMp, y.currentMp) << w;
                 });
  // ExpectSameItem already has the signature the template calls, so it is passed directly instead
  // of through a lambda.
  ExpectSameList(a.EquipItems(), b.EquipItems(), "equipped item", ExpectSameItem);
  ExpectSameList(a.NonEquipItems(), b.NonEquipItems(), "inventory item", ExpectSameItem);
  ExpectSameList(a.Hotkeys(), b.Hotkeys(), "hotkey",
                 [](const CharacterHotkey& x, const CharacterHotkey& y, const std::string& w) {
                   EXPECT_EQ(x.hotkeyId, y.hotkeyId) << w;
                   EXPECT_EQ(x.type, y.type) << w;
                   EXPECT_EQ(x.relateId, y.relateId) << w;
                 });
  ExpectSameList(a.Quests(), b.Quests(), "quest",
                 [](const CharacterQuest& x, const CharacterQuest& y, const std::string& w) {
                   EXPECT_EQ(x.dataId, y.dataId) << w;
                   EXPECT_EQ(x.isComplete, y.isComplete) << w;
                   EXPECT_EQ(x.killedMonsters, y.killedMonsters) << w;
                 });
  ExpectSameList(a.SelectableWeaponSets(), b.SelectableWeaponSets(), "weapon set",
                 [](const EquipWeapons& x, const EquipWeapons& y, const std::string& w) {
                   // ASSERT_TRUE leaves just this lambda, so the remaining weapon sets are still
                   // compared.
                   ASSERT_TRUE(x.rightHand && y.rightHand && x.leftHand && y.leftHand) << w;
                   ExpectSameItem(*x.rightHand, *y.rightHand, w + " right hand");
                   ExpectSameItem(*x.leftHand, *y.leftHand, w + " left hand");
                 });
}

}  // namespace CharacterNetTesting
