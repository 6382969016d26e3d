/*
 * Runs a chat server between map servers over network links and checks what each one receives and
 * what the chat server's tables hold afterwards. Announce and Send put messages in through a map
 * server's chat link, Settle steps the worlds until a marker line has come round, and then the
 * recording receivers are read. The refusal tests add peers that connect without a link and
 * present tickets by hand. Each send or client stop is made inside a World::Scope for the world
 * that owns the client.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoChatTicketMessages.h"
#include "support/ChatRelayWorlds.h"

namespace Varkendel::MMO {
namespace {

using Type = UpdateUserCharacterMessage::UpdateType;
using Code = Engine::AckResponseCode;
using Map = TestSupport::ChatRelayWorlds::MapServer;

// The user id is derived from the character id: Player("a", "Ann") has the user id "user-a", which
// is the text the logging test looks for.
UserCharacterData Player(const std::string& id, const std::string& name) {
  UserCharacterData u;
  u.id = id;
  u.userId = "user-" + id;
  u.characterName = name;
  u.level = 3;
  return u;
}

// What a message reads back as once over the wire (fields its kind does not carry fall away).
template <class T>
T OverTheWire(const T& message) {
  Engine::NetWriter w;
  message.Serialize(w);
  // The span does not own its bytes, so the writer has to outlive the reader; both live until the
  // function returns.
  Engine::NetReader r(std::span<const uint8_t>(w.Data(), w.Length()));
  T read;
  read.Deserialize(r);
  return read;
}

// The real central server, the chat server and map servers Meadow and Harbor linked to it.
class ChatRelayTest : public ::testing::Test {
 protected:
  TestSupport::ChatRelayWorlds worlds;
  // Not owned: SetUp takes both from the references AddMapServer returns. Tests go on using them
  // after adding a third server, so those references must stay good as worlds.maps grows.
  Map* meadow = nullptr;
  Map* harbor = nullptr;
  // Numbers the markers so that no two Settle calls in a test share a sender. With one fixed name,
  // a line left from an earlier call would end the next wait at once.
  int markers = 0;

  void SetUp() override {
    ASSERT_TRUE(worlds.Start());
    meadow = &worlds.AddMapServer("Meadow");
    harbor = &worlds.AddMapServer("Harbor");
    // A test may send straight away, because both chat links are already up when SetUp ends.
    ASSERT_TRUE(meadow->chat->IsLinked());
    ASSERT_TRUE(harbor->chat->IsLinked());
    EXPECT_EQ(meadow->receiver.connected, 1);
  }

  // A failed ASSERT returns from this helper only; the failure is recorded and the calling test
  // carries on.
  void Send(Map& from, const ChatMessage& line) {
    Engine::World::Scope scope(from.world);
    ASSERT_TRUE(from.chat->SendChat(line));
  }
  void Announce(Map& from, Type type, const UserCharacterData& user) {
    Engine::World::Scope scope(from.world);
    ASSERT_TRUE(from.chat->SendMapUser(type, user));
  }
  // Everything sent before has been relayed once a Global line from Meadow reached every linked
  // map server (one ordered link each, through one chat server).
  void Settle() {
    const std::string sender = "marker" + std::to_string(++markers);
    // The marker is an ordinary Global line with an empty body, so receivers record it among the
    // chats. Counts of chat lines must therefore leave markers out, as Plain does.
    Send(*meadow, ChatMessage{ChatChannel::Global, "", sender, "", 0});
    ASSERT_TRUE(worlds.StepUntil([&] {
      // A server that has lost its link is passed over, otherwise the wait could not end after a
      // test stops one. Servers added later are in the list too and must see the marker.
      for (auto& m : worlds.maps)
        if (m->chat->IsLinked() && m->receiver.ChatsFrom(sender) == 0) return false;
      return true;
    }));
  }
  // Counts the chat lines that are not markers. rfind with position 0 matches only at the start of
  // the text, so "marker3" is left out and "Ann" is counted.
  static size_t Plain(const TestSupport::RecordingChatRelayReceiver& r) {
    size_t n = 0;
    for (const auto& c : r.chats)
      if (c.sender.rfind("marker", 0) != 0) ++n;
    return n;
  }
  void Clear() {
    // Assigns into the existing receiver, so its address stays the same while its counts, lists
    // and order start again from nothing.
    for (auto& m : worlds.maps) m->receiver = TestSupport::RecordingChatRelayReceiver{};
  }
};

TEST_F(ChatRelayTest, ALateMapServerHearsOfEveryKnownUserBeforeAnythingElse) {
  Announce(*meadow, Type::Add, Player("a", "Ann"));
  Announce(*harbor, Type::Add, Player("c", "Cy"));
  Settle();
  EXPECT_EQ(harbor->receiver.mapUsers.size(), 1u);  // Ann, relayed; its own Cy is not echoed
  auto& late = worlds.AddMapServer("Canyon");
  // Sent once Canyon exists, so this Online has to come after the two Adds that tell it of Ann and
  // Cy.
  Announce(*meadow, Type::Online, Player("a", "Ann"));
  Settle();
  // Checked before indexing: two Adds and one Online make three entries, and the marker's chat
  // line may add another.
  ASSERT_GE(late.receiver.order.size(), 3u);
  EXPECT_EQ(late.receiver.order[0], "user");
  EXPECT_EQ(late.receiver.order[1], "user");
  ASSERT_EQ(late.receiver.mapUsers.size(), 3u);
  EXPECT_EQ(late.receiver.mapUsers[0].type, Type::Add);
  EXPECT_EQ(late.receiver.mapUsers[1].type, Type::Add);
  EXPECT_EQ(late.receiver.mapUsers[2].type, Type::Online);
  // The Online updated Ann's entry and made no new one, so the count stays at two.
  EXPECT_EQ(worlds.chat->Tables().MapUsersById().size(), 2u);
}

TEST_F(ChatRelayTest, ChatCrossesTheRelayByChannel) {
  Announce(*meadow, Type::Add, Player("a", "Ann"));
  Announce(*meadow, Type::Add, Player("b", "Bob"));
  Announce(*harbor, Type::Add, Player("c", "Cy"));
  // The tables must know all three users before the first Whisper, since they decide which servers
  // it goes to.
  Settle();
  struct Case {
    ChatChannel channel;
    std::string sender, receiver;
    // Expected number of lines at each server, markers not counted.
    size_t atMeadow, atHarbor;
  };
  const std::vector<Case> cases = {
      {ChatChannel::Whisper, "Ann", "Bob", 1, 0},  // one server: one copy
      {ChatChannel::Whisper, "Ann", "Cy", 1, 1},
      {ChatChannel::Whisper, "Ghost", "Cy", 0, 1},  // an unknown sender still reaches Cy's server
      {ChatChannel::Global, "Cy", "", 1, 1},        // the sender's server too
      {ChatChannel::Party, "Ann", "", 1, 1},
      {ChatChannel::Guild, "Ann", "", 1, 1},
      {ChatChannel::Local, "Ann", "", 0, 0},
      {ChatChannel::System, "Ann", "Cy", 0, 0},
  };
  for (const Case& c : cases) {
    Clear();
    // Cy's line goes out from Harbor, where Cy was announced. Each other sender uses Meadow,
    // including Ghost, who was announced nowhere.
    Map& from = c.sender == "Cy" ? *harbor : *meadow;
    // The id 42 is set for each channel, whether or not the channel carries it, so what arrives is
    // compared with the decoded form of the line and not with the line itself.
    const ChatMessage line{c.channel, "the body", c.sender, c.receiver, 42};
    Send(from, line);
    // For the Local and System cases this is what gives the zero counts meaning: the later marker
    // has arrived, so the line before it on the same link has been dealt with.
    Settle();
    const std::string what = std::to_string(static_cast<int>(c.channel)) + " " + c.sender + "->" + c.receiver;
    EXPECT_EQ(Plain(meadow->receiver), c.atMeadow) << what;
    EXPECT_EQ(Plain(harbor->receiver), c.atHarbor) << what;
    for (const auto* r : {&meadow->receiver, &harbor->receiver})
      for (const ChatMessage& got : r->chats)
        if (got.sender == c.sender) {
          EXPECT_EQ(got, OverTheWire(line)) << what;  // relayed unchanged
        }
  }
}

TEST_F(ChatRelayTest, ADuplicateAddFromAnotherServerChangesNothing) {
  Announce(*meadow, Type::Add, Player("a", "Ann"));
  Settle();
  // Forgets the first Add, so a map user seen from here on could only come from the second one.
  Clear();
  Announce(*harbor, Type::Add, Player("a", "Impostor"));
  Settle();
  EXPECT_TRUE(meadow->receiver.mapUsers.empty());
  EXPECT_EQ(worlds.chat->Tables().MapUsersById().at("a").characterName, "Ann");
  // The id still belongs to Meadow's connection; had the second Add been taken, it would point at
  // Harbor's.
  EXPECT_EQ(worlds.chat->Tables().ConnectionIdsByCharacterId().at("a"), worlds.ChatConnectionOf(*meadow));
}

TEST_F(ChatRelayTest, ADepartedServersUsersAreAnnouncedRemovedAndNotToldToALaterOne) {
  Announce(*harbor, Type::Add, Player("c", "Cy"));
  Announce(*meadow, Type::Add, Player("a", "Ann"));
  Settle();
  Clear();
  {
    Engine::World::Scope scope(harbor->world);
    // Harbor sends no Remove itself. The chat server has to notice the lost link and announce Cy's
    // removal on its own.
    harbor->chat->StopClient();
  }
  // Waits for the Remove itself, because a marker on Meadow's link says nothing about when the
  // loss of Harbor's link is noticed.
  ASSERT_TRUE(worlds.StepUntil([&] { return !meadow->receiver.mapUsers.empty(); }));
  ASSERT_EQ(meadow->receiver.mapUsers.size(), 1u);
  EXPECT_EQ(meadow->receiver.mapUsers[0].type, Type::Remove);
  EXPECT_EQ(meadow->receiver.mapUsers[0].data.id, "c");  // a Remove carries the ids alone
  EXPECT_EQ(worlds.chat->Tables().MapUsersById().size(), 1u);
  EXPECT_EQ(worlds.chat->Tables().MapServerConnectionIds().size(), 1u);
  auto& late = worlds.AddMapServer("Canyon");
  Settle();
  // Canyon gets one Add, for Ann. A second entry would mean that Cy had stayed in the tables.
  ASSERT_EQ(late.receiver.mapUsers.size(), 1u);
  EXPECT_EQ(late.receiver.mapUsers[0].data.characterName, "Ann");
}

TEST_F(ChatRelayTest, PartyAndGuildUpdatesGoToTheOtherServersOnly) {
  // Held for the whole test, so the lambda below needs no scope of its own; the Send inside Settle
  // opens another one within it.
  Engine::World::Scope scope(meadow->world);
  const UpdatePartyMessage party{UpdatePartyMessage::UpdateType::Setting, 5, true, false, "c1"};
  // One message serves for both the party and the guild member update. Only the message id it is
  // sent under tells them apart, so a mixed-up route would show in the order list.
  UpdateSocialMemberMessage member;
  member.type = UpdateSocialMemberMessage::UpdateType::Add;
  member.id = 5;
  member.data.id = "c2";
  member.data.characterName = "Bo";
  UpdateGuildMessage guild;
  guild.type = UpdateGuildMessage::UpdateType::SetGuildMessage;
  guild.id = 9;
  guild.guildMessage = "Meet at noon";
  // Sends a message under a given id directly through the client, in place of a typed call such as
  // SendChat.
  const auto send = [&](uint16_t id, const auto& message) {
    meadow->chat->ClientSendMessage(id, Engine::Delivery::ReliableOrdered,
                                    [&](Engine::NetWriter& w) { message.Serialize(w); });
  };
  send(MMOMessageTypes::UpdateParty, party);
  send(MMOMessageTypes::UpdatePartyMember, member);
  send(MMOMessageTypes::UpdateGuildMember, member);
  send(MMOMessageTypes::UpdateGuild, guild);
  Settle();
  // The four updates arrive in the order they were sent, and the closing "chat" is the marker from
  // Settle. No Clear is needed because nothing was sent before them.
  EXPECT_EQ(harbor->receiver.order, (std::vector<std::string>{"party", "partyMember", "guildMember", "guild", "chat"}));
  ASSERT_EQ(harbor->receiver.parties.size(), 1u);
  EXPECT_EQ(harbor->receiver.parties[0], OverTheWire(party));
  ASSERT_EQ(harbor->receiver.partyMembers.size(), 1u);
  EXPECT_EQ(harbor->receiver.partyMembers[0], OverTheWire(member));
  ASSERT_EQ(harbor->receiver.guildMembers.size(), 1u);
  ASSERT_EQ(harbor->receiver.guilds.size(), 1u);
  EXPECT_EQ(harbor->receiver.guilds[0], OverTheWire(guild));
  // The sender gets none of its own updates back, unlike a Global chat line, which also returns to
  // the sender's server.
  EXPECT_TRUE(meadow->receiver.parties.empty());
  EXPECT_TRUE(meadow->receiver.partyMembers.empty());
  EXPECT_TRUE(meadow->receiver.guildMembers.empty());
  EXPECT_TRUE(meadow->receiver.guilds.empty());
}

// A peer of the chat server that presents what the test gives it (or nothing), by hand.
struct Rogue {
  // A world of its own, which Connect adds to the shared clock so that it is stepped along with
  // the servers.
  Engine::World world;
  ChatNetworkManager* chat = nullptr;
  TestSupport::RecordingChatRelayReceiver receiver;
  // Means something only once answered is true; until then it holds Default.
  Code linkAnswer = Code::Default;
  bool answered = false;

  // Asks for the link with whatever text is given and returns at once; the answer comes in a later
  // step.
  void Present(const std::string& ticket) {
    Engine::World::Scope scope(world);
    RequestChatLinkMessage request;
    request.ticket = ticket;
    chat->ClientSendRequest(
        MMOMessageTypes::RequestChatLink, [&](Engine::NetWriter& w) { request.SerializeData(w); },
        [this](Code code, Engine::NetReader*) {
          // Runs after Present has returned and writes through this, so a Rogue must not move in
          // memory. Holding each one by unique_ptr ensures that when the vector grows.
          linkAnswer = code;
          answered = true;
        });
  }
  // Sends the two kinds of message whose effects are easy to see: a Global line, which would reach
  // each map server, and an Add, which would enter user "r" in the tables.
  void Relay(const std::string& body) {
    Engine::World::Scope scope(world);
    const ChatMessage line{ChatChannel::Global, body, "Rogue", "", 0};
    chat->ClientSendMessage(MMOMessageTypes::Chat, Engine::Delivery::ReliableOrdered,
                            [&](Engine::NetWriter& w) { line.Serialize(w); });
    const UpdateUserCharacterMessage add{Type::Add, Player("r", "Rogue")};
    chat->ClientSendMessage(MMOMessageTypes::UpdateMapUser, Engine::Delivery::ReliableOrdered,
                            [&](Engine::NetWriter& w) { add.Serialize(w); });
  }
};

class ChatRelayRefusalTest : public ChatRelayTest {
 protected:
  std::vector<std::unique_ptr<Rogue>> rogues;

  Rogue& Connect() {
    auto rogue = std::make_unique<Rogue>();
    // Stays valid after the move below, which hands over the pointer and leaves the object where
    // it is.
    Rogue& r = *rogue;
    rogues.push_back(std::move(rogue));
    // Has to come before the wait below, which can only succeed if this world is stepped too.
    worlds.clock.Add(r.world);
    Engine::World::Scope scope(r.world);
    r.chat = Engine::GameObject::Create(r.world, "Rogue")->AddComponent<ChatNetworkManager>();
    // Set before StartClient, which opens the connection.
    r.chat->tls = worlds.central.ClientTls();
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(r.chat->StartClient(r.receiver, "127.0.0.1", worlds.chat->ServerPort()));
    // Connected is not yet linked: the chat server knows the peer as a map server only after a
    // ticket has been accepted.
    EXPECT_TRUE(worlds.StepUntil([&] { return r.chat->IsClientConnected(); }));
    return r;
  }
  // A real ticket, asked for on Meadow's registration connection.
  std::string TicketOfMeadow() {
    std::string ticket;
    Engine::World::Scope scope(meadow->world);
    // The answer is written into a local by reference, so the function must keep stepping until it
    // has arrived.
    meadow->reg->ClientSendRequest(MMOMessageTypes::RequestChatTicket, {}, [&](Code code, Engine::NetReader* r) {
      ResponseChatTicketMessage answer;
      if (code == Code::Success && r) answer.DeserializeData(*r);
      ticket = answer.ticket;
    });
    EXPECT_TRUE(worlds.StepUntil([&] { return !ticket.empty(); }));
    return ticket;
  }
  // The rogue's relays reached nobody and changed no table.
  void ExpectDropped(Rogue& r, const std::string& body) {
    r.Relay(body);
    Settle();
    for (const Map* m : {meadow, harbor}) {
      EXPECT_EQ(m->receiver.ChatsFrom("Rogue"), 0u);
      EXPECT_TRUE(m->receiver.mapUsers.empty());
    }
    EXPECT_FALSE(worlds.chat->Tables().MapUsersById().count("r"));
    EXPECT_EQ(worlds.chat->Tables().MapServerConnectionIds().size(), 2u);
  }
};

TEST_F(ChatRelayRefusalTest, ALinkWithNoTicketIsDroppedThenDisconnected) {
  Engine::LogCapture log;
  // Shortened before the rogue connects, so that its wait for a ticket falls under this limit.
  worlds.chat->linkTimeoutSeconds = 2.0f;
  Rogue& rogue = Connect();
  ExpectDropped(rogue, "no-ticket-body");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "its chat link is not checked yet"));
  // The rogue never stops its own client here, so the end of the connection comes from the
  // server's side.
  EXPECT_TRUE(worlds.StepUntil([&] { return !rogue.chat->IsClient(); }, 60 * 4));
  EXPECT_EQ(worlds.chat->UnlinkedCount(), 0u);
  for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find("no-ticket-body"), std::string::npos) << e.message;
}

TEST_F(ChatRelayRefusalTest, AForgedOrReplayedTicketIsRefusedAndDisconnected) {
  Engine::LogCapture log;
  const std::string ticket = TicketOfMeadow();
  Rogue& first = Connect();
  first.Present(ticket);  // the real ticket, once: the link is taken
  ASSERT_TRUE(worlds.StepUntil([&] { return first.answered; }));
  EXPECT_EQ(first.linkAnswer, Code::Success);
  // Meadow, Harbor and the rogue, which counts as a map server from now on.
  EXPECT_EQ(worlds.chat->Tables().MapServerConnectionIds().size(), 3u);
  {
    Engine::World::Scope scope(first.world);
    // Gives the third place back, because the checks below expect a count of two again.
    first.chat->StopClient();
  }

  // The replayed case uses the very ticket that succeeded above, so what gets it refused is that
  // it was already spent.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"forged", std::string(64, 'a')},
      {"replayed", ticket},
      {"empty", ""},
  };
  for (const auto& [what, presented] : refused) {
    Rogue& rogue = Connect();
    // Done before presenting, as a refused ticket ends the connection and nothing could be relayed
    // afterwards.
    ExpectDropped(rogue, "before-" + what);
    rogue.Present(presented);
    ASSERT_TRUE(worlds.StepUntil([&] { return !rogue.chat->IsClient(); })) << what;
    EXPECT_EQ(worlds.chat->Tables().MapServerConnectionIds().size(), 2u) << what;
  }
  for (const auto& e : log.Entries()) {
    EXPECT_EQ(e.message.find(ticket), std::string::npos) << e.message;
    // The three bodies share this prefix, so one search covers them all.
    EXPECT_EQ(e.message.find("before-"), std::string::npos) << e.message;
  }
}

TEST_F(ChatRelayRefusalTest, TicketsGoToMapServersAndOnlyTheChatServerSpendsThem) {
  // The chat server's own registration is no map server: no ticket.
  Code issued = Code::Default;
  {
    Engine::World::Scope scope(worlds.chatWorld);
    // Registered before the request is sent, so that this connection can take the answer.
    worlds.chat->CentralRegister().RegisterClientResponse(MMOMessageTypes::ResponseChatTicket);
    worlds.chat->CentralRegister().ClientSendRequest(MMOMessageTypes::RequestChatTicket, {},
                                                     [&](Code code, Engine::NetReader*) { issued = code; });
  }
  // Default doubles as "not answered yet", so the wait ends on success and on error alike.
  ASSERT_TRUE(worlds.StepUntil([&] { return issued != Code::Default; }));
  EXPECT_EQ(issued, Code::Error);
  // A map server cannot spend a ticket: it stays good for the chat server.
  const std::string ticket = TicketOfMeadow();
  Code checked = Code::Default;
  {
    Engine::World::Scope scope(harbor->world);
    harbor->reg->RegisterClientResponse(MMOMessageTypes::ResponseCheckChatTicket);
    RequestCheckChatTicketMessage check;
    check.ticket = ticket;
    harbor->reg->ClientSendRequest(
        MMOMessageTypes::RequestCheckChatTicket, [&](Engine::NetWriter& w) { check.SerializeData(w); },
        [&](Code code, Engine::NetReader*) { checked = code; });
  }
  ASSERT_TRUE(worlds.StepUntil([&] { return checked != Code::Default; }));
  EXPECT_EQ(checked, Code::Error);
  Rogue& rogue = Connect();
  // The same ticket Harbor failed to spend: success here shows that the refused check did not use
  // it up.
  rogue.Present(ticket);
  ASSERT_TRUE(worlds.StepUntil([&] { return rogue.answered; }));
  EXPECT_EQ(rogue.linkAnswer, Code::Success);
  // An instance map server gets its tickets as a map server does.
  auto& instance = worlds.AddMapServer("instance-7", true, CentralServerPeerType::InstanceMapServer);
  EXPECT_TRUE(instance.chat->IsLinked());
}

TEST_F(ChatRelayTest, NoChatBodyOrTicketIsLoggedAtInformationOrAbove) {
  Engine::LogCapture log;
  // Turned on because finding no chat body proves little unless the chat server is writing its
  // information lines, which the Contains checks below confirm.
  worlds.chat->logInfo = true;
  Announce(*meadow, Type::Add, Player("a", "Ann"));
  Announce(*harbor, Type::Add, Player("c", "Cy"));
  Send(*meadow, ChatMessage{ChatChannel::Whisper, "meet me at the pier", "Ann", "Cy", 0});
  worlds.AddMapServer("Canyon");  // a link made while capturing: its ticket goes through the log's reach
  Settle();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Handle chat: Whisper sender: Ann receiver: Cy"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Add map user: user-a by "));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "issued a chat ticket to MapServer \"Canyon\""));
  // Searches each captured entry whatever its level: for the body, for the label "message: " that
  // would precede one, and for the registration secret.
  for (const auto& e : log.Entries()) {
    EXPECT_EQ(e.message.find("meet me at the pier"), std::string::npos) << e.message;
    EXPECT_EQ(e.message.find("message: "), std::string::npos) << e.message;
    EXPECT_EQ(e.message.find(TestSupport::RealCentralWorld::kSecret), std::string::npos) << e.message;
  }
}

}  // namespace
}  // namespace Varkendel::MMO
