/*
 * Checks that PlayerCharacterDataExtension::MoveTo leaves a target equal to what CloneTo would
 * have made of the same source, but by handing over the element records and emptying the source's
 * lists. Both tests read a full character, clone it into an expected record, then move it into a
 * target that already holds other elements. One target is a plain record, the other a subclass
 * that counts its gold writes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "definitions/character/CharacterCacheMarks.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "records/character/net/CharacterNetTestSupport.h"

namespace CharacterNetTesting {
namespace {

// A record type of its own: its writes are its own, so a move must go through them.
class GoldCountingCharacter : public PlayerCharacterData {
 public:
  int goldWrites = 0;
  void SetGold(int32_t value) override {
    ++goldWrites;
    PlayerCharacterData::SetGold(value);
  }
};

class PlayerCharacterMoveToTest : public CharacterNetTest {
 protected:
  // A full character; each of its fields differs from a fresh record's.
  std::unique_ptr<PlayerCharacterData> Read() const {
    std::unique_ptr<PlayerCharacterData> read = MakeFullCharacter(5, 3, 2, 3);
    read->respawnMapName = "Town";
    return read;
  }
  // A record holding another character's elements.
  static void HoldOther(PlayerCharacterData& target) {
    target.NonEquipItems().Add(MakeItem("oldItem1", potion, 1, 1));
    target.Hotkeys().Add(std::make_shared<CharacterHotkey>());
    target.SelectableWeaponSets().Add(std::make_shared<EquipWeapons>());
  }
  CharacterCacheMarks& Marks() { return world.Service<CharacterCacheMarks>(); }
};

TEST_F(PlayerCharacterMoveToTest, APlainRecordEndsAsCloneToLeavesIt) {
  std::unique_ptr<PlayerCharacterData> read = Read();
  PlayerCharacterData expected;
  // The clone has to come first: MoveTo empties the lists of read, so no complete source would be
  // left to compare with.
  PlayerCharacterDataExtension::CloneTo(*read, expected);

  PlayerCharacterData target;
  HoldOther(target);
  const IList<CharacterItemPtr>* inventory = &target.NonEquipItems();
  // Held before the move, because read's list is empty afterwards; this pointer lets the test
  // recognise the same element object in target.
  const CharacterItemPtr firstItem = read->NonEquipItems()[0];
  // Takes any mark that filling the target left behind, so the mark found after MoveTo comes from
  // the move itself.
  Marks().TakeMark(target);

  IPlayerCharacterData& result = PlayerCharacterDataExtension::MoveTo(*read, target);
  EXPECT_EQ(&result, &target);
  ExpectSameCharacter(target, expected);
  EXPECT_EQ(&target.NonEquipItems(), inventory) << "the record keeps its list objects";
  EXPECT_EQ(target.NonEquipItems()[0], firstItem) << "the element records are taken over, not copied";
  EXPECT_TRUE(Marks().TakeMark(target));
  EXPECT_EQ(read->NonEquipItems().Count(), 0u);
  EXPECT_EQ(read->Quests().Count(), 0u);

  // The lists still report to the record they belong to.
  target.NonEquipItems().RemoveAt(0);
  EXPECT_TRUE(Marks().TakeMark(target));
}

TEST_F(PlayerCharacterMoveToTest, ARecordTypeOfItsOwnIsWrittenThroughItsWrites) {
  std::unique_ptr<PlayerCharacterData> read = Read();
  PlayerCharacterData expected;
  PlayerCharacterDataExtension::CloneTo(*read, expected);

  GoldCountingCharacter target;
  HoldOther(target);
  PlayerCharacterDataExtension::MoveTo(*read, target);
  ExpectSameCharacter(target, expected);
  // Zero here would mean that the gold was stored without going through the override, two that it
  // was written twice.
  EXPECT_EQ(target.goldWrites, 1);
}

}  // namespace
}  // namespace CharacterNetTesting
