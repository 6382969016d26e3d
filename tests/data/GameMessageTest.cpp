/*
 * Checks the message type table against two promises: no two entries share a number or a name, and
 * a sample of types keeps the numbers used on the wire. Walking the table catches clashes, while
 * the pinned sample catches a renumbering that uniqueness alone would miss.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/records/GameMessage.h"

namespace {

TEST(GameMessageTest, EveryCodeHasAValueOfItsOwnAndANameOfItsOwn) {
  std::set<int> values;
  std::set<std::string> names;
  for (const GameMessage::Named& n : GameMessage::kTypes) {
    EXPECT_TRUE(values.insert(static_cast<int>(n.type)).second) << n.name << " shares its value";
    EXPECT_TRUE(names.insert(std::string(n.name)).second) << n.name << " is listed twice";
  }
  // The notices 0 to 81 are all there, none left out.
  for (int v = 0; v <= 81; ++v) EXPECT_TRUE(values.count(v)) << v;
}

TEST(GameMessageTest, TheWireValuesTheClientsKnow) {
  using T = GameMessage::Type;
  const std::pair<T, int> codes[] = {
      {T::ServiceNotAvailable, 1},
      {T::NotFoundCharacter, 3},
      {T::CharacterIsInAnotherDeal, 23},
      {T::CharacterIsTooFar, 24},
      {T::NotJoinedParty, 36},
      {T::CharacterNotJoinedGuild, 51},
      {T::NoAmmo, 61},
      {T::SkillReachedMaxLevel, 81},
      {T::EnhanceSocketSuccess, 82},
  };
  for (const auto& [type, value] : codes) EXPECT_EQ(static_cast<int>(type), value) << GameMessage::NameOf(type);
  EXPECT_EQ(GameMessage::NameOf(T::NotJoinedGuild), "NotJoinedGuild");
  // 200 belongs to no listed type, so the lookup has to answer with an empty name.
  EXPECT_EQ(GameMessage::NameOf(static_cast<T>(200)), "");
}

}  // namespace
