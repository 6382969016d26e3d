#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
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

// A line read in place gives what the whole message reads as, channel id and empty texts
// included; a cut one, one with a byte after it or a text over the cap is refused as the whole
// read refuses it.
TEST(ChatRelayTablesRoute, ReadsALineAsTheWholeMessageReadsIt) {
  const std::vector<ChatMessage> lines = {
      {ChatChannel::Whisper, "see you at the harbour at noon", "Ann", "Cy", 0},
      {ChatChannel::Party, "regroup", "Ann", "", 41},
      {ChatChannel::Guild, "", "Bob", "", -3},
      {ChatChannel::Global, std::string(5000, 'x'), "", "", 0},
  };
  for (const ChatMessage& line : lines) {
    Engine::NetWriter w;
    line.Serialize(w);
    Engine::NetReader reader(w.Bytes());
    const ChatRelayTables::ChatRoute route = ChatRelayTables::ReadChatRoute(reader);
    EXPECT_EQ(route.sender, line.sender);
    EXPECT_EQ(route.receiver, line.receiver);
    EXPECT_EQ(route.Message(), line) << static_cast<int>(line.channel);
  }

  Engine::NetWriter whole;
  lines[1].Serialize(whole);
  const std::vector<uint8_t> bytes(whole.Bytes().begin(), whole.Bytes().end());
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
  std::vector<uint8_t> trailing = bytes;
  trailing.push_back(0);
  std::vector<uint8_t> overCap{static_cast<uint8_t>(ChatChannel::Whisper)};
  Engine::NetWriter count;
  count.WriteInt32(static_cast<int32_t>(Engine::NetReader::kDefaultMaxString + 1));
  overCap.insert(overCap.end(), count.Bytes().begin(), count.Bytes().end());
  for (const std::vector<uint8_t>& bad : {cut, trailing, overCap}) {
    Engine::NetReader read(bad);
    EXPECT_THROW(ReadWholeMessage<ChatMessage>(read), Engine::DecodeError);
    Engine::NetReader inPlace(bad);
    EXPECT_THROW(ChatRelayTables::ReadChatRoute(inPlace), Engine::DecodeError);
  }
}

}  // namespace
}  // namespace Varkendel::MMO
