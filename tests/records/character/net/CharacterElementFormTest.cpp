/*
 * Pins the exact bytes of the character network form, from packed integers and texts up to whole
 * items and weapon sets, and checks that reading those bytes restores the values. Most tests
 * compare a written form with hand-computed bytes and then decode the same bytes into a record.
 * Others feed oversized lists to the writers, which must throw std::length_error before writing
 * anything, and malformed bytes to the readers, which must throw Engine::DecodeError. Items have a
 * longer form for their owner and a shorter one for other receivers, told apart by the first byte.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "definitions/character/net/CharacterNetForm.h"
#include "definitions/character/net/CharacterNetLimits.h"
#include "engine/net/DecodeError.h"
#include "records/character/net/CharacterNetTestSupport.h"

namespace CharacterNetTesting {
namespace {

using Engine::NetReader;
using Engine::NetWriter;
using B = std::vector<uint8_t>;

// ---- primitives ---------------------------------------------------------------------------------

TEST(CharacterNetPrimitives, PackedIntegersHaveTheirGoldenBytes) {
  struct Case {
    int32_t value;
    B bytes;
  };
  // The sign is folded in first: n becomes 2n and -n becomes 2n - 1. Results up to 240 take one
  // byte. Up to 2287 they take two: 1000 folds to 2000, less 240 is 1760 = 6 * 256 + 224, hence
  // 0xF1 + 6 and 0xE0. Up to 67823, 0xF9 precedes the value less 2288, high byte first. Larger
  // ones follow 0xFA or 0xFB as three or four bytes, low byte first.
  const Case cases[] = {
      {0, {0x00}},
      {-1, {0x01}},
      {1, {0x02}},
      {120, {0xF0}},
      {121, {0xF1, 0x02}},
      {-121, {0xF1, 0x01}},
      {1000, {0xF7, 0xE0}},
      {1144, {0xF9, 0x00, 0x00}},
      {33911, {0xF9, 0xFF, 0xFE}},
      {33912, {0xFA, 0xF0, 0x08, 0x01}},
      {2147483647, {0xFB, 0xFE, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    NetWriter w;
    w.WritePackedInt(c.value);
    EXPECT_EQ(Bytes(w), c.bytes) << c.value;
    NetReader r(w.Bytes());
    EXPECT_EQ(r.ReadPackedInt(), c.value);
    EXPECT_TRUE(r.AtEnd());
    // A packed short is the same bytes for every value it can hold.
    if (c.value >= INT16_MIN && c.value <= INT16_MAX) {
      NetWriter s;
      s.WritePackedShort(static_cast<int16_t>(c.value));
      EXPECT_EQ(Bytes(s), c.bytes) << c.value;
      NetReader rs(s.Bytes());
      EXPECT_EQ(rs.ReadPackedShort(), c.value);
    }
  }
}

TEST(CharacterNetPrimitives, TextIsAByteCountAndUtf8) {
  NetWriter w;
  CharacterNetForm::WriteText(w, "\xC3\xB6k");
  CharacterNetForm::WriteText(w, "");
  // The count is four bytes, low byte first, and counts bytes rather than characters: two for the
  // accented letter and one for k make 3. An empty text is just a zero count.
  EXPECT_EQ(Bytes(w), (B{0x03, 0, 0, 0, 0xC3, 0xB6, 'k', 0, 0, 0, 0}));
  NetReader r(w.Bytes());
  EXPECT_EQ(CharacterNetForm::ReadText(r), "\xC3\xB6k");
  EXPECT_EQ(CharacterNetForm::ReadText(r), "");

  const B negative = {0xFF, 0xFF, 0xFF, 0xFF};  // any count of 0 or less is the empty text
  NetReader rn(negative);
  EXPECT_EQ(CharacterNetForm::ReadText(rn), "");
  EXPECT_TRUE(rn.AtEnd());
}

TEST(CharacterNetPrimitives, TextsAndCountsOverTheirLimitsAreRefused) {
  // One byte over the cap, the smallest text that must be refused.
  const std::string longText(CharacterNetLimits::kMaxTextBytes + 1, 'x');
  NetWriter w;
  EXPECT_THROW(CharacterNetForm::WriteText(w, longText), std::length_error);
  // The limit is checked before the count goes out, so a refused text leaves no stray bytes in the
  // writer.
  EXPECT_EQ(w.Length(), 0u);
  // 256 is the first count that does not fit in one byte, and 32768 the first that does not fit in
  // a signed 16-bit count.
  EXPECT_THROW(CharacterNetForm::WriteByteCount(w, 256, "attributes"), std::length_error);
  EXPECT_THROW(CharacterNetForm::WriteShortCount(w, 32768, "skills"), std::length_error);
  EXPECT_EQ(w.Length(), 0u);
  CharacterNetForm::WriteByteCount(w, 3, "attributes");
  CharacterNetForm::WriteShortCount(w, 300, "skills");
  // The short count is plain rather than packed: 300 is 0x012C, written low byte first.
  EXPECT_EQ(Bytes(w), (B{0x03, 0x2C, 0x01}));

  // Reading: a text over the cap, or one longer than the bytes left.
  NetWriter big;
  big.WriteString(longText);
  NetReader rb(big.Bytes());
  EXPECT_THROW(CharacterNetForm::ReadText(rb), Engine::DecodeError);
  // Announces five bytes but holds two, so the reader must compare the count with what is left.
  const B shortText = {0x05, 0, 0, 0, 'a', 'b'};
  NetReader rs(shortText);
  EXPECT_THROW(CharacterNetForm::ReadText(rs), Engine::DecodeError);
  // A count whose elements cannot fit in the bytes left fails before anything is made.
  const B count = {0xFF, 0x01, 0x02};
  NetReader rc(count);
  // The second argument is the least number of bytes an element can take: 255 elements would need
  // 510 bytes, and only 2 follow the count.
  EXPECT_THROW(CharacterNetForm::ReadByteCount(rc, 2), Engine::DecodeError);
  const B shortCount = {0xFF, 0x7F};  // 32767 skills in no bytes
  NetReader rsc(shortCount);
  EXPECT_THROW(CharacterNetForm::ReadShortCount(rsc, 2), Engine::DecodeError);
  const B negativeCount = {0xFF, 0xFF};  // an int16 count below 1 reads nothing
  NetReader rnc(negativeCount);
  EXPECT_EQ(CharacterNetForm::ReadShortCount(rnc, 2), 0u);
}

// ---- one element of each kind -------------------------------------------------------------------

template <class T>
B Encode(const T& v) {
  NetWriter w;
  CharacterNetForm::Write(w, v);
  return Bytes(w);
}

template <class T>
T Decode(const B& bytes) {
  T v;
  NetReader r(bytes);
  CharacterNetForm::Read(r, v);
  // A reader that stopped early would leave bytes over, so each decode also checks that the whole
  // form was consumed.
  EXPECT_TRUE(r.AtEnd());
  return v;
}

using CharacterElementForm = CharacterNetTest;

TEST_F(CharacterElementForm, AttributeAndSkill) {
  const auto attribute = CharacterAttribute::Create(11, 3);
  // Both fields are packed integers, and each doubles when its sign is folded in: 11 gives 0x16
  // and 3 gives 0x06.
  EXPECT_EQ(Encode(*attribute), (B{0x16, 0x06}));
  const auto a = Decode<CharacterAttribute>({0x16, 0x06});
  EXPECT_EQ(a.dataId, 11);
  EXPECT_EQ(a.amount, 3);

  const auto skill = CharacterSkill::Create(1144, 1);
  EXPECT_EQ(Encode(*skill), (B{0xF9, 0x00, 0x00, 0x02}));
  const auto s = Decode<CharacterSkill>({0xF9, 0x00, 0x00, 0x02});
  EXPECT_EQ(s.dataId, 1144);
  EXPECT_EQ(s.level, 1);
}

TEST_F(CharacterElementForm, BuffAndSkillUsage) {
  auto buff = CharacterBuff::Create(BuffType::PotionBuff, 100, 2);
  buff->buffRemainsDuration = 9.5f;
  // One type byte, packed data id (100 gives 0xC8) and level (2 gives 0x04), then the duration as
  // a raw float, low byte first. 9.5 is 0x41180000.
  const B buffBytes = {0x02, 0xC8, 0x04, 0x00, 0x00, 0x18, 0x41};
  EXPECT_EQ(Encode(*buff), buffBytes);
  const auto b = Decode<CharacterBuff>(buffBytes);
  EXPECT_EQ(b.type, BuffType::PotionBuff);
  EXPECT_EQ(b.dataId, 100);
  EXPECT_EQ(b.level, 2);
  EXPECT_EQ(b.buffRemainsDuration, 9.5f);

  auto usage = CharacterSkillUsage::Create(SkillUsageType::GuildSkill, -1);
  usage->coolDownRemainsDuration = 2.0f;
  // The data id of -1 folds to 1, so the two leading 0x01 bytes are the type and the id.
  const B usageBytes = {0x01, 0x01, 0x00, 0x00, 0x00, 0x40};
  EXPECT_EQ(Encode(*usage), usageBytes);
  const auto u = Decode<CharacterSkillUsage>(usageBytes);
  EXPECT_EQ(u.type, SkillUsageType::GuildSkill);
  EXPECT_EQ(u.dataId, -1);
  EXPECT_EQ(u.coolDownRemainsDuration, 2.0f);
}

TEST_F(CharacterElementForm, SummonsOfEachType) {
  struct Case {
    SummonType type;
    B bytes;
  };
  // dataId 401 always four fixed bytes; only a skill summon carries its remaining time.
  const Case cases[] = {
      {SummonType::None, {0x00}},
      {SummonType::Skill, {0x01, 0x91, 0x01, 0, 0, 0x00, 0x00, 0xF0, 0x41, 0x05, 0x08, 0x64, 0xF2, 0x68, 0x28}},
      {SummonType::Pet, {0x02, 0x91, 0x01, 0, 0, 0x05, 0x08, 0x64, 0xF2, 0x68, 0x28}},
  };
  for (const Case& c : cases) {
    auto summon = CharacterSummon::Create(c.type, c.type == SummonType::None ? 0 : 401);
    // A pet's form has no place for this time, so it must be 0 here for the comparison after
    // decoding to hold.
    summon->summonRemainsDuration = c.type == SummonType::Skill ? 30.0f : 0.0f;
    if (c.type != SummonType::None) {
      // The object id is unsigned and packed without sign folding, so 5 stays 0x05, while the
      // level of 4 becomes 0x08.
      summon->objectId = 5;
      summon->level = 4;
      summon->exp = 50;
      summon->currentHp = 300;
      summon->currentMp = 20;
    }
    EXPECT_EQ(Encode(*summon), c.bytes) << static_cast<int>(c.type);
    const auto s = Decode<CharacterSummon>(c.bytes);
    EXPECT_EQ(s.type, summon->type);
    EXPECT_EQ(s.dataId, summon->dataId);
    EXPECT_EQ(s.summonRemainsDuration, summon->summonRemainsDuration);
    EXPECT_EQ(s.objectId, summon->objectId);
    EXPECT_EQ(s.level, summon->level);
    EXPECT_EQ(s.exp, summon->exp);
    EXPECT_EQ(s.currentHp, summon->currentHp);
    EXPECT_EQ(s.currentMp, summon->currentMp);
  }
}

TEST_F(CharacterElementForm, HotkeyAndQuest) {
  CharacterHotkey hotkey;
  hotkey.hotkeyId = "HK";
  hotkey.type = HotkeyType::Skill;
  hotkey.relateId = "Fire";
  const B hotkeyBytes = {0x02, 0, 0, 0, 'H', 'K', 0x01, 0x04, 0, 0, 0, 'F', 'i', 'r', 'e'};
  EXPECT_EQ(Encode(hotkey), hotkeyBytes);
  const auto h = Decode<CharacterHotkey>(hotkeyBytes);
  EXPECT_EQ(h.hotkeyId, "HK");
  EXPECT_EQ(h.type, HotkeyType::Skill);
  EXPECT_EQ(h.relateId, "Fire");

  CharacterQuest quest;
  quest.dataId = 7;
  quest.isComplete = true;
  quest.killedMonsters = {{3, 2}, {121, 1}};
  // Data id, completion flag, a one-byte count, then id and kills per entry. The map writes its
  // keys in ascending order, so the bytes are the same on every run: 3 with 2 kills, then 121 as
  // 0xF1 0x02 with 1.
  const B questBytes = {0x0E, 0x01, 0x02, 0x06, 0x04, 0xF1, 0x02, 0x02};
  EXPECT_EQ(Encode(quest), questBytes);
  const auto q = Decode<CharacterQuest>(questBytes);
  EXPECT_EQ(q.dataId, 7);
  EXPECT_TRUE(q.isComplete);
  EXPECT_EQ(q.killedMonsters, (std::map<int32_t, int32_t>{{3, 2}, {121, 1}}));

  CharacterQuest fresh;
  fresh.dataId = 7;
  EXPECT_EQ(Encode(fresh), (B{0x0E, 0x00, 0x00}));
  // Any non-zero byte reads as true.
  EXPECT_TRUE(Decode<CharacterQuest>({0x0E, 0x07, 0x00}).isComplete);
}

TEST_F(CharacterElementForm, RepeatedKillIdFailsAtTheSecondEntry) {
  // The count promises three entries and all three are present, so only the repeated id 3 can make
  // the read fail.
  const B bytes = {0x0E, 0x00, 0x03, 0x06, 0x04, 0x06, 0x0A, 0x08, 0x02};  // 3:2, 3:5, 4:1
  CharacterQuest q;
  // An entry that appears in neither buffer; if it survived the successful read below, the reader
  // would be merging into the old map.
  q.killedMonsters = {{99, 9}};
  NetReader r(bytes);
  EXPECT_THROW(CharacterNetForm::Read(r, q), Engine::DecodeError);

  // Distinct ids still replace what the record held before.
  const B distinct = {0x0E, 0x00, 0x02, 0x06, 0x04, 0x08, 0x02};  // 3:2, 4:1
  NetReader ok(distinct);
  CharacterNetForm::Read(ok, q);
  EXPECT_TRUE(ok.AtEnd());
  EXPECT_EQ(q.killedMonsters, (std::map<int32_t, int32_t>{{3, 2}, {4, 1}}));
}

TEST_F(CharacterElementForm, WritersRefuseListsTheirCountsCannotHold) {
  CharacterQuest quest;
  // 256 distinct ids, one more than the byte count of the form can express.
  for (int32_t i = 0; i < 256; ++i) quest.killedMonsters[i] = 1;
  NetWriter w;
  // A marker byte already in the writer makes any partial output of a refused form visible, which
  // an empty-length check alone would not cover for a writer in use.
  w.WriteByte(0xAB);
  EXPECT_THROW(CharacterNetForm::Write(w, quest), std::length_error);
  EXPECT_EQ(Bytes(w), B{0xAB});  // nothing of the refused form was written

  auto item = MakeItem("abcdefgh", plate, 1, 1);
  item->sockets.assign(256, gem);
  EXPECT_THROW(CharacterNetForm::Write(w, *item), std::length_error);
  // Plate carries sockets in both forms, so the shorter form for other receivers must refuse the
  // list as well.
  EXPECT_THROW(CharacterNetForm::Write(w, *item, false), std::length_error);
  EXPECT_EQ(Bytes(w), B{0xAB});
  // A potion carries no sockets, so its (unused) socket list is never counted.
  item->dataId = potion;
  CharacterNetForm::Write(w, *item, false);
  EXPECT_EQ(Bytes(w), (B{0xAB, 0x00, 0x30, 0x02, 0x02, 0x00}));

  CharacterHotkey hotkey;
  hotkey.relateId.assign(CharacterNetLimits::kMaxTextBytes + 1, 'r');
  NetWriter h;
  EXPECT_THROW(CharacterNetForm::Write(h, hotkey), std::length_error);
  EXPECT_EQ(h.Length(), 0u);
}

TEST_F(CharacterElementForm, UnknownEnumerationValuesAreMalformed) {
  // Each buffer is a form cut to the right length for its kind, with only the type byte one past
  // the accepted values, so the failure cannot be blamed on missing bytes.
  const std::vector<B> bad = {{0x05, 0x00, 0x00, 0, 0, 0, 0}, {0x02, 0x00, 0, 0, 0, 0}, {0x03}};
  CharacterBuff buff;
  NetReader r0(bad[0]);
  EXPECT_THROW(CharacterNetForm::Read(r0, buff), Engine::DecodeError);
  CharacterSkillUsage usage;
  NetReader r1(bad[1]);
  EXPECT_THROW(CharacterNetForm::Read(r1, usage), Engine::DecodeError);
  CharacterSummon summon;
  NetReader r2(bad[2]);
  EXPECT_THROW(CharacterNetForm::Read(r2, summon), Engine::DecodeError);
  CharacterHotkey hotkey;
  // Empty key, type 3, empty related id: complete except for the unknown type.
  const B badHotkey = {0, 0, 0, 0, 0x03, 0, 0, 0, 0};
  NetReader r3(badHotkey);
  EXPECT_THROW(CharacterNetForm::Read(r3, hotkey), Engine::DecodeError);
}

// ---- items: owner and non-owner forms -----------------------------------------------------------

struct ItemCase {
  const char* name;
  int32_t dataId;
  B owner;
  B other;
};

const B kId = {0x08, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};

// Joins byte groups in order, so the expected item forms below can be spelled out as named pieces.
B Cat(std::initializer_list<B> parts) {
  B out;
  for (const B& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(CharacterElementForm, ItemFormsForOwnerAndOtherReceivers) {
  // Every item: id "abcdefgh", level 2, amount 1, slot 3, lock 0.5, durability 99, exp 900,
  // ammo 6, one socket (gem).
  const B head = {0x04, 0x02, 0x03};                             // level, amount, slot
  const B lock = {0x00, 0x00, 0x00, 0x3F};                       // 0.5f
  const B durabilityExp = {0x00, 0x00, 0xC6, 0x42, 0xF7, 0x18};  // 99.0f, 900
  // One socket, then its data id: gem is 25, packed as 0x32.
  const B sockets = {0x01, 0x32};
  const ItemCase cases[] = {
      {"weapon", sword, Cat({{0x01}, kId, {0x2A}, head, lock, durabilityExp, {0x0C}, sockets}),
       Cat({{0x00, 0x2A}, head, {0x0C}, sockets})},  // ammo even for other receivers
      {"armor", plate, Cat({{0x01}, kId, {0x2C}, head, lock, durabilityExp, sockets}),
       Cat({{0x00, 0x2C}, head, sockets})},
      {"pet", wolf, Cat({{0x01}, kId, {0x2E}, head, lock, {0xF7, 0x18}}), Cat({{0x00, 0x2E}, head})},
      {"potion", potion, Cat({{0x01}, kId, {0x30}, head, lock}), Cat({{0x00, 0x30}, head})},
      {"unregistered", 99, Cat({{0x01}, kId, {0xC6}, head, lock}), Cat({{0x00, 0xC6}, head})},
  };
  // The item is filled the same way for each kind, including fields the kind does not use. What
  // gets written therefore depends only on what the data id is registered as, and an unregistered
  // id gets just the common fields.
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = MakeItem("abcdefgh", c.dataId, 2, 1);
    item->equipSlotIndex = 3;
    item->lockRemainsDuration = 0.5f;
    item->durability = 99;
    item->exp = 900;
    item->ammo = 6;
    item->sockets = {gem};

    NetWriter owner;
    CharacterNetForm::Write(owner, *item);
    EXPECT_EQ(Bytes(owner), c.owner);
    NetWriter other;
    CharacterNetForm::Write(other, *item, false);
    EXPECT_EQ(Bytes(other), c.other);

    // The owner's form reads back what the owner's form carries.
    CharacterItem o;
    NetReader ro(c.owner);
    CharacterNetForm::Read(ro, o);
    EXPECT_TRUE(ro.AtEnd());
    EXPECT_EQ(o.id, "abcdefgh");
    EXPECT_EQ(o.lockRemainsDuration, 0.5f);
    // Durability and sockets belong to weapons and armor, ammo to the weapon alone, and experience
    // to the pet as well. For other kinds the fresh record keeps its zeros although the written
    // item had values.
    const bool equipment = c.dataId == sword || c.dataId == plate;
    EXPECT_EQ(o.durability, equipment ? 99.0f : 0.0f);
    EXPECT_EQ(o.exp, equipment || c.dataId == wolf ? 900 : 0);
    EXPECT_EQ(o.ammo, c.dataId == sword ? 6 : 0);
    EXPECT_EQ(o.sockets, equipment ? std::vector<int32_t>{gem} : std::vector<int32_t>{});

    // Read into a new record, the other receivers' form leaves id, lock time, durability and
    // experience at their empty values.
    CharacterItem n;
    NetReader rn(c.other);
    CharacterNetForm::Read(rn, n);
    EXPECT_TRUE(rn.AtEnd());
    EXPECT_EQ(n.id, "");
    EXPECT_EQ(n.dataId, c.dataId);
    EXPECT_EQ(n.level, 2);
    EXPECT_EQ(n.amount, 1);
    EXPECT_EQ(n.equipSlotIndex, 3);
    EXPECT_EQ(n.lockRemainsDuration, 0.0f);
    EXPECT_EQ(n.durability, 0.0f);
    EXPECT_EQ(n.exp, 0);
    EXPECT_EQ(n.ammo, c.dataId == sword ? 6 : 0);
  }
}

TEST_F(CharacterElementForm, ItemWrittenForTheWritersReceiver) {
  auto item = MakeItem("abcdefgh", potion, 2, 1);
  NetWriter w;
  CharacterNetForm::WriteForReceiver(w, *item);  // receiver not known: the owner's form
  EXPECT_EQ(w.Data()[0], 0x01);
  w.Reset();
  w.SetTarget(4, 4);
  CharacterNetForm::WriteForReceiver(w, *item);
  EXPECT_EQ(w.Data()[0], 0x01);
  w.Reset();
  // The first argument is the receiving connection and the second the owning one; here they
  // differ, so the short form without the id is written.
  w.SetTarget(5, 4);
  CharacterNetForm::WriteForReceiver(w, *item);
  EXPECT_EQ(Bytes(w), (B{0x00, 0x30, 0x04, 0x02, 0x00}));
  w.Reset();
  w.SetTarget(5, Engine::kNoConnection);  // nobody owns it: nobody gets the owner's fields
  CharacterNetForm::WriteForReceiver(w, *item);
  EXPECT_EQ(w.Data()[0], 0x00);
}

TEST_F(CharacterElementForm, NonEquipmentKeepsItsSocketsAndEquipmentReplacesThem) {
  CharacterItem target;
  // Left over from earlier use of the record. A potion's form says nothing about sockets, so
  // reading one must not touch them.
  target.sockets = {7, 8};
  const B potionForm = {0x00, 0x30, 0x02, 0x02, 0x00};
  NetReader r(potionForm);
  CharacterNetForm::Read(r, target);
  EXPECT_EQ(target.sockets, (std::vector<int32_t>{7, 8}));
  // An armor form does carry a socket list, and its single gem replaces both old entries instead
  // of being added to them.
  const B armorForm = {0x00, 0x2C, 0x02, 0x02, 0x00, 0x01, 0x32};
  NetReader ra(armorForm);
  CharacterNetForm::Read(ra, target);
  EXPECT_EQ(target.sockets, (std::vector<int32_t>{gem}));
}

TEST_F(CharacterElementForm, WeaponSetIsRightHandThenLeftHand) {
  EquipWeapons set;
  set.rightHand = MakeItem("abcdefgh", sword, 1, 1);
  set.leftHand = nullptr;  // written as an empty hand
  NetWriter w;
  CharacterNetForm::Write(w, set, false);
  // The sword's form ends with its ammo and socket count, both zero. The empty hand has data id 0,
  // which is no weapon, so it stops after flag, id, level, amount and slot.
  EXPECT_EQ(Bytes(w), (B{0x00, 0x2A, 0x02, 0x02, 0x00, 0x00, 0x00, /* left */ 0x00, 0x00, 0x00, 0x00, 0x00}));

  EquipWeapons read;
  read.leftHand = nullptr;  // made before reading
  NetReader r(w.Bytes());
  CharacterNetForm::Read(r, read);
  EXPECT_TRUE(r.AtEnd());
  ASSERT_TRUE(read.rightHand && read.leftHand);
  EXPECT_EQ(read.rightHand->dataId, sword);
  EXPECT_EQ(read.leftHand->dataId, 0);
  // The reader must give the record an item of its own: Empty() is shared, and filling it in would
  // change every other holder's empty hand.
  EXPECT_NE(read.leftHand.get(), &CharacterItem::Empty());
}

}  // namespace
}  // namespace CharacterNetTesting
