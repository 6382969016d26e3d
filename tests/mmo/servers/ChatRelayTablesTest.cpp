#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mmo/servers/ChatRelayTables.h"
#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {
namespace {

using Type = UpdateUserCharacterMessage::UpdateType;
using Ids = std::vector<Engine::ConnectionId>;

UserCharacterData User(const std::string& id, const std::string& name, int16_t level = 1) {
  UserCharacterData u;
  u.id = id;
  u.userId = "user-" + id;
  u.characterName = name;
  u.level = level;
  return u;
}

// Map servers 1 and 2 with Ann and Bob on 1 and Cy on 2.
class ChatRelayTablesTest : public ::testing::Test {
 protected:
  ChatRelayTables tables;
  std::vector<UpdateUserCharacterMessage> adds;

  void SetUp() override {
    ASSERT_TRUE(tables.AddMapServer(1, adds));
    ASSERT_TRUE(tables.AddMapServer(2, adds));
    ASSERT_TRUE(tables.ApplyPresence(1, {Type::Add, User("a", "Ann")}).relay);
    ASSERT_TRUE(tables.ApplyPresence(1, {Type::Add, User("b", "Bob")}).relay);
    ASSERT_TRUE(tables.ApplyPresence(2, {Type::Add, User("c", "Cy")}).relay);
  }
};

TEST_F(ChatRelayTablesTest, ChatGoesByChannel) {
  struct Case {
    ChatChannel channel;
    std::string sender, receiver;
    Ids to;
  };
  const std::vector<Case> cases = {
      {ChatChannel::Global, "Ann", "", {1, 2}},
      {ChatChannel::Party, "Ann", "", {1, 2}},
      {ChatChannel::Guild, "Cy", "", {1, 2}},
      {ChatChannel::Whisper, "Ann", "Bob", {1}},  // same server: one copy
      {ChatChannel::Whisper, "Ann", "Cy", {1, 2}},
      {ChatChannel::Whisper, "Ghost", "Cy", {2}},  // an unknown sender still reaches the receiver
      {ChatChannel::Whisper, "Ann", "Nobody", {1}},
      {ChatChannel::Whisper, "", "", {}},
      {ChatChannel::Local, "Ann", "Cy", {}},
      {ChatChannel::System, "Ann", "Cy", {}},
  };
  for (const Case& c : cases) {
    const ChatMessage line{c.channel, "hello", c.sender, c.receiver, 7};
    EXPECT_EQ(tables.ChatTargets(line), c.to) << static_cast<int>(c.channel) << " " << c.sender << "->" << c.receiver;
  }
}

TEST_F(ChatRelayTablesTest, ALateMapServerIsWelcomedWithOneAddPerKnownUser) {
  ASSERT_TRUE(tables.AddMapServer(3, adds));
  ASSERT_EQ(adds.size(), 3u);
  for (const auto& add : adds) EXPECT_EQ(add.type, Type::Add);
  EXPECT_EQ(adds[0].data, User("a", "Ann"));
  EXPECT_FALSE(tables.AddMapServer(3, adds));  // a second connect of the same id changes nothing
}

TEST_F(ChatRelayTablesTest, PresenceThatContradictsTheTablesChangesNothing) {
  // A known id added again, even from another server: nothing, not even its name.
  EXPECT_FALSE(tables.ApplyPresence(2, {Type::Add, User("a", "Impostor")}).relay);
  EXPECT_EQ(tables.MapUsersById().at("a").characterName, "Ann");
  EXPECT_EQ(tables.ConnectionIdsByCharacterId().at("a"), 1);
  EXPECT_FALSE(tables.ConnectionIdsByCharacterName().count("Impostor"));
  EXPECT_FALSE(tables.ApplyPresence(1, {Type::Online, User("zz", "Zed")}).relay);
  EXPECT_FALSE(tables.ApplyPresence(1, {Type::Remove, User("zz", "Zed")}).relay);
  EXPECT_EQ(tables.MapUsersById().size(), 3u);
}

TEST_F(ChatRelayTablesTest, PresenceUpdatesTheTablesAndSaysWhatItRelays) {
  const auto online = tables.ApplyPresence(1, {Type::Online, User("a", "Ann", 9)});
  ASSERT_TRUE(online.relay);
  EXPECT_EQ(online.logLine, "Update map user: user-a by 1");
  EXPECT_EQ(tables.MapUsersById().at("a").level, 9);
  // A Remove relays the stored data, not what the sender put beside the ids.
  UserCharacterData bare;
  bare.id = "a";
  bare.userId = "user-a";
  const auto removed = tables.ApplyPresence(1, {Type::Remove, bare});
  ASSERT_TRUE(removed.relay);
  EXPECT_EQ(removed.relay->data.characterName, "Ann");
  EXPECT_EQ(removed.logLine, "Remove map user: user-a by 1");
  EXPECT_FALSE(tables.ConnectionIdsByCharacterName().count("Ann"));
  EXPECT_FALSE(tables.ConnectionIdsByCharacterId().count("a"));
}

TEST_F(ChatRelayTablesTest, ADepartedMapServerTakesItsUsersAndOnlyThose) {
  const auto removed = tables.RemoveMapServer(1);
  ASSERT_EQ(removed.size(), 2u);
  for (const auto& r : removed) EXPECT_EQ(r.type, Type::Remove);
  EXPECT_EQ(tables.MapUsersById().size(), 1u);
  EXPECT_EQ(tables.ConnectionIdsByCharacterName().size(), 1u);
  EXPECT_EQ(tables.OthersThan(2), Ids{});
  EXPECT_TRUE(tables.RemoveMapServer(1).empty());  // gone already
  ASSERT_TRUE(tables.AddMapServer(3, adds));
  ASSERT_EQ(adds.size(), 1u);  // the later server hears of Cy only
  EXPECT_EQ(adds[0].data.characterName, "Cy");
}

}  // namespace
}  // namespace Varkendel::MMO
