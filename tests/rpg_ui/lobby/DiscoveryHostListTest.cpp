// The LAN host list takes answers from anyone on the network: junk, empty ids, floods and hosts
// that went away must not reach the player's list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/lobby/DiscoveryHostList.h"
#include "support/CapturedLog.h"

namespace {

using Varkendel::DiscoveryHostList;
using Received = DiscoveryHostList::Received;

std::string Answer(const std::string& id, const std::string& name, int level) {
  return R"({"id":")" + id + R"(","characterName":")" + name + R"(","level":)" + std::to_string(level) + "}";
}

std::vector<std::string> Ids(const DiscoveryHostList& list) {
  std::vector<std::string> ids;
  for (const auto& host : list.Hosts()) ids.push_back(host.data.id);
  return ids;
}

TEST(DiscoveryHostListTest, AnswersThatAreNoUsableHostRecordAreIgnoredWithALogLine) {
  const std::string longId(33, 'x');
  const char* junk[] = {
      "",
      "not json",
      "[1,2,3]",
      R"({"id":"a","characterName":"A"})",                // no level
      R"({"id":"a","characterName":"A","level":70000})",  // beyond 16 bits
      R"({"id":7,"characterName":"A","level":1})",        // id of the wrong kind
      R"({"id":"","characterName":"A","level":1})",       // empty id
  };
  DiscoveryHostList list;
  for (const char* text : junk) {
    TestSupport::CapturedLog log;
    EXPECT_EQ(list.Receive("10.0.0.5", 7771, text, 1), Received::Ignored) << text;
    EXPECT_TRUE(log.Has("10.0.0.5")) << text;
  }
  EXPECT_EQ(list.Receive("10.0.0.5", 7771, Answer(longId, "A", 1), 1), Received::Ignored);
  EXPECT_TRUE(list.Hosts().empty());
  // The same host then answering properly is taken.
  EXPECT_EQ(list.Receive("10.0.0.5", 7771, Answer("host-a", "A", 1), 1), Received::Added);
}

TEST(DiscoveryHostListTest, OneEntryPerIdWithTheLatestRecordAndEndPointInFirstAnswerOrder) {
  DiscoveryHostList list;
  EXPECT_EQ(list.Receive("10.0.0.1", 1000, Answer("b", "Bea", 3), 1), Received::Added);
  EXPECT_EQ(list.Receive("10.0.0.2", 1001, Answer("a", "Al", 1), 2), Received::Added);
  EXPECT_EQ(list.Receive("10.0.0.9", 1009, Answer("b", "Bea the Bold", 4), 3), Received::Refreshed);
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"b", "a"}));
  const auto* b = list.Find("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->data.characterName, "Bea the Bold");
  EXPECT_EQ(b->data.level, 4);
  EXPECT_EQ(b->address, "10.0.0.9");
  EXPECT_EQ(b->port, 1009);
}

TEST(DiscoveryHostListTest, NamesAreCutToTheCapWithoutSplittingACharacter) {
  DiscoveryHostList list;
  list.maxTextLength = 5;
  list.Receive("10.0.0.1", 1, Answer("a", "Abcdefghij", 1), 1);
  list.Receive("10.0.0.1", 1, Answer("b", "Abcd\xF0\x9F\x9A\x97", 1), 1);  // the car is two units, the 5th and 6th
  EXPECT_EQ(list.Find("a")->data.characterName, "Abcde");
  EXPECT_EQ(list.Find("b")->data.characterName, "Abcd");
  EXPECT_EQ(list.Receive("10.0.0.1", 1, Answer("abcdef", "X", 1), 1), Received::Ignored);  // an id is never cut
}

TEST(DiscoveryHostListTest, AFloodOfHostsStopsAtTheCapWhileKnownHostsStillRefresh) {
  DiscoveryHostList list;
  list.maxHosts = 4;
  TestSupport::CapturedLog log;
  for (int i = 0; i < 200; ++i) list.Receive("10.0.0.1", 1, Answer("h" + std::to_string(i), "H", 1), 1);
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"h0", "h1", "h2", "h3"}));
  EXPECT_EQ(log.Count("The host list is full: further hosts are ignored until one leaves"), 1);
  EXPECT_EQ(list.Receive("10.0.0.1", 1, Answer("h2", "Renamed", 9), 2), Received::Refreshed);
  EXPECT_EQ(list.Find("h2")->data.level, 9);
}

TEST(DiscoveryHostListTest, HostsSilentLongerThanTheLapseWhileListeningLeaveAndMakeRoom) {
  DiscoveryHostList list;
  list.maxHosts = 2;
  list.hostLapseSeconds = 10;
  list.Receive("10.0.0.1", 1, Answer("old", "O", 1), 0);
  list.Receive("10.0.0.2", 1, Answer("new", "N", 1), 8);
  EXPECT_FALSE(list.RemoveLapsed(10, 0));  // exactly at the lapse: still there
  EXPECT_TRUE(list.RemoveLapsed(10.5, 0));
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"new"}));
  // Time spent not listening is no silence: a search started again at 100 keeps the host until
  // it has been silent for the lapse since then.
  EXPECT_FALSE(list.RemoveLapsed(105, 100));
  EXPECT_TRUE(list.RemoveLapsed(110.5, 100));
  EXPECT_TRUE(list.Hosts().empty());
  // Room was made: a new host is taken again.
  list.Receive("10.0.0.1", 1, Answer("a", "A", 1), 111);
  list.Receive("10.0.0.1", 1, Answer("b", "B", 1), 111);
  EXPECT_EQ(list.Receive("10.0.0.1", 1, Answer("c", "C", 1), 111), Received::Ignored);
  list.RemoveLapsed(200, 100);
  EXPECT_EQ(list.Receive("10.0.0.1", 1, Answer("c", "C", 1), 200), Received::Added);
}

}  // namespace
