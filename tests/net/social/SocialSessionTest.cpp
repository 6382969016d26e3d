// A LAN host with three clients forming a party and a guild, chatting on every channel and
// seeing each other's presence; chat refusals and routing; the presence window and throttle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/ChatLineGate.h"
#include "net/social/OnlineCharacterTimes.h"
#include "net/social/senders/GameNetworkTransportExtensions.h"
#include "support/SocialSessionWorlds.h"

namespace {

using TestSupport::SocialSessionWorlds;
using Varkendel::ChatChannel;
using Varkendel::ChatMessage;
using Varkendel::UpdateGuildMessage;
using Varkendel::UpdatePartyMessage;
using Varkendel::UpdateSocialMemberMessage;
// Plays scenes between a host and its clients and compares what each player received with an exact
// list. A scene acts inside an Engine::World::Scope, which picks the world the call belongs to,
// then calls worlds.Settle() so that the messages arrive before anything is read. Results come
// from two sides: the server's own characters through Live(), and the chat lines and updates
// recorded per player. Those records pile up until worlds.ClearReceived(), so a scene clears them
// first when its expectation should cover just its own traffic.
constexpr int kHero = SocialSessionWorlds::kHero, kAnn = SocialSessionWorlds::kAnn, kBob = SocialSessionWorlds::kBob,
              kCat = SocialSessionWorlds::kCat;

class SocialSessionTest : public ::testing::Test {
 protected:
  SocialSessionWorlds worlds;
  // Refers into worlds, so it has to stay declared after it: members are initialised in
  // declaration order.
  TestSupport::SessionPeer& host = worlds.host;

  // A fatal failure here makes gtest skip the test body, so no test runs on worlds that did not
  // start.
  void SetUp() override { ASSERT_TRUE(worlds.Start()); }

  Varkendel::BaseGameNetworkManager& Server() { return *host.manager; }
  // The server's character, the one handed to Server() calls. What a client believes is read
  // through ClientOf() instead.
  TestSupport::TestSessionCharacter& Live(int player) { return worlds.Character(player); }
  TestSupport::SessionNetworkManager& ClientOf(int player) { return worlds.players[player].Manager(); }

