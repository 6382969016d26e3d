/*
 * Sends server messages to a client and checks what the client then holds and which events it
 * raises, with a few requests going the other way. The fixture runs a host and a remote client on
 * one clock: a message is written in the host's world, the clock is stepped until it has arrived,
 * and the client's handlers write their events as text into one list. TakeEvents returns that list
 * and empties it, so each comparison covers what came since the last one. Registries and static
 * accessors depend on the current world, so the tests enter the host's or the client's scope
 * before using them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/skills/GuildSkill.h"
#include "definitions/world/BaseMapInfo.h"
#include "net/social/OnlineCharacterTimes.h"
#include "support/GameManagerWorlds.h"

namespace Varkendel {
namespace {

using MemberType = UpdateSocialMemberMessage::UpdateType;
using PartyType = UpdatePartyMessage::UpdateType;
using GuildType = UpdateGuildMessage::UpdateType;

// Puts id, leader and members, in their stored order, into one line, so a single comparison covers
// all three: "7 led by b: a b". A group without a leader gives "1 led by :", and a null pointer
// gives "none".
std::string Describe(const SocialGroupData* group) {
  if (!group) return "none";
  std::string text = std::to_string(group->id) + " led by " + group->leaderId + ":";
  for (const std::string& id : group->GetMemberIds()) text += " " + id;
  return text;
}

// A host and a remote client, each running the network game manager; the host's server sends to
// the remote client and the client's events are written down as they come.
class ClientHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(worlds.Start());
    // Taken after the start, because the host has no connection to the client before that.
    remote = worlds.ClientConnection();
    BaseGameNetworkManager& c = client();
    // Party and guild come as pointers, null once the group has ended, and are then written as
    // "none". Friends and search results come as references, so an empty list is their way of
    // saying that there is nobody.
    c.onClientUpdateParty.Add([this](PartyData* p) { events.push_back("party " + Describe(p)); });
    c.onClientUpdateGuild.Add([this](GuildData* g) { events.push_back("guild " + Describe(g)); });
    c.onClientUpdateFriends.Add([this](const SocialGroupData& g) { events.push_back("friends " + Describe(&g)); });
    c.onClientUpdateFoundCharacters.Add(
        [this](const SocialGroupData& g) { events.push_back("found " + Describe(&g)); });
    c.onClientReceiveGameMessage.Add(
        [this](const GameMessageRecord& m) { events.push_back("notice " + std::string(GameMessage::NameOf(m.type))); });
    c.onClientWarp.Add([this] { events.push_back("warp"); });
    c.onClientReceiveChat.Add(
        [this](const ChatMessage& m) { events.push_back("chat " + m.sender + ": " + m.message); });
    c.onNotifyRewardExp.Add([this](int32_t exp) { events.push_back("exp " + std::to_string(exp)); });
    c.onNotifyRewardGold.Add([this](int32_t gold) { events.push_back("gold " + std::to_string(gold)); });
    c.onNotifyRewardItem.Add([this](int32_t dataId, int16_t amount) {
      events.push_back("item " + std::to_string(dataId) + " x" + std::to_string(amount));
    });
  }
  TestSupport::TestGameNetworkManager& host() { return *worlds.host.manager; }
  TestSupport::TestGameNetworkManager& client() { return *worlds.client.manager; }

  // Writes the record with its own Serialize and waits until it has been handled. A default
  // argument cannot name a member, so kNoConnection stands for the remote client.
  template <class T>
  void Send(uint16_t id, const T& record, Engine::ConnectionId to = Engine::kNoConnection) {
    // The sending side has to be the current world while the message is written; the frames below
    // then run both sides.
    Engine::World::Scope scope(worlds.host.world);
    host().ServerSendMessage(to == Engine::kNoConnection ? remote : to, id, Engine::Delivery::ReliableOrdered,
                             [&](Engine::NetWriter& w) { record.Serialize(w); });
    worlds.clock.StepFrames(3);
  }
  // Sends the bytes as they are, without a record's Serialize, so lengths and counts can disagree
  // with the content.
  void SendBytes(uint16_t id, const std::vector<uint8_t>& payload) {
    Engine::World::Scope scope(worlds.host.world);
    host().ServerSendMessage(remote, id, Engine::Delivery::ReliableOrdered,
                             [&](Engine::NetWriter& w) { w.WriteBytes(payload.data(), payload.size()); });
    worlds.clock.StepFrames(3);
  }
  // The exchange hands the events over and leaves an empty list behind for the next check.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  GameNetworkState& clientState() { return client().State(); }

  TestSupport::GameManagerWorlds worlds;
  Engine::ConnectionId remote = Engine::kNoConnection;
  std::vector<std::string> events;
};

// Fields not passed here keep their defaults, shareItem among them.
UpdatePartyMessage Party(PartyType type, int32_t id, std::string characterId = "", bool exp = false) {
  UpdatePartyMessage m;
  m.type = type;
  m.id = id;
  m.characterId = std::move(characterId);
  m.shareExp = exp;
  return m;
}

// Serves party and guild alike: the message id it is sent with decides which of the two groups is
// meant.
UpdateSocialMemberMessage MemberOf(MemberType type, int32_t group, const std::string& id) {
  UpdateSocialMemberMessage m;
  m.type = type;
  m.id = group;
  m.isOnline = true;
  m.data = SocialCharacterData{id, "name " + id, 1, 2, 30, 40, 5, 6};
  return m;
}

TEST_F(ClientHandlers, PartyFollowsItsUpdatesAndEveryUpdateIsAnnounced) {
  // One message and the party expected after it. An id of 107 sends the party record, any other
  // the member record; the unused one stays at its defaults.
  struct Step {
    const char* name;
    uint16_t id;
    UpdatePartyMessage party;
    UpdateSocialMemberMessage member;
    std::string after;
  };
  // The rows run in order on one client. While it holds party 7, updates for 5, 8 or 9 must leave
  // it alone, so adding "x" to party 9 still gives "7 led by a: a b". The leader moves to "b"
  // before "a" is removed, so the party is not left with a leader who is gone.
  const Step steps[] = {
      {"create", 107, Party(PartyType::Create, 3, "a"), {}, "3 led by a: a"},
      {"a create replaces without a terminate", 107, Party(PartyType::Create, 7, "a", true), {}, "7 led by a: a"},
      {"another party's setting", 107, Party(PartyType::Setting, 5, "", false), {}, "7 led by a: a"},
      {"member added", 106, {}, MemberOf(MemberType::Add, 7, "b"), "7 led by a: a b"},
      {"another party's member", 106, {}, MemberOf(MemberType::Add, 9, "x"), "7 led by a: a b"},
      {"new leader", 107, Party(PartyType::ChangeLeader, 7, "b"), {}, "7 led by b: a b"},
      {"a non-member cannot lead", 107, Party(PartyType::ChangeLeader, 7, "x"), {}, "7 led by b: a b"},
      {"member removed", 106, {}, MemberOf(MemberType::Remove, 7, "a"), "7 led by b: b"},
      {"another party ends", 107, Party(PartyType::Terminate, 8), {}, "7 led by b: b"},
      {"terminated", 107, Party(PartyType::Terminate, 7), {}, "none"},
      {"a member update without a party", 106, {}, MemberOf(MemberType::Add, 7, "b"), "none"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    if (s.id == 107) Send(MsgTypes::UpdateParty, s.party);
    else Send(MsgTypes::UpdatePartyMember, s.member);
    EXPECT_EQ(Describe(clientState().clientParty.get()), s.after);
    // One event per message, with the state after it, also when the message did not apply: a
    // member update without a party gives "party none".
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"party " + s.after});
  }
  Send(MsgTypes::UpdateParty, Party(PartyType::Create, 2, "a", true));
  EXPECT_TRUE(clientState().clientParty->shareExp);
  // A setting update carries both flags and replaces both. Its shareExp is left false, so the true
  // set by the create is lost while shareItem turns on.
  UpdatePartyMessage setting = Party(PartyType::Setting, 2);
  setting.shareItem = true;
  Send(MsgTypes::UpdateParty, setting);
  EXPECT_FALSE(clientState().clientParty->shareExp);
  EXPECT_TRUE(clientState().clientParty->shareItem);
}

TEST_F(ClientHandlers, GuildFollowsItsUpdates) {
  GuildSkill skill;
  skill.SetName("GuildMembers");
  // The first entry is for level 1, so one level of this skill adds 4 members.
  skill.increaseMaxMember = {4, 0};
  {
    // Skills are registered per world, and it is the client that looks this one up. The registry
    // is given the address of the local skill, so the skill has to outlive the lookups below.
    Engine::World::Scope scope(worlds.client.world);
    GameInstance::GuildSkills().TryAdd(skill.DataId(), &skill);
  }
  // Starts each update for guild 6, the one created below; the test then fills in the fields its
  // type needs.
  auto guild = [](GuildType type) {
    UpdateGuildMessage m;
    m.type = type;
    m.id = 6;
    return m;
  };
  UpdateGuildMessage create = guild(GuildType::Create);
  create.guildName = "Gn";
  create.characterId = "a";
  Send(MsgTypes::UpdateGuild, create);
  GuildData* g = clientState().clientGuild.get();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->guildName(), "Gn");
  EXPECT_EQ(g->GetRoles().size(), 6u);  // the social settings' default roles
  // The member must be there before the role update further down, which names "b".
  Send(MsgTypes::UpdateGuildMember, MemberOf(MemberType::Add, 6, "b"));

  UpdateGuildMessage message = guild(GuildType::SetGuildMessage);
  message.guildMessage = "welcome";
  UpdateGuildMessage role = guild(GuildType::SetGuildRole);
  role.guildRole = 2;
  role.roleName = "Officer";
  role.canKick = true;
  // More than a role may share: the client ends up with 20, as checked below.
  role.shareExpPercentage = 90;
  UpdateGuildMessage memberRole = guild(GuildType::SetGuildMemberRole);
  memberRole.characterId = "b";
  memberRole.guildRole = 2;
  UpdateGuildMessage skillLevel = guild(GuildType::SetSkillLevel);
  skillLevel.dataId = skill.DataId();
  skillLevel.level = 1;
  UpdateGuildMessage level = guild(GuildType::LevelExpSkillPoint);
  level.level = 3;
  level.exp = 20;
  level.skillPoint = 2;
  UpdateGuildMessage gold = guild(GuildType::SetGold);
  gold.gold = 500;
  // Another guild's gold, sent after the 500. If the client did not compare ids, its gold would
  // end at 1.
  UpdateGuildMessage elsewhere = guild(GuildType::SetGold);
  elsewhere.id = 99;
  elsewhere.gold = 1;
  // Sent one at a time and in this order, so role 2 is defined before "b" is given it.
  for (const UpdateGuildMessage& m :
       {message, role, memberRole, skillLevel, level, gold, elsewhere, guild(GuildType::UpdateStorage)})
    Send(MsgTypes::UpdateGuild, m);
  Engine::World::Scope scope(worlds.client.world);  // its guild skills and social settings
  // Read again from the state instead of trusting the earlier pointer, as eight messages have been
  // handled in between.
  g = clientState().clientGuild.get();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->guildMessage, "welcome");
  EXPECT_EQ(g->GetRole(2).roleName, "Officer");
  EXPECT_EQ(g->GetRole(2).shareExpPercentage, 20);
  EXPECT_EQ(g->GetMemberRole("b"), 2);
  EXPECT_EQ(g->GetSkillLevel(skill.DataId()), 1);
  // Level 1 of the skill gives its first entry, 4. This needs both the level from the message and
  // the skill in the client's registry.
  EXPECT_EQ(g->IncreaseMaxMember(), 4);
  EXPECT_EQ(g->level, 3);
  EXPECT_EQ(g->exp, 20);
  EXPECT_EQ(g->skillPoint, 2);
  EXPECT_EQ(g->gold, 500);
  // One rebuild for all the updates so far, so the caches are not remade for each message.
  EXPECT_EQ(worlds.client.services->makeCachesCalls, 1);
  // The create, the added member and the eight updates of the loop make ten.
  EXPECT_EQ(TakeEvents().size(), 10u);  // every update is announced, also those that did not apply

  Send(MsgTypes::UpdateGuild, guild(GuildType::Terminate));
  // The guild object is gone with this message, so g must not be used from here on.
  EXPECT_EQ(clientState().clientGuild, nullptr);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"guild none"});
  // The end of the guild rebuilds the caches once more, as its skills no longer count.
  EXPECT_EQ(worlds.client.services->makeCachesCalls, 2);
}

TEST_F(ClientHandlers, ListsNoticesAndRewardsReachTheClient) {
  UpdateSocialMembersMessage found;
  // "y" stands before "x" on purpose for the check: the client has to keep the order it was sent
  // and not sort by id.
  found.members = {SocialCharacterData{"y", "Yan", 1, 1, 0, 0, 0, 0}, SocialCharacterData{"x", "Xu", 1, 1, 0, 0, 0, 0}};
  Send(MsgTypes::UpdateFoundCharacters, found);
  Send(MsgTypes::UpdateFriends, found);
  // An empty list replaces the friends received just before; it is not merged into them.
  Send(MsgTypes::UpdateFriends, UpdateSocialMembersMessage{});
  ChatMessage chat;
  chat.channel = ChatChannel::Global;
  chat.sender = "Ann";
  chat.message = "hi";
  Send(MsgTypes::Chat, chat);
  {
    Engine::World::Scope scope(worlds.host.world);
    host().SendServerGameMessage(remote, GameMessage::Type::CannotAccessStorage);
    host().ServerSendMessage(remote, MsgTypes::Warp, Engine::Delivery::ReliableOrdered, [](Engine::NetWriter&) {});
    host().SendNotifyRewardExp(remote, 30);
    host().SendNotifyRewardGold(remote, 0);  // nothing for 0
    host().SendNotifyRewardGold(remote, 12);
    host().SendNotifyRewardItem(remote, 21, 4);
    // A negative amount is dropped like the zero gold above, so just one item event is expected.
    host().SendNotifyRewardItem(remote, 21, -1);
  }
  Send(MsgTypes::NotifyOnlineCharacter, NotifyOnlineCharacterMessage{"c9"});
  // Nine events in the order of sending. The zero gold, the negative item amount and the online
  // notice leave no entry.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"found 1 led by : y x", "friends 1 led by : y x",
                                                    "friends 1 led by :", "chat Ann: hi", "notice CannotAccessStorage",
                                                    "warp", "exp 30", "gold 12", "item 21 x4"}));
  // The online times and the friend list are reached through static functions, which answer for
  // the current world.
  Engine::World::Scope scope(worlds.client.world);
  EXPECT_TRUE(BaseGameNetworkManager::IsCharacterOnline("c9"));
  // Compares addresses: the accessor returns the client's own list and not a copy, so callers see
  // later updates through it.
  EXPECT_EQ(&BaseGameNetworkManager::ClientFriends(), &clientState().clientFriends);
  EXPECT_EQ(clientState().clientFriends.CountMember(), 0);
}

TEST_F(ClientHandlers, MapInformationIsTakenByAClientAndIgnoredByAHost) {
  BaseMapInfo town;
  town.SetName("Town");
  BaseMapInfo harbour;
  harbour.SetName("Harbour");
  // Both worlds register the same two objects, so the current map can be compared by address on
  // either side.
  for (Engine::World* world : {&worlds.host.world, &worlds.client.world}) {
    Engine::World::Scope scope(*world);
    GameInstance::MapInfos().TryAdd("Town", &town);
    GameInstance::MapInfos().TryAdd("Harbour", &harbour);
  }
  {
    Engine::World::Scope scope(worlds.host.world);
    host().SetMapInfo("Nowhere");  // not a map: nothing changes, nothing is sent
    EXPECT_EQ(host().CurrentMapInfo(), nullptr);
    host().SetMapInfo("Town");  // sent to every connection, the host's own included
  }
  worlds.clock.StepFrames(3);
  EXPECT_EQ(client().CurrentMapInfo(), &town);
  // The host's own client connection gets a message naming another map. The host chose the map
  // itself and keeps Town.
  Send(MsgTypes::UpdateMapInfo, UpdateMapInfoMessage{"Harbour"}, host().ClientConnectionId());
  EXPECT_EQ(host().CurrentMapInfo(), &town);
  // The same message does change the map of the remote client, which shows that the one before was
  // ignored because of its receiver and not its content.
  Send(MsgTypes::UpdateMapInfo, UpdateMapInfoMessage{"Harbour"});
  EXPECT_EQ(client().CurrentMapInfo(), &harbour);
}

// Bad payloads have to be dropped as a whole. If a damaged terminate were applied, the party would
// read "none" in the check.
TEST_F(ClientHandlers, MalformedOrUnknownMessagesChangeNothing) {
  Send(MsgTypes::UpdateParty, Party(PartyType::Create, 3, "a"));
  // Drops the event of the create, so that the list is empty when the first case starts.
  TakeEvents();
  client().maxMalformedMessages = 100;  // so that the client stays to hear every case
  struct Case {
    const char* name;
    uint16_t id;
    std::vector<uint8_t> payload;
  };
  const Case cases[] = {
      {"a short terminate", MsgTypes::UpdateParty, {3, 3, 0, 0}},
      {"a terminate with a byte too many", MsgTypes::UpdateParty, {3, 3, 0, 0, 0, 9}},
      {"a member update with a count past the bytes", MsgTypes::UpdatePartyMember, {2, 3, 0, 0, 0, 0xFF, 0xFF, 0, 0}},
      {"a friend list with a negative count", MsgTypes::UpdateFriends, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"unused id 104", 104, {3, 3, 0, 0, 0}},
      {"unused id 105", 105, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SendBytes(c.id, c.payload);
    EXPECT_EQ(Describe(clientState().clientParty.get()), "3 led by a: a");
    // No event either. That is the difference from a well-formed update for another party, which
    // changes nothing but is announced.
    EXPECT_TRUE(TakeEvents().empty());
  }
  EXPECT_TRUE(client().IsClientConnected());
}

TEST_F(ClientHandlers, ServerHandlersAnswerPresenceAndPassRequestsOn) {
  {
    // Marks "on" as online in the host's world alone; the client has to learn of it by asking.
    Engine::World::Scope scope(worlds.host.world);
    BaseGameNetworkManager::NotifyOnlineCharacter("on");
  }
  {
    Engine::World::Scope scope(worlds.client.world);
    // The same message asks and answers: the client sends an id, and the server sends it back when
    // that character is online.
    for (const char* id : {"on", "off"})
      client().ClientSendMessage(MsgTypes::NotifyOnlineCharacter, Engine::Delivery::ReliableOrdered,
                                 [&](Engine::NetWriter& w) { NotifyOnlineCharacterMessage{id}.Serialize(w); });
    ChatMessage chat;
    chat.message = "hey";
    client().ClientSendMessage(MsgTypes::Chat, Engine::Delivery::ReliableOrdered,
                               [&](Engine::NetWriter& w) { chat.Serialize(w); });
  }
  // One frame more than for a plain send, as the question has to reach the host and the answer has
  // to come back.
  worlds.clock.StepFrames(4);
  Engine::World::Scope scope(worlds.client.world);
  EXPECT_TRUE(BaseGameNetworkManager::IsCharacterOnline("on"));
  // Looks at the recorded times themselves, so "off" must have no entry at all, not just one that
  // has run out.
  EXPECT_FALSE(OnlineCharacterTimes::Of(worlds.client.world).Times().count("off"));
  // The chat was passed on to the manager's own handling; the two presence questions were answered
  // without appearing here.
  EXPECT_EQ(host().calls, (std::vector<std::string>{"Chat 16"}));

  // A cash-shop answer goes back to the waiting request.
  std::vector<std::string> answers;
  // The returned id ties the answer to this request. The callback may be given no reader, in which
  // case the answer keeps its default values.
  uint32_t ackId = client().ClientSendRequest(
      MsgTypes::CashShopInfo, [](Engine::NetWriter&) {},
      [&](Engine::AckResponseCode code, Engine::NetReader* reader) {
        ResponseCashShopInfoMessage answer;
        if (reader) answer.DeserializeData(*reader);
        answers.push_back(std::to_string(static_cast<int>(code)) + " cash " + std::to_string(answer.cash));
      });
  worlds.clock.StepFrames(3);
  EXPECT_EQ(host().calls.back(), "CashShopInfo 5");
  {
    // The client's scope is still open around this block, so the host's is entered for the
    // response and left again right after it.
    Engine::World::Scope hostScope(worlds.host.world);
    ResponseCashShopInfoMessage answer;
    answer.cash = 70;
    // Uses the id of the waiting request; that is how the client finds the callback to run.
    host().ServerSendResponse(remote, MsgTypes::CashShopInfo, ackId, Engine::AckResponseCode::Success,
                              [&](Engine::NetWriter& w) { answer.SerializeData(w); });
  }
  worlds.clock.StepFrames(3);
  // One entry, so the callback ran once, with the success code as its number and the cash from the
  // response.
  EXPECT_EQ(answers, std::vector<std::string>{"1 cash 70"});
}

TEST_F(ClientHandlers, LocalNoticesAndTheDisconnectDialog) {
  // A manager in a world of its own, without server or connection, so the notice below can have
  // come from no message.
  Engine::World world;
  Engine::World::Scope scope(world);
  auto* alone = Engine::GameObject::Create(world, "Alone")->AddComponent<TestSupport::TestGameNetworkManager>();
  std::vector<std::string> seen;
  alone->onClientReceiveGameMessage.Add(
      [&](const GameMessageRecord& m) { seen.emplace_back(GameMessage::NameOf(m.type)); });
  // Raises the notice event directly, the same event that a notice from the server raises.
  alone->ClientReceiveGameMessage(GameMessage::Type::NotEnoughMp);
  EXPECT_EQ(seen, std::vector<std::string>{"NotEnoughMp"});

  {
    Engine::World::Scope hostScope(worlds.host.world);
    host().Disconnect(remote);
  }
  worlds.clock.StepFrames(3);
  // A connection closed by the server shows one dialog, not one per part of the shutdown.
  ASSERT_EQ(worlds.client.services->dialogs.size(), 1u);
  // The dialog has to carry a reason; which one is left open here.
  EXPECT_NE(worlds.client.services->dialogs[0].reason, Engine::DisconnectReason::None);
  // The client side of a process without a server cleans up when it stops.
  EXPECT_FALSE(client().IsClient());
  EXPECT_EQ(clientState().clientParty, nullptr);
}

}  // namespace
}  // namespace Varkendel
