/*
 * Pins the byte form of a whole player character: what is written, what is read back and what is
 * refused. Most tests pass a character through the two small helpers, Encode and Decode, and
 * compare the records or the bytes; the others drive the reader or writer directly to check
 * failures. A failed write must leave the writer as it was, and a failed read must leave the
 * target record as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/CharacterNetForm.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "engine/net/DecodeError.h"
#include "records/character/net/CharacterNetTestSupport.h"

namespace CharacterNetTesting {
namespace {

using Engine::NetReader;
using Engine::NetWriter;
using B = std::vector<uint8_t>;
using PlayerCharacterDataNetFormTest = CharacterNetTest;

// Writes without a target connection and returns a copy of the bytes, which stays valid after the
// writer is gone.
B Encode(const IPlayerCharacterData& c) {
  NetWriter w;
  PlayerCharacterDataNetForm::SerializeCharacterData(c, w);
  return Bytes(w);
}

// Also expects the form to use up all its input, so a field read too short shows up here.
// Exceptions from the reader pass through to the test.
std::unique_ptr<PlayerCharacterData> Decode(const B& bytes) {
  NetReader r(bytes);
  auto c = PlayerCharacterDataNetForm::DeserializeCharacterData(r);
  EXPECT_TRUE(r.AtEnd());
  return c;
}

TEST_F(PlayerCharacterDataNetFormTest, FullCharacterRoundTripsFieldForField) {
  // Twelve items give two rounds of the six kinds, five buffs use each value of i % 5 once, and
  // four quests have 0 to 3 kill entries.
  const auto original = MakeFullCharacter(12, 5, 5, 4);
  const B bytes = Encode(*original);
  const auto read = Decode(bytes);
  ExpectSameCharacter(*original, *read);
  // Writing the copy again must give identical bytes, which would also expose a written field that
  // ExpectSameCharacter does not compare.
  EXPECT_EQ(Encode(*read), bytes);
  // The records read are new ones, not the sender's.
  EXPECT_NE(read->NonEquipItems()[0].get(), original->NonEquipItems()[0].get());
}

TEST_F(PlayerCharacterDataNetFormTest, EmptyCharacterHasZeroCountsAndReadsBackEmpty) {
  PlayerCharacterData empty;
  const B bytes = Encode(empty);
  // Fields 1-30: 6 empty texts (4 bytes each), 20 packed zeros and a byte, 9 floats; then the
  // list counts (byte counts 1 byte, int16 counts 2), the weapon-set index and the set count.
  ASSERT_EQ(bytes.size(), 6u * 4 + 21 + 9 * 4 + (7 * 1 + 3 * 2) + 1);
  // The whole form is 24 + 21 + 36 + 13 + 1 = 95 bytes. The last 14 are the part after the plain
  // fields, so all counts and the index must be zero.
  const B tail(bytes.end() - 14, bytes.end());
  EXPECT_EQ(tail, (B{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const auto read = Decode(bytes);
  ExpectSameCharacter(empty, *read);
  EXPECT_EQ(read->Attributes().Count(), 0u);
  EXPECT_EQ(read->SelectableWeaponSets().Count(), 0u);
  EXPECT_EQ(read->id, "");
}

TEST_F(PlayerCharacterDataNetFormTest, PositionIsThreeFloatsInOrder) {
  PlayerCharacterData c;
  c.currentPosition = Engine::Vector3(1, 2, 3);
  const B bytes = Encode(c);
  // After 2 empty texts, the empty id, 3 packed zeros, the empty name, 14 packed zeros, the
  // guild role byte, a packed zero and the empty map name.
  const size_t at = 4 * 3 + 3 + 4 + 14 + 1 + 1 + 4;
  // The offset comes to 39, so the slice is bytes 39 to 50. It holds only while the fields before
  // it keep their defaults, as longer texts or larger packed numbers would shift it.
  const B position(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + 12));
  // 1, 2 and 3 are 0x3F800000, 0x40000000 and 0x40400000, lowest byte first. Three different
  // values make swapped axes visible.
  EXPECT_EQ(position, (B{0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}));
}

TEST_F(PlayerCharacterDataNetFormTest, EveryItemTravelsInTheOwnersForm) {
  auto c = MakeFullCharacter(3);
  NetWriter w;
  // Receiver 7 differs from owner 8, which in the replicated inventory list would blank the item
  // ids.
  w.SetTarget(7, 8);  // even when written for another connection: the record is its owner's
  PlayerCharacterDataNetForm::SerializeCharacterData(*c, w);
  NetReader r(w.Bytes());
  const auto read = PlayerCharacterDataNetForm::DeserializeCharacterData(r);
  EXPECT_EQ(read->NonEquipItems()[0]->id, c->NonEquipItems()[0]->id);
  EXPECT_EQ(read->SelectableWeaponSets()[0]->rightHand->id, "rightHnd");
}

TEST_F(PlayerCharacterDataNetFormTest, InventoryItemsTakeEachTheirOwnKind) {
  // Data ids 16 apart, of kinds with different fields, in turn: each item of the whole form must
  // be its own element form, and read back as it was.
  AddItem("Flask", LegacyItemType::Potion, sword + 16);
  // The new ids are 37 and 38, clear of the fixture's 21 to 25. They are registered before any
  // item is written, because the item form depends on the kind found under the data id.
  AddItem("Hound", LegacyItemType::Pet, plate + 16);
  PlayerCharacterData c;
  const int32_t ids[] = {sword, sword + 16, plate, plate + 16, sword, sword + 16, 0, plate + 16};
  B items;
  for (int32_t dataId : ids) {
    auto item = MakeItem("it" + std::to_string(dataId), dataId, 2, 3);
    // All items get ammo, exp and sockets whatever their kind, and the form drops what a kind does
    // not carry. That is why the test compares encoded bytes instead of using ExpectSameItem.
    item->ammo = 4;
    item->exp = 5;
    item->sockets = {gem};
    NetWriter w;
    CharacterNetForm::Write(w, *item);
    items.insert(items.end(), w.Data(), w.Data() + w.Length());
    c.NonEquipItems().Add(item);
  }
  const B bytes = Encode(c);
  // Finding the separately written items as one unbroken run shows that nothing is placed between
  // them in the character form.
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), items.begin(), items.end()), bytes.end());
  const auto read = Decode(bytes);
  B readItems;
  for (const auto& item : read->NonEquipItems()) {
    NetWriter w;
    CharacterNetForm::Write(w, *item);
    readItems.insert(readItems.end(), w.Data(), w.Data() + w.Length());
  }
  EXPECT_EQ(readItems, items);
  // What only some kinds carry: a weapon's ammunition, a pet's experience.
  EXPECT_EQ(read->NonEquipItems()[0]->ammo, 4);
  // Entry 1 is a potion and entry 3 a pet: the potion loses its ammo and exp, the pet keeps exp 5
  // and loses its socket.
  EXPECT_EQ(read->NonEquipItems()[1]->ammo, 0);
  EXPECT_EQ(read->NonEquipItems()[1]->exp, 0);
  EXPECT_EQ(read->NonEquipItems()[3]->exp, 5);
  EXPECT_EQ(read->NonEquipItems()[3]->sockets, std::vector<int32_t>{});
}

TEST_F(PlayerCharacterDataNetFormTest, ReceivedCharacterIsSanitized) {
  auto c = MakeFullCharacter(1);
  c->Summons()[0]->objectId = 77;
  c->Summons()[1]->objectId = 78;
  // Index 9 is out of range on purpose; it is read back as 1, the last index below 2.
  c->SetEquipWeaponSet(9);
  const auto read = Decode(Encode(*c));
  for (const auto& summon : read->Summons()) EXPECT_EQ(summon->objectId, 0u);
  EXPECT_EQ(read->EquipWeaponSet(), 1);  // below the default maxEquipWeaponSet of 2
  EXPECT_EQ(read->SelectableWeaponSets().Count(), 2u);
  EXPECT_EQ(c->Summons()[0]->objectId, 77u);  // the sender's records are untouched
}

// Each case pushes one count or length past what the form accepts, for example 256 where a byte
// count ends at 255, or 32768 where an int16 count ends at 32767.
TEST_F(PlayerCharacterDataNetFormTest, WriterRefusesListsOverTheirCountsAndWritesNothing) {
  struct Case {
    const char* name;
    std::function<void(PlayerCharacterData&)> grow;
  };
  const Case cases[] = {
      {"256 attributes",
       [](PlayerCharacterData& c) {
         for (int i = 0; i < 256; ++i) c.Attributes().Add(CharacterAttribute::Create(i, 1));
       }},
      {"256 equipped items",
       [](PlayerCharacterData& c) {
         for (int i = 0; i < 256; ++i) c.EquipItems().Add(std::make_shared<CharacterItem>());
       }},
      {"32768 skills",
       [](PlayerCharacterData& c) {
         // The vector holds 32768 pointers to a single skill record, so the oversized list stays
         // cheap to build.
         std::vector<CharacterSkillPtr> skills(32768, CharacterSkill::Create(1, 1));
         c.SetSkills(skills);
       }},
      {"256 weapon sets",
       [](PlayerCharacterData& c) {
         for (int i = 0; i < 256; ++i) c.SelectableWeaponSets().Add(std::make_shared<EquipWeapons>());
       }},
      {"a quest with 256 kill entries",
       [](PlayerCharacterData& c) {
         auto q = std::make_shared<CharacterQuest>();
         // This count and the socket count below sit inside a list element, so the refusal may
         // come after earlier fields were written. Those bytes must be taken back as well.
         for (int i = 0; i < 256; ++i) q->killedMonsters[i] = 1;
         c.Quests().Add(q);
       }},
      {"an inventory item with 256 sockets",
       [](PlayerCharacterData& c) {
         auto item = MakeItem("abcdefgh", plate, 1, 1);
         // The item is a plate because the form has to carry sockets for its kind; a pet's
         // sockets, for instance, are not written.
         item->sockets.assign(256, gem);
         c.NonEquipItems().Add(item);
       }},
      {"an over-long name", [](PlayerCharacterData& c) { c.characterName.assign(5000, 'n'); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = MakeFullCharacter(2);
    k.grow(*c);
    NetWriter w;
    w.WriteByte(0x42);  // what came before stays; nothing of the character is left behind
    EXPECT_THROW(PlayerCharacterDataNetForm::SerializeCharacterData(*c, w), std::length_error);
    EXPECT_EQ(Bytes(w), B{0x42});
  }
  // At the limits the form is written and read back.
  auto c = MakeFullCharacter(0);
  // The largest accepted sizes, 255 attributes and 32767 items, must pass, which fixes the limits
  // from the other side.
  std::vector<CharacterAttributePtr> attributes;
  for (int i = 0; i < 255; ++i) attributes.push_back(CharacterAttribute::Create(i, 1));
  c->SetAttributes(attributes);
  std::vector<CharacterItemPtr> items(32767, CharacterItem::Create(potion, 1, 1));
  c->SetNonEquipItems(items);
  const auto read = Decode(Encode(*c));
  EXPECT_EQ(read->Attributes().Count(), c->Attributes().Count());
  EXPECT_EQ(read->NonEquipItems().Count(), 32767u);
}

TEST_F(PlayerCharacterDataNetFormTest, EveryTruncationFailsAsADecodeError) {
  // Six items put one of each kind in the form, so the cuts also fall inside the different item
  // layouts.
  const B bytes = Encode(*MakeFullCharacter(6));
  // Tries each length from 0 up to one byte short of the whole form. The complete form is left out
  // because it must succeed.
  for (size_t n = 0; n < bytes.size(); ++n) {
    const B cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    NetReader r(cut);
    EXPECT_THROW(PlayerCharacterDataNetForm::DeserializeCharacterData(r), Engine::DecodeError) << n;
  }
}

TEST_F(PlayerCharacterDataNetFormTest, ReadingIntoARecordCopiesOnlyAWholeForm) {
  const auto source = MakeFullCharacter(3);
  const B bytes = Encode(*source);

  PlayerCharacterData target;
  target.characterName = "Before";
  NetReader r(bytes);
  IPlayerCharacterData& result = PlayerCharacterDataNetForm::DeserializeCharacterData(target, r);
  EXPECT_EQ(&result, &target);
  ExpectSameCharacter(*source, target);

  PlayerCharacterData untouched;
  untouched.characterName = "Before";
  // With just the last byte missing, nearly the whole form has been read when the failure comes.
  // The target may therefore be filled only after everything has been decoded.
  const B cut(bytes.begin(), bytes.end() - 1);
  NetReader rc(cut);
  EXPECT_THROW(PlayerCharacterDataNetForm::DeserializeCharacterData(untouched, rc), Engine::DecodeError);
  EXPECT_EQ(untouched.characterName, "Before");
  EXPECT_EQ(untouched.NonEquipItems().Count(), 0u);
}

}  // namespace
}  // namespace CharacterNetTesting