  // Hero leads party 1 with the others as members, and guild 1 likewise.
  void FormPartyAndGuild() {
    Engine::World::Scope scope(host.world);
    Server().CreateParty(Live(kHero), true, false);
    // The gold must be there before CreateGuild, which takes it as the price. The first test finds
    // 0 left, so 1000 is exactly the cost.
    Live(kHero).record.SetGold(1000);
    Server().CreateGuild(Live(kHero), "Wayfarers");
    // The order of this list matters: the first test expects the party's member ids in it, after
    // the leader's.
    for (int player : {kAnn, kBob, kCat}) {
      Server().AddPartyMember(&Live(kHero), &Live(player));
      Server().AddGuildMember(&Live(kHero), &Live(player));
    }
    worlds.Settle();
  }
  // The sender is just what the client claims; tests pass a wrong name on purpose to see the
  // server put in the real one. Channel id 0 means the ordinary way through EnterChat, any other
  // value is sent as given.
  void Chat(int player, ChatChannel channel, const std::string& text, const std::string& sender,
            const std::string& receiver = "", int32_t channelId = 0) {
    auto& peer = *worlds.players[player].peer;
    Engine::World::Scope scope(peer.world);
    if (channelId == 0) {
      peer.manager->EnterChat(channel, text, sender, receiver);
    } else {
      // A client that writes its own channel id.
      const ChatMessage line{channel, text, sender, receiver, channelId};
      // Goes past EnterChat and writes the message directly, so the id reaches the server just as
      // the test chose it.
      peer.manager->ClientSendMessage(Varkendel::MsgTypes::Chat, Engine::Delivery::ReliableOrdered,
                                      [&](Engine::NetWriter& writer) { line.Serialize(writer); });
    }
    worlds.Settle();
  }
  // Who received which text, "<player> <sender>: <text>", in player order.
  std::vector<std::string> Heard() const {
    // Lines are grouped by receiving player and, within a player, kept in the order recorded. "Ann
    // Bob: all" means that Ann received "all" from Bob.
    std::vector<std::string> out;
    for (const auto& player : worlds.players)
      for (const ChatMessage& line : player.chat) out.push_back(player.name + " " + line.sender + ": " + line.message);
    return out;
  }
  // With y and z at 0, the distance between two players is simply the difference of their x.
  void Place(int player, float x) { Live(player).GetTransform().SetPosition({x, 0, 0}); }
};

// The scenes build on each other: the groups formed first carry the chat and presence scenes, and
// are ended in the last one.
TEST_F(SocialSessionTest, APartyAndAGuildFormChatOnEveryChannelSeePresenceAndEndWithTheirLeader) {
  FormPartyAndGuild();
  for (int player : {kHero, kAnn, kBob, kCat}) {
    SCOPED_TRACE(worlds.players[player].name);
    Varkendel::PartyData* party = ClientOf(player).State().clientParty.get();
    Varkendel::GuildData* guild = ClientOf(player).State().clientGuild.get();
    ASSERT_NE(party, nullptr);
    ASSERT_NE(guild, nullptr);
    // The client's copy is checked here, the server's records a few lines below, so both sides
    // must agree.
    EXPECT_EQ(party->GetMemberIds(), (std::vector<std::string>{"hero-1", "Ann-1", "Bob-1", "Cat-1"}));
    EXPECT_EQ(guild->CountMember(), 4);
    EXPECT_EQ(guild->guildName(), "Wayfarers");
    EXPECT_EQ(Live(player).record.PartyId(), 1);
    EXPECT_EQ(Live(player).record.GuildId(), 1);
    EXPECT_EQ(Live(player).guildName, "Wayfarers");
  }
  EXPECT_EQ(Live(kHero).record.Gold(), 0) << "founding the guild costs its gold";
  EXPECT_EQ(Live(kHero).record.GuildRole(), 0);
  // The leader holds role 0 and a new member role 5. Role 0 is also what remains after the guild
  // ends, so the final role check shows a change for Ann but not for Hero.
  EXPECT_EQ(Live(kAnn).record.GuildRole(), 5);

  // Every channel; the clients write someone else's name as sender.
  Live(kHero).userLevel = 1;
  // Measured from Ann at 4, Hero is 4 away, Bob 11 and Cat 36, so her first local line reaches
  // Hero and herself but neither of the others.
  Place(kHero, 0);
  Place(kAnn, 4);
  Place(kBob, -7);
  Place(kCat, 40);
  worlds.ClearReceived();
  Chat(kAnn, ChatChannel::Local, "hello", "Hero");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Hero Ann: hello", "Ann Ann: hello"}));
  worlds.ClearReceived();
  Place(kBob, -6);  // 10 units from Ann: the reach itself
  Chat(kAnn, ChatChannel::Local, "near", "Ann");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Hero Ann: near", "Ann Ann: near", "Bob Ann: near"}));
  worlds.ClearReceived();
  Chat(kBob, ChatChannel::Global, "all", "Cat");
  Chat(kAnn, ChatChannel::Whisper, "psst", "Bob", "Cat");
  Chat(kCat, ChatChannel::Party, "team", "Cat");
  Chat(kBob, ChatChannel::Guild, "guild", "Bob");
  Chat(kHero, ChatChannel::System, "notice", "Hero");
  // Five lines to four players would be 20; the whisper skips Hero and Bob, which leaves 18. Each
  // player's share follows the order of the Chat calls above.
  const std::vector<std::string> expected = {
      "Hero Bob: all", "Hero Cat: team", "Hero Bob: guild",  "Hero Hero: notice", "Ann Bob: all",
      "Ann Ann: psst", "Ann Cat: team",  "Ann Bob: guild",   "Ann Hero: notice",  "Bob Bob: all",
      "Bob Cat: team", "Bob Bob: guild", "Bob Hero: notice", "Cat Bob: all",      "Cat Ann: psst",
      "Cat Cat: team", "Cat Bob: guild", "Cat Hero: notice"};
  EXPECT_EQ(Heard(), expected);
  // Cat's third line is "team", after "all" and "psst", and it carries the party's id.
  EXPECT_EQ(worlds.players[kCat].chat[2].channelId, 1);

  // Presence: a second of real time refreshes every member of both groups for every member.
  worlds.ClearReceived();
  // Restarts the refresh interval at the present moment, so that the 1.2 s step brings one
  // refresh. A second one would double the count expected below.
  Server().lastUpdateOnlineCharacterTime = static_cast<float>(Varkendel::OnlineCharacterTimes::Of(host.world).Now());
  worlds.clock.StepSeconds(1.2f);
  worlds.Settle();
  for (int player : {kHero, kAnn, kBob, kCat}) {
    const auto& updates = ClientOf(player).memberUpdates;
    // Four party members and four guild members make 8. The checks on the first and last entry
    // expect the party's updates ahead of the guild's.
    ASSERT_EQ(updates.size(), 8u) << worlds.players[player].name;
    for (const auto& [id, update] : updates) {
      EXPECT_EQ(update.type, UpdateSocialMemberMessage::UpdateType::Update);
      EXPECT_TRUE(update.isOnline);
    }
    EXPECT_EQ(updates[0].first, Varkendel::MsgTypes::UpdatePartyMember);
    EXPECT_EQ(updates[1].second.data.currentHp, 10);
    EXPECT_EQ(updates[7].first, Varkendel::MsgTypes::UpdateGuildMember);
  }
  {
    Engine::World::Scope scope(worlds.players[kAnn].peer->world);
    // The static call names no asker; the scope around it makes Ann's client the one asking. The
    // answer can be read only after Settle().
    Varkendel::BaseGameNetworkManager::RequestOnlineCharacter("Bob-1");
    Varkendel::BaseGameNetworkManager::RequestOnlineCharacter("nobody-1");
  }
  worlds.Settle();
  {
    Engine::World::Scope scope(worlds.players[kAnn].peer->world);
    EXPECT_TRUE(Varkendel::BaseGameNetworkManager::IsCharacterOnline("Bob-1"));
    EXPECT_FALSE(Varkendel::BaseGameNetworkManager::IsCharacterOnline("nobody-1"));
  }

  // The leaders leave: every member hears the end and ends in no group.
  worlds.ClearReceived();
  {
    Engine::World::Scope scope(host.world);
    Server().LeaveParty(Live(kHero));
    Server().LeaveGuild(Live(kHero));
  }
  worlds.Settle();
  Varkendel::PartyData* party = nullptr;
  Varkendel::GuildData* guild = nullptr;
  EXPECT_FALSE(Server().TryGetParty(1, party));
  EXPECT_FALSE(Server().TryGetGuild(1, guild));
  for (int player : {kHero, kAnn, kBob, kCat}) {
    SCOPED_TRACE(worlds.players[player].name);
    // Exactly one update per group: the end is told once, with no separate notices for departing
    // members.
    ASSERT_EQ(ClientOf(player).partyUpdates.size(), 1u);
    EXPECT_EQ(ClientOf(player).partyUpdates[0].type, UpdatePartyMessage::UpdateType::Terminate);
    ASSERT_EQ(ClientOf(player).guildUpdates.size(), 1u);
    EXPECT_EQ(ClientOf(player).guildUpdates[0].type, UpdateGuildMessage::UpdateType::Terminate);
    EXPECT_EQ(ClientOf(player).State().clientParty, nullptr);
    EXPECT_EQ(ClientOf(player).State().clientGuild, nullptr);
    EXPECT_EQ(Live(player).record.PartyId(), 0);
    EXPECT_EQ(Live(player).record.GuildId(), 0);
    EXPECT_EQ(Live(player).record.GuildRole(), 0);
    EXPECT_EQ(Live(player).guildName, "");
  }
}

TEST_F(SocialSessionTest, ChatRefusalsAndRoutingUseOnlyWhatTheServerKnows) {
  {
    Engine::World::Scope scope(host.world);
    Server().CreateParty(Live(kHero), false, false);
    Server().AddPartyMember(&Live(kHero), &Live(kAnn));
  }
  // Players stand 100 apart, far beyond the reach of 10, so a local line can be heard by its
  // sender alone.
  Place(kHero, 0);
  Place(kAnn, 100);
  Place(kBob, 200);
  Place(kCat, 300);
  worlds.Settle();
  // A known small amount, so that a "/gold" command that ran can be told from one that was treated
  // as text.
  Live(kBob).record.SetGold(5);
  Live(kCat).record.SetGold(5);
  Live(kCat).userLevel = 1;

  struct Case {
    const char* what;
    int player;
    ChatChannel channel;
    std::string text, receiver;
    int32_t channelId;
    // The full list of lines received by anyone, in the form Heard() gives; empty means that not
    // even the sender gets one.
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {"a whisper to a name not online reaches its sender only",
       kAnn,
       ChatChannel::Whisper,
       "hi",
       "Zed",
       0,
       {"Ann Ann: hi"}},
      {"a whisper to oneself reaches its sender once", kAnn, ChatChannel::Whisper, "note", "Ann", 0, {"Ann Ann: note"}},
      {"a local line with nobody in range reaches its sender once",
       kAnn,
       ChatChannel::Local,
       "anyone?",
       "",
       0,
       {"Ann Ann: anyone?"}},
      {"a command without game-master rights is an ordinary local line",
       kBob,
       ChatChannel::Local,
       "/gold 900",
       "",
       0,
       {"Bob Bob: /gold 900"}},
      {"a command with rights runs and reaches nobody", kCat, ChatChannel::Local, "/gold 900", "", 0, {}},
      {"a command word on the global channel is text",
       kCat,
       ChatChannel::Global,
       "/gold 77",
       "",
       0,
       {"Hero Cat: /gold 77", "Ann Cat: /gold 77", "Bob Cat: /gold 77", "Cat Cat: /gold 77"}},
      {"a system line at game-master level 0 is dropped", kBob, ChatChannel::System, "obey", "", 0, {}},
      {"a party line of a character in no party reaches nobody", kBob, ChatChannel::Party, "me?", "", 0, {}},
      {"a forged party id reaches nobody", kBob, ChatChannel::Party, "sneak", "", 1, {}},
      {"a forged guild id reaches nobody", kBob, ChatChannel::Guild, "sneak", "", 1, {}},
      {"a party member's forged id is replaced by its own party's",
       kAnn,
       ChatChannel::Party,
       "ours",
       "",
       7,
       {"Hero Ann: ours", "Ann Ann: ours"}},
  };
  {
    // A guild of Hero's under id 1, so the forged guild id names a real guild.
    Engine::World::Scope scope(host.world);
    // Must precede the loop, and pays for the guild. Bob never joins it, so his forged id 1 names
    // a guild he is no member of.
    Live(kHero).record.SetGold(1000);
    Server().CreateGuild(Live(kHero), "Wayfarers");
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    worlds.ClearReceived();
    // Each case claims to come from "Hero", so the heard lists also show the true sender's name
    // being put in.
    Chat(c.player, c.channel, c.text, "Hero", c.receiver, c.channelId);
    EXPECT_EQ(Heard(), c.heard);
  }
  EXPECT_EQ(Live(kBob).record.Gold(), 5);
  // The global "/gold 77" comes after the command that ran, so 900 rather than 77 shows that it
  // stayed text.
  EXPECT_EQ(Live(kCat).record.Gold(), 900);

  // A connection without a registered character is not heard at all.
  worlds.ClearReceived();
  {
    Engine::World::Scope scope(host.world);
    Server().UnregisterPlayerCharacter(worlds.Connection(kBob));
  }
  Chat(kBob, ChatChannel::Global, "ghost", "Bob");
  EXPECT_TRUE(Heard().empty());
}

// The server caps a chat line's length and a connection's lines per few seconds: a refused line
// reaches nobody, and its sender alone sees why on the system channel.
TEST_F(SocialSessionTest, ChatLinesTooLongOrTooFastReachNobodyAndTheirSenderIsTold) {
  // The space before the colon is there because the notice has an empty sender: Heard() joins
  // "Ann", a space, nothing and ": ".
  const std::string refusedTooLong = "Ann : Your message was not sent: it is longer than " +
                                     std::to_string(Varkendel::ChatLineGate::kMaxCharacters) + " characters.";
  const std::string refusedTooFast =
      "Ann : Your message was not sent: you are sending messages too fast. Wait a moment.";
  std::string longest;
  // Twice as many bytes as characters, so the line passes at the cap only if characters are
  // counted, not bytes.
  for (size_t i = 0; i < Varkendel::ChatLineGate::kMaxCharacters; ++i) longest += "\xC3\xA9";  // two bytes each
  worlds.ClearReceived();
  Chat(kAnn, ChatChannel::Global, longest + "!", "Ann");
  EXPECT_EQ(Heard(), std::vector<std::string>{refusedTooLong});
  EXPECT_EQ(worlds.players[kAnn].chat.at(0).channel, ChatChannel::System);

  worlds.ClearReceived();
  Chat(kAnn, ChatChannel::Whisper, longest, "Ann", "Bob");
  // This is the first line that counts towards the rate. The refused one before it does not, or
  // the four that follow would already exceed five.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Ann Ann: " + longest, "Bob Ann: " + longest})) << "at the cap it goes";

  // Four more lines within the window make five; the sixth is refused, and passes once the
  // first of them is older than the window.
  for (int i = 0; i < 4; ++i) Chat(kAnn, ChatChannel::Whisper, "line " + std::to_string(i), "Ann", "Bob");
  worlds.ClearReceived();
  Chat(kAnn, ChatChannel::Whisper, "one more", "Ann", "Bob");
  EXPECT_EQ(Heard(), std::vector<std::string>{refusedTooFast});
  Chat(kBob, ChatChannel::Whisper, "me too", "Bob", "Ann");
  // Ann's refusal is still listed because nothing was cleared since; Bob's whisper goes through
  // although Ann is being held back.
  EXPECT_EQ(Heard(), (std::vector<std::string>{refusedTooFast, "Ann Bob: me too", "Bob Bob: me too"}))
      << "another connection has its own count";
  worlds.clock.StepSeconds(static_cast<float>(Varkendel::ChatLineGate::kWindowSeconds));
  worlds.ClearReceived();
  Chat(kAnn, ChatChannel::Whisper, "later", "Ann", "Bob");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Ann Ann: later", "Bob Ann: later"}));
}

TEST_F(SocialSessionTest, PresenceHoldsForTwoSecondsAndQuestionsAreThrottled) {
  auto& annWorld = worlds.players[kAnn].peer->world;
  auto& times = Varkendel::OnlineCharacterTimes::Of(host.world);
  {
    Engine::World::Scope scope(host.world);
    times.NotifyOnlineCharacter("someone");
  }
  // The window's bound counts as online.
  const struct {
    // Seconds since the previous step, not since the notice: the checks fall at 2.0 s and 2.1 s.
    float after;
    bool online;
  } window[] = {{2.0f, true}, {0.1f, false}};
  for (const auto& step : window) {
    host.world.Step(step.after);
    EXPECT_EQ(times.IsCharacterOnline("someone"), step.online) << step.after;
  }

  // Ann asks about Bob at 0, 1.0 and 1.6 s: two questions reach the server; the host asks nothing.
  const int before = host.manager->onlineRequests;
  // Also gaps, not times: 0, then 1.0, then 1.6 s in total. The last question follows the one
  // before by just 0.6 s.
  const float steps[] = {0, 1.0f, 0.6f};
  for (float step : steps) {
    worlds.clock.Step(step);
    Engine::World::Scope scope(annWorld);
    Varkendel::BaseGameNetworkManager::RequestOnlineCharacter("Bob-1");
  }
  {
    Engine::World::Scope scope(host.world);
    Varkendel::BaseGameNetworkManager::RequestOnlineCharacter("Bob-1");
  }
  worlds.Settle();
  // Counted as a difference from before, so earlier requests do not matter. A question from the
  // host's own world would have made it 3.
  EXPECT_EQ(host.manager->onlineRequests - before, 2);

  // Without a connection id a message goes to the server, also from the server's own process.
  {
    Engine::World::Scope scope(host.world);
    Varkendel::GameNetworkTransportExtensions::Send(*host.manager, std::nullopt,
                                                    Varkendel::MsgTypes::NotifyOnlineCharacter,
                                                    Varkendel::NotifyOnlineCharacterMessage{"Bob-1"});
  }
  worlds.Settle();
  // The two questions from Ann plus the one just sent from the host's process.
  EXPECT_EQ(host.manager->onlineRequests - before, 3);
}

}  // namespace
