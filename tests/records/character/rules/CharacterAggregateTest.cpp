// The whole aggregate against the sums it is made of: GetAllStats must give, to the bit, what the
// documented parts give (skills with equipment, attributes/resistances/armors/damages/stats with
// equipment, buffs and passive skills, then the set bonus, then the attribute caps). The amounts
// are fractions of mixed size, so any change in the order or grouping of a sum shows.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "records/character/rules/RulesTestFixture.h"
#include "support/BitExact.h"

namespace RulesTesting {
namespace {

using Ext = CharacterStatsExtension;
using TestSupport::ObjectBits;

struct Aggregate {
  CharacterStats stats;
  AttributeDictionary attributes;
  ResistanceDictionary resistances;
  ArmorDictionary armors;
  DamageDictionary damages;
  SkillDictionary skills;
  EquipmentSetDictionary sets;
};

// Walks both maps in step. They are ordered by key address, so equal key sets give the same
// sequence. The size is asserted first because the loop ends on `actual` alone and would run past
// a shorter `expected`. A failed ASSERT leaves only this helper, so the caller still compares the
// other containers.
template <class Key, class Value>
void ExpectSameBits(const std::map<Key*, Value>& actual, const std::map<Key*, Value>& expected, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(actual.size(), expected.size());
  for (auto a = actual.begin(), e = expected.begin(); a != actual.end(); ++a, ++e) {
    EXPECT_EQ(a->first, e->first);
    EXPECT_EQ(ObjectBits(a->second), ObjectBits(e->second));
  }
}

// Fills class, equipment, set, socket, buff and passive skill definitions with amounts, on top of
// the shared fixture. The unique_ptrs keep ownership; GameInstance and the definition lists get
// raw pointers, so these records must live as long as a test uses them.
class AggregateTest : public CharacterRulesTest {
 protected:
  std::unique_ptr<DamageElement> ice = Named<DamageElement>("Ice");
  std::unique_ptr<Attribute> wisdom = Named<Attribute>("Wisdom");
  std::unique_ptr<SocketEnhancerItem> prism = Named<SocketEnhancerItem>("Prism");
  std::unique_ptr<PotionItem> tonic = Named<PotionItem>("Tonic");
  std::unique_ptr<Skill> focus = Named<Skill>("Focus");  // passive, granted by the shield
  std::unique_ptr<JunkItem> pebble = Named<JunkItem>("Pebble");

  static IncrementalFloat Grow(float base, float each) { return {base, each}; }

