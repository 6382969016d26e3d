/*
 * Checks a host's discovery answer as JSON text in both directions. ToJson writes the members in a
 * fixed order with quotes escaped, and FromJson restores them and passes over a member it does not
 * know. Text that breaks off, lacks a member or has one of the wrong type gives no result at all.
 */
#include "net/lan/DiscoveryData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::DiscoveryData;

TEST(DiscoveryData, WritesTheThreeMembersInOrderWithoutWhiteSpaceAndReadsThemBack) {
  const DiscoveryData answer{"c1", "Ann \"the\" Bold", 12};
  EXPECT_EQ(answer.ToJson(), R"({"id":"c1","characterName":"Ann \"the\" Bold","level":12})");
  EXPECT_EQ(DiscoveryData::FromJson(answer.ToJson()), answer);
  // A host of a later version may say more; the three members are what a host list shows.
  EXPECT_EQ(DiscoveryData::FromJson(R"({"id":"c1","characterName":"Ann","level":-3,"map":"Meadow"})"),
            (DiscoveryData{"c1", "Ann", -3}));
}

// Levels of 40000 and -40000 lie outside the signed 16-bit range of -32768 to 32767, while the -3
// above is read.
TEST(DiscoveryData, RefusesAnswersThatAreNotSuchAnObject) {
  const std::string refused[] = {
      "",
      "elsewhere",
      R"(["c1","Ann",3])",
      R"({"id":"c1","characterName":"Ann"})",
      R"({"id":1,"characterName":"Ann","level":3})",
      R"({"id":"c1","characterName":null,"level":3})",
      R"({"id":"c1","characterName":"Ann","level":"3"})",
      R"({"id":"c1","characterName":"Ann","level":1.5})",
      R"({"id":"c1","characterName":"Ann","level":40000})",
      R"({"id":"c1","characterName":"Ann","level":-40000})",
      R"({"id":"c1","characterName":"Ann","level":18446744073709551615})",
      R"({"id":"c1","characterName":"Ann","level":3)",
  };
  for (const std::string& text : refused) EXPECT_FALSE(DiscoveryData::FromJson(text)) << text;
}

}  // namespace