  void SetUp() override {
    CharacterRulesTest::SetUp();
    using Varkendel::GameInstance;
    wisdom->statsIncreaseEachLevel.mp = 0.3f;
    wisdom->statsIncreaseEachLevel.criRate = 0.01f;
    // A low limit, so that the capping at the end of Parts() has an attribute it can act on. A
    // maxAmount of 0 means no limit.
    wisdom->maxAmount = 4;
    agility->statsIncreaseEachLevel.accuracy = 0.7f;
    GameInstance::AddAttributes(std::vector<Attribute*>{wisdom.get()});
    GameInstance::AddDamageElements(std::vector<DamageElement*>{ice.get()});

    warrior->stats.baseStats.mp = 33.3f;
    warrior->stats.statsIncreaseEachLevel.mp = 1.1f;
    warrior->attributes = {Attributed(strength.get(), 0.5f, 0.25f), Attributed(wisdom.get(), 1.1f, 0.4f)};
    warrior->resistances = {Resisted(fire.get(), 0.05f, 0.01f), Resisted(nullptr, 0.02f, 0.003f)};
    warrior->armors = {Armored(ice.get(), 3.3f, 0.7f)};

    for (size_t i = 0; i < guardPieces.size(); ++i) {
      ArmorItem& piece = *guardPieces[i];
      // The factor differs by piece: the first gets 0.1 and the third about 0.3, so their hp are
      // about 1.23 and 3.69. With equal amounts, adding the pieces in another order would give the
      // same bits and go unnoticed.
      const float f = 0.1f * static_cast<float>(i + 1);
      piece.increaseStats.baseStats.hp = 12.3f * f;
      piece.increaseStats.statsIncreaseEachLevel.evasion = f;
      piece.increaseStatsRate.baseStats.hp = 0.013f * f;
      piece.increaseStatsRate.baseStats.mp = 0.07f;
      piece.increaseAttributes = {Attributed(agility.get(), 1.5f * f, 0.2f), Attributed(wisdom.get(), f, 0),
                                  Attributed(agility.get(), 0.3f, 0)};
      piece.increaseAttributesRate = {Attributed(strength.get(), 0.11f, 0.01f), Attributed(wisdom.get(), 0.3f * f, 0)};
      piece.increaseResistances = {Resisted(fire.get(), 0.01f * f, 0), Resisted(nullptr, 0.004f, 0.001f)};
      piece.increaseArmors = {Armored(fire.get(), 1.7f * f, 0.3f)};
      piece.increaseDamages = {Damaged(ice.get(), {0.5f * f, 1.25f}, {0.1f, 0.2f})};
      piece.armorAmount = Armored(i % 2 == 0 ? nullptr : ice.get(), 4.4f + f, 0.9f);
      piece.maxSocket = 3;
    }
    EquipmentBonus two;
    two.stats.mp = 0.7f;
    two.statsRate.hp = 0.021f;
    two.attributes = {{agility.get(), 0.9f}, {strength.get(), 0.35f}};
    two.attributesRate = {{wisdom.get(), 0.15f}};
    two.resistances = {{ice.get(), 0.031f}};
    two.armors = {{nullptr, 2.2f}};
    two.damages = {{fire.get(), {0.3f, 0.6f}}};
    two.skills = {{focus.get(), 1}};
    // A copy of the completed first bonus, so the second effect repeats those amounts and adds its
    // own hp. Near 1000 a float steps by about 0.00006, near 1 by about 0.0000001, so adding the
    // small hp amounts before or after 1000.1 can change the low bits.
    EquipmentBonus three = two;
    three.stats.hp = 1000.1f;
    guardSet->effects = {two, three};

    sword->increaseStats.baseStats.atkSpeed = 0.13f;
    sword->increaseArmors = {Armored(nullptr, 0.77f, 0)};
    sword->increaseDamages = {Damaged(nullptr, {3.1f, 4.9f}, {0.2f, 0.3f}), Damaged(fire.get(), {0.4f, 0.6f}, {})};
    shield->armorAmount = Armored(fire.get(), 6.1f, 1.3f);
    // The granted skill carries a buff, so equipment also reaches the totals by a second path:
    // through the skills dictionary that Parts() hands to the other sums.
    shield->increaseSkillLevels = {{focus.get(), 2}};

    prism->socketEnhanceEffect.stats.hp = 0.37f;
    prism->socketEnhanceEffect.statsRate.evasion = 0.02f;
    prism->socketEnhanceEffect.attributes = {{agility.get(), 0.45f}};
    prism->socketEnhanceEffect.attributesRate = {{strength.get(), 0.06f}};
    prism->socketEnhanceEffect.resistances = {{fire.get(), 0.0125f}};
    prism->socketEnhanceEffect.armors = {{ice.get(), 0.6f}};
    prism->socketEnhanceEffect.damages = {{nullptr, {0.05f, 0.15f}}};
    prism->socketEnhanceEffect.skills = {{toughness.get(), 1}};

    tonic->maxStack = 10;
    tonic->buff.increaseStats.baseStats.hp = 2.9f;
    tonic->buff.increaseStats.statsIncreaseEachLevel.hp = 0.4f;
    tonic->buff.increaseStatsRate.baseStats.mp = 0.033f;
    tonic->buff.increaseAttributes = {Attributed(wisdom.get(), 0.55f, 0.05f), Attributed(agility.get(), 0.2f, 0)};
    tonic->buff.increaseAttributesRate = {Attributed(agility.get(), 0.09f, 0.01f)};
    tonic->buff.increaseResistances = {Resisted(ice.get(), 0.017f, 0.002f)};
    tonic->buff.increaseArmors = {Armored(fire.get(), 0.85f, 0.05f)};
    tonic->buff.increaseDamages = {Damaged(fire.get(), {0.25f, 0.5f}, {0.05f, 0.05f})};

    focus->skillType = SkillType::Passive;
    focus->maxLevel = 5;
    // Must follow the tonic lines above, since the assignment takes the buff as it stands at this
    // moment. The amount added on the next line belongs to focus alone.
    focus->buff = tonic->buff;
    focus->buff.increaseStats.baseStats.criDmgRate = 0.015f;
    toughness->buff.increaseAttributesRate = {Attributed(wisdom.get(), 0.12f, 0.03f)};
    toughness->buff.increaseResistances = {Resisted(nullptr, 0.011f, 0.001f)};

    // Sockets and buffs store only a data id, so prism and tonic must be registered for those ids
    // to lead back to a definition.
    GameInstance::AddItems(std::vector<BaseItem*>{prism.get(), tonic.get(), pebble.get()});
    GameInstance::AddSkills(std::vector<BaseSkill*>{focus.get()});
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no sums are compared on
    // half-registered data.
    ASSERT_EQ(GameInstance::FailedRecordCount(), 0u);
    data.level = 7;
  }

  static AttributeIncremental Attributed(Attribute* attribute, float base, float each) {
    AttributeIncremental e;
    e.attribute = attribute;
    e.amount = Grow(base, each);
    return e;
  }
  static ResistanceIncremental Resisted(DamageElement* element, float base, float each) {
    ResistanceIncremental e;
    e.damageElement = element;
    e.amount = Grow(base, each);
    return e;
  }
  static ArmorIncremental Armored(DamageElement* element, float base, float each) {
    ArmorIncremental e;
    e.damageElement = element;
    e.amount = Grow(base, each);
    return e;
  }
  static DamageIncremental Damaged(DamageElement* element, MinMaxFloat base, MinMaxFloat each) {
    DamageIncremental e;
    e.damageElement = element;
    e.amount = {base, each};
    return e;
  }

  void Allot() {
    data.SetAttributes({CharacterAttribute::Create(*strength, 3), CharacterAttribute::Create(*agility, 11),
                        CharacterAttribute::Create(*wisdom, 2)});
  }
  // Wears the first `pieces` entries of guardPieces, which must hold at least that many. The worn
  // records are separate, and their socket lists are equal.
  void Wear(int pieces, int16_t level, std::vector<int32_t> sockets) {
    for (int i = 0; i < pieces; ++i) {
      CharacterItemPtr piece = CharacterItem::Create(*guardPieces[static_cast<size_t>(i)], level, 1);
      piece->sockets = sockets;
      data.equipItems.Add(piece);
    }
  }
  void Arm() {
    EquipWeaponsPtr hands = data.EquipWeapons();
    hands->rightHand = CharacterItem::Create(*sword, 4, 1);
    hands->rightHand->sockets = {prism->DataId(), prism->DataId()};
    hands->leftHand = CharacterItem::Create(*shield, 2, 1);
    data.SetEquipWeaponSet(0);
  }
  void Dose(int16_t level) { data.buffs.Add(CharacterBuff::Create(BuffType::PotionBuff, tonic->DataId(), level)); }

  // Into `r`, whose containers may hold an earlier character's numbers.
  void All(Aggregate& r) {
    int32_t maxHp = 0, maxMp = 0, maxStamina = 0, maxFood = 0, maxWater = 0;
    float atkSpeed = 0, moveSpeed = 0;
    Ext::GetAllStats(&data, r.stats, r.attributes, r.resistances, r.armors, r.damages, r.skills, r.sets, maxHp, maxMp,
                     maxStamina, maxFood, maxWater, atkSpeed, moveSpeed, false);
    // The maxima must be cut from the finished float sums. Cutting the parts first would lose
    // their fractions: 0.6 and 0.6 would give 0 instead of 1.
    EXPECT_EQ(maxHp, Ext::TruncateToInt32(r.stats.hp));
    EXPECT_EQ(maxMp, Ext::TruncateToInt32(r.stats.mp));
    EXPECT_EQ(ObjectBits(atkSpeed), ObjectBits(r.stats.atkSpeed));
  }

  // The same from the documented parts.
  Aggregate Parts() {
    Aggregate r;
    // Skills come first because the five sums below take this dictionary to find the buffs of
    // passive skills, including those that only equipment grants.
    r.skills = Ext::GetSkills(&data, true);
    r.attributes = Ext::GetAttributes(&data, true, true, &r.skills);
    r.resistances = Ext::GetResistances(&data, true, true, &r.skills);
    r.armors = Ext::GetArmors(&data, true, true, &r.skills);
    r.damages = Ext::GetIncreaseDamages(&data, true, true, &r.skills);
    // Starts from a default CharacterStats, as a running total does. In IEEE arithmetic 0 + -0
    // gives +0, so even this addition can show in a comparison of bits.
    r.stats = CharacterStats{} + Ext::GetStats(&data, true, true, &r.skills);
    // Adds to the totals by reference, so it has to come after the assignments above, which would
    // overwrite whatever it had added.
    Ext::GetEquipmentSetBonus(&data, r.stats, r.attributes, r.resistances, r.armors, r.damages, r.skills, r.sets, true);
    // The limit comes last and touches only the attribute view. r.stats is already summed, so it
    // keeps what the points above the limit granted: a wisdom total of 5.5 is reported as 4, while
    // the stats still hold the share of all 5.5.
    for (auto& [attribute, amount] : r.attributes)
      if (attribute->maxAmount > 0 && amount > attribute->maxAmount) amount = static_cast<float>(attribute->maxAmount);
    return r;
  }
};

// The setup is a function rather than data because it must run after the loop has emptied the
// character.
struct AggregateCase {
  const char* name;
  std::function<void()> setUp;
};

TEST_F(AggregateTest, TheWholeAggregateIsItsPartsToTheBit) {
  const std::vector<AggregateCase> cases = {
      {"class only", [] {}},
      {"class and allotted attributes", [this] { Allot(); }},
      {"worn set pieces with rates and sockets",
       [this] {
         Allot();
         Wear(5, 3, {prism->DataId(), gem->DataId(), prism->DataId()});
       }},
      {"hands with sockets, armor and a granted passive skill",
       [this] {
         Allot();
         Arm();
       }},
      {"buffs at two levels",
       [this] {
         Allot();
         Dose(1);
         Dose(4);
       }},
      {"learned passive and active skills",
       [this] {
         Allot();
         data.SetSkills({CharacterSkill::Create(*toughness, 3), CharacterSkill::Create(*slash, 2),
                         CharacterSkill::Create(*focus, 1)});
       }},
      {"everything at once",
       [this] {
         Allot();
         // The second socket id is a bare number, not taken from a record, which covers a socket
         // that leads to no enhancer.
         Wear(4, 2, {prism->DataId(), 987654});
         Arm();
         Dose(2);
         Dose(3);
         data.SetSkills({CharacterSkill::Create(*toughness, 2), CharacterSkill::Create(*focus, 3)});
       }},
      {"no class: allotted attributes, equipment and buffs",
       [this] {
         data.dataId = 0;
         Allot();
         Wear(3, 1, {prism->DataId()});
         Arm();
         Dose(1);
         data.SetSkills({CharacterSkill::Create(*toughness, 2)});
       }},
      {"a worn record that is no equipment",
       [this] {
         Allot();
         CharacterItemPtr odd = CharacterItem::Create(*pebble, 1, 1);
         // Junk is no equipment, yet this record has a filled socket, so both computations must
         // agree on whether it counts. The real pieces after it show whether one of them stops at
         // the odd record.
         odd->sockets = {prism->DataId()};
         data.equipItems.Add(odd);
         Wear(2, 1, {});
       }},
  };
  // Declared outside the loop so that keys and amounts of the last case are still inside when
  // GetAllStats fills it again.
  Aggregate actual;
  for (const AggregateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases start from a bare warrior. Without this reset gear and buffs would pile up, and the
    // class removed by one case would stay removed in the next.
    data.SetAttributes({});
    data.SetSkills({});
    data.equipItems.Clear();
    data.buffs.Clear();
    data.EquipWeapons()->rightHand = nullptr;
    data.EquipWeapons()->leftHand = nullptr;
    data.dataId = warrior->DataId();
    c.setUp();
    const Aggregate expected = Parts();
    // Twice: once into the containers of the previous case, once into its own resul
    for (int round = 0; round < 2; ++round) {
      All(actual);
      EXPECT_EQ(ObjectBits(actual.stats), ObjectBits(expected.stats));
      ExpectSameBits(actual.attributes, expected.attributes, "attributes");
      ExpectSameBits(actual.resistances, expected.resistances, "resistances");
      ExpectSameBits(actual.armors, expected.armors, "armors");
      ExpectSameBits(actual.damages, expected.damages, "damages");
      ExpectSameBits(actual.skills, expected.skills, "skills");
      ExpectSameBits(actual.sets, expected.sets, "sets");
    }
  }
}

// Nothing a definition grants may be kept past an edit of it: the next rebuild reads it again.
struct EditCase {
  const char* name;
  std::function<void()> edit;
  float hp;  // what the edit adds to the rebuilt maximum
};

using EditTest = CharacterRulesTest;

// The edits are not undone, so they stack up and the comparison is with the hp read just before.
// Two expected amounts are derived: 1 more hp per level gives 6 at level 7, since level 1 adds
// nothing, and 0.5 more per strength point gives 1 with the 2 points allotted below.
TEST_F(EditTest, ADefinitionEditedBetweenTwoRebuildsGivesFreshSums) {
  const std::vector<EditCase> cases = {
      {"worn item", [this] { guardPieces[0]->increaseStats.baseStats.hp += 40; }, 40},
      {"socket enhancer", [this] { gem->socketEnhanceEffect.stats.hp += 10; }, 10},
      {"passive skill", [this] { toughness->buff.increaseStats.baseStats.hp += 20; }, 20},
      {"class", [this] { warrior->stats.statsIncreaseEachLevel.hp += 1; }, 6},
      {"attribute", [this] { strength->statsIncreaseEachLevel.hp += 0.5f; }, 1},
  };
  data.level = 7;
  data.SetAttributes({CharacterAttribute::Create(*strength, 2)});
  data.SetSkills({CharacterSkill::Create(*toughness, 1)});
  Equip(*guardPieces[0])->sockets = {gem->DataId()};
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    const float before = Cache().Stats().hp;
    c.edit();
    // Writing a definition field marks no character, so the rebuild has to be requested; otherwise
    // the read below could return the old sums.
    CharacterDataCacheManager::MarkToMakeCaches(&data);
    EXPECT_FLOAT_EQ(Cache().Stats().hp, before + c.hp);
  }
}

}  // namespace
}  // namespace RulesTesting
