// The map server's manager: what it tells the central server, the login identity of the ready
// message, the warp between map servers, the party and guild changes relayed from other map
// servers, and the map-server role on the shipped content registering at the real central
// server.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/LanHostServer.h"
#include "app/MapServerRole.h"
#include "engine/core/Log.h"
#include "engine/net/NetWriter.h"
#include "engine/storage/TempFolder.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/messages/MmoRelayMessages.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/MapNetworkManager.h"
#include "net/messages/GameMessages.h"
#include "net/messages/MsgTypes.h"
#include "net/social/GuildData.h"
#include "net/social/PartyData.h"
#include "support/MapRoleSettings.h"
#include "support/MapServerWorlds.h"
#include "support/RealCentralPlayer.h"
#include "support/RealCentralWorld.h"
#include "support/TestCertificates.h"

namespace Varkendel::MMO {
namespace {

using MemberType = UpdateSocialMemberMessage::UpdateType;
using TestSupport::MapServerWorlds;
using TestSupport::MapSessionPeer;

// Searches the lines captured up to the moment of the call, by substring. A line logged later is
// not seen, so tests step the worlds first when the text is written during a frame.
bool Logged(const Engine::LogCapture& log, const std::string& text) {
  for (const auto& e : log.Entries())
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}

// One started map server per test: gtest builds a new fixture for each test, so parties,
// identities and connections never carry over from one to the next.
class MapNetworkManagerTest : public ::testing::Test {
 protected:
  MapServerWorlds worlds;
  // Refers into worlds and must stay declared after it, as members are built in declaration order.
  MapSessionPeer& server = worlds.server;

  void SetUp() override { ASSERT_TRUE(worlds.Start()); }

  // Derives the login from the character id, so "ann-1" plays as user "user-ann-1" with token
  // "token-ann-1", and waits for the spawn. Tests may then dereference OnServer(characterId) right
  // away. A spawn that never comes is reported with the id, but the peer is returned all the same.
  MapSessionPeer& Join(const std::string& characterId, const std::string& name) {
    MapSessionPeer& peer = worlds.Join("user-" + characterId, "token-" + characterId, characterId, name);
    EXPECT_TRUE(worlds.clock.StepUntil([&] { return worlds.OnServer(characterId) != nullptr; })) << characterId;
    return peer;
  }
  // Steps until the client's connection is gone (bounded); true when it went.
  bool Dropped(bool& dropped) {
    // The flag comes in by reference, since the client's disconnect callback sets it while the
    // clock steps.
    return worlds.clock.StepUntil([&] { return dropped; });
  }
};

// ---- what the central server is told --------------------------------------------------------------

TEST_F(MapNetworkManagerTest, DescribesItselfAsAMapServerOrAnInstanceOfOne) {
  // Written after the server has started; the accessors below must still give these values, so
  // they read the fields rather than a copy taken at start.
  server.manager->centralNetworkAddress = "central.example";
  server.manager->centralNetworkPort = 6100;
  server.manager->machineAddress = "10.1.2.3";
  struct Case {
    std::string instanceId;
    CentralServerPeerType type;
    std::string extra;
  };
  // Type and extra together are what the central registry is searched by. Without an instance id
  // the extra is the map's name, "Meadow"; with "dungeon-7" it is that id, so an instance does not
  // collide with the map it copies.
  const std::vector<Case> cases = {
      {"", CentralServerPeerType::MapServer, "Meadow"},
      {"dungeon-7", CentralServerPeerType::InstanceMapServer, "dungeon-7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("instance '" + c.instanceId + "'");
    server.manager->MapInstanceId = c.instanceId;
    // Read through the const interface, so describing the server can change nothing in it.
    const IAppServer& app = *server.manager;
    EXPECT_EQ(app.PeerType(), c.type);
    EXPECT_EQ(app.AppExtra(), c.extra);
    EXPECT_EQ(server.manager->IsInstanceMap(), !c.instanceId.empty());
    EXPECT_EQ(app.AppAddress(), "10.1.2.3");
    EXPECT_EQ(app.AppPort(), server.manager->ServerPort());
    // Equality with ServerPort() would also hold if both were 0, so the port must be shown to be a
    // real one.
    EXPECT_NE(app.AppPort(), 0);
    EXPECT_EQ(app.CentralNetworkAddress(), "central.example");
    EXPECT_EQ(app.CentralNetworkPort(), 6100);
  }
}

// The manager is added to a bare object and never started, so the values seen are the ones it is
// built with.
TEST(MapNetworkManagerDefaults, TheCentralServerIsOnThisMachineOnPort6000) {
  Engine::World world;
  Engine::World::Scope scope(world);
  auto* manager = Engine::GameObject::Create(world, "Map")->AddComponent<MapNetworkManager>();
  EXPECT_EQ(manager->centralNetworkAddress, "127.0.0.1");
  EXPECT_EQ(manager->centralNetworkPort, 6000);
  EXPECT_EQ(manager->machineAddress, "127.0.0.1");
  EXPECT_FALSE(manager->writeAddonLog);
  EXPECT_TRUE(manager->dedicatedServer);
  ASSERT_NE(manager->CentralRegister(), nullptr);
  // Compares addresses: the register must describe this very manager, as it takes the port and map
  // name it reports from there.
  EXPECT_EQ(&manager->CentralRegister()->AppServer(), manager);
}

// ---- the ready message ----------------------------------------------------------------------------

TEST_F(MapNetworkManagerTest, TheReadyIdentityReachesTheSeamAndTheTokenIsInNoLog) {
  // Capturing starts before the join and both log switches are on, so a token written by the more
  // talkative paths would show up too.
  Engine::LogCapture log;
  server.manager->writeDeveloperLog = true;
  server.manager->logInfo = true;
  // Joins through worlds rather than the fixture's Join, so that the identity can be checked
  // before waiting for the spawn.
  worlds.Join("user-ann", "s3cret-token-of-ann", "ann-1", "Ann");
  ASSERT_EQ(worlds.identities.size(), 1u);
  EXPECT_EQ(worlds.identities[0].second.userId, "user-ann");
  EXPECT_EQ(worlds.identities[0].second.accessToken, "s3cret-token-of-ann");
  EXPECT_EQ(worlds.identities[0].second.characterId, "ann-1");
  // The seam's confirmed record is the one spawned; the LAN manager's own spawn did not run.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return worlds.OnServer("ann-1") != nullptr; }));
  // A second spawn by the LAN manager would leave two characters here.
  EXPECT_EQ(server.spawner->characters.size(), 1u);
  // Lets lines written some frames after the spawn reach the capture before it is searched for the
  // token.
  worlds.Settle();
  EXPECT_FALSE(Logged(log, "s3cret-token-of-ann"));
}

TEST_F(MapNetworkManagerTest, WithoutTheCentralServersCheckEveryPlayerIsRefused) {
  // Takes away the callback that MapServerWorlds installed. With nobody to confirm an identity the
  // manager must refuse, not fall back to spawning the player by itself.
  server.manager->onLoginIdentity = nullptr;
  Engine::LogCapture log;
  // The identity is set before connecting, because the client's ready message carries it. It is
  // well formed, so the missing callback is the one reason for the refusal.
  MapServerWorlds::SetIdentity("user-ann", "token-ann", "ann-1");
  MapSessionPeer peer("Client");
  bool dropped = false;
  // Subscribed before the connection is made, so an early refusal cannot be missed.
  peer.manager->onClientDisconnected.Add([&](const Engine::DisconnectInfo&) { dropped = true; });
  worlds.Connect(peer);
  EXPECT_TRUE(Dropped(dropped));
  EXPECT_TRUE(Logged(log, "a map server spawns nobody the central server has not confirmed"));
  EXPECT_TRUE(server.spawner->characters.empty());
  EXPECT_TRUE(server.manager->GetPlayerCharacters().empty());
}

// A client whose ready message carries what the test writes.
class ForgingClient : public TestSupport::MapSessionManager {
 public:
  // Left empty, it writes nothing, which gives a ready message without an identity.
  std::function<void(Engine::NetWriter&)> write;

 protected:
  // Does not call the base method, so the extra part of the message holds exactly what the test
  // wrote.
  void SerializeClientReadyExtra(Engine::NetWriter& writer) override {
    if (write) write(writer);
  }
};

TEST_F(MapNetworkManagerTest, AReadyMessageWithNoOrAMalformedIdentityIsRefused) {
  struct Case {
    const char* what;
    std::function<void(Engine::NetWriter&)> write;
  };
  // Makes a writer for a list of strings. The inner lambda keeps its own copy, as it runs long
  // after the parameter is gone.
  const auto strings = [](std::vector<std::string> texts) {
    return [texts](Engine::NetWriter& w) {
      for (const std::string& t : texts) w.WriteString(t);
    };
  };
  // A good identity is three strings in the order user, token, character. Each case breaks one
  // thing: a string missing, empty or left over, or a text one byte over its cap, the smallest
  // length that must fail. The last writes a bare number where the first string's length stands,
  // with no text behind it.
  const std::vector<Case> cases = {
      {"nothing", [](Engine::NetWriter&) {}},
      {"two of the three", strings({"user-ann", "token-ann"})},
      {"an empty token", strings({"user-ann", "", "ann-1"})},
      {"an empty user", strings({"", "token-ann", "ann-1"})},
      {"a token over its cap",
       strings({"user-ann", std::string(MapLoginIdentity::kMaxAccessTokenBytes + 1, 't'), "ann-1"})},
      {"a user id over its cap", strings({std::string(MapLoginIdentity::kMaxUserIdBytes + 1, 'u'), "t", "ann-1"})},
      {"more than the identity", strings({"user-ann", "token-ann", "ann-1", "extra"})},
      {"a length past the end", [](Engine::NetWriter& w) { w.WriteUInt32(0xFFFFFFF0u); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each round, so the refusal line of an earlier case cannot satisfy a later
    // one.
    Engine::LogCapture log;
    TestSupport::BasicSessionPeer<ForgingClient> peer("Forger");
    peer.manager->write = c.write;
    bool dropped = false;
    peer.manager->onClientDisconnected.Add([&](const Engine::DisconnectInfo&) { dropped = true; });
    worlds.Connect(peer);
    EXPECT_TRUE(Dropped(dropped));
    EXPECT_TRUE(Logged(log, "[MapNetworkManager] Refused connection"));
    // The identity callback must not have run: a malformed message is refused before it gets
    // there.
    EXPECT_TRUE(worlds.identities.empty());
    worlds.clock.StepFrames(2);
    {
      Engine::World::Scope scope(peer.world);
      peer.manager->StopClient();
    }
    // The peer dies at the end of this round, so its world must leave the clock first; otherwise
    // the next step would run a destroyed world.
    worlds.clock.Remove(peer.world);
  }
  EXPECT_TRUE(server.manager->GetPlayerCharacters().empty());
}

// ---- saves -----------------------------------------------------------------------------------------

TEST_F(MapNetworkManagerTest, ALeavingPlayersCharacterGoesToTheSaveSeamAndToNoLocalFile) {
  std::vector<std::string> saved;
  // Collects names in place of storing the records, which shows both who was saved and how often.
  server.manager->onSaveCharacter = [&](const PlayerCharacterData& record) { saved.push_back(record.CharacterName()); };
  MapSessionPeer& ann = Join("ann-1", "Ann");
  Join("bob-1", "Bob");
  {
    Engine::World::Scope scope(server.world);
    // Saves whoever is playing here: Ann and Bob, hence two records.
    server.manager->SaveGame();
  }
  EXPECT_EQ(saved.size(), 2u);
  // Emptied so that the wait below ends on the save caused by leaving, not on the two just
  // counted.
  saved.clear();
  {
    Engine::World::Scope scope(ann.world);
    ann.manager->StopClient();
  }
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !saved.empty(); }));
  // The whole list is compared: Ann is saved once on leaving, and Bob, who plays on, is not saved
  // along with her.
  EXPECT_EQ(saved, std::vector<std::string>{"Ann"});
  // A map server's characters are kept by the central server, so a copy in the local save folder
  // would be a second, ageing one.
  EXPECT_TRUE(server.SaveSystem().LoadCharacters().empty());
}

// ---- chat ------------------------------------------------------------------------------------------

TEST_F(MapNetworkManagerTest, AGlobalLineReachesThePlayersOnceFromTheRelayWhileLinkedAndAtOnceOtherwise) {
  MapSessionPeer& ann = Join("ann-1", "Ann");
  MapSessionPeer& bob = Join("bob-1", "Bob");
  std::vector<std::string> heard;
  bob.manager->onClientReceiveChat.Add([&](const ChatMessage& line) { heard.push_back(line.message); });
  std::vector<std::string> relayed;
  bool linked = true;
  // The return value decides who delivers the line. True means the relay took it and will bring it
  // back to the players here as well; false makes the server deliver it itself.
  server.manager->relayChat = [&](const ChatMessage& line) {
    if (linked) relayed.push_back(line.message);
    return linked;
  };
  // Sends as Ann, with her client's world current while the call runs.
  const auto say = [&](const std::string& text) {
    Engine::World::Scope scope(ann.world);
    ann.manager->EnterChat(ChatChannel::Global, text, "Ann", "");
  };
  say("through the relay");
  worlds.Settle();
  EXPECT_EQ(relayed, std::vector<std::string>{"through the relay"});
  // This relay records the line and never sends it back, so Bob hears nothing yet. Had the server
  // also delivered it locally, a player on a working link would read it twice.
  EXPECT_TRUE(heard.empty());
  // The callback holds this flag by reference, so from here on it reports the relay as
  // unavailable.
  linked = false;
  say("at once");
  worlds.Settle();
  EXPECT_EQ(heard, std::vector<std::string>{"at once"});
}

// ---- operations without effect ------------------------------------------------------------------

TEST_F(MapNetworkManagerTest, PartyGuildStorageAndGoldRequestsHaveNoEffect) {
  Join("ann-1", "Ann");
  Join("bob-1", "Bob");
  Engine::World::Scope scope(server.world);
  TestSupport::TestSessionCharacter& ann = *worlds.OnServer("ann-1");
  TestSupport::TestSessionCharacter& bob = *worlds.OnServer("bob-1");
  // Gives the deposit something to take: if the request for 100 had an effect, 900 would be left
  // instead of 1000.
  ann.record.SetGold(1000);
  const Engine::Vector3 before = ann.GetTransform().Position();
  MapNetworkManager& m = *server.manager;
  m.CreateParty(ann, true, false);
  m.AddPartyMember(&ann, &bob);
  m.CreateGuild(ann, "Wayfarers");
  m.DepositGold(ann, 100);
  m.OpenStorage(ann);
  m.WarpCharacterToInstance(ann, "Highlands", {1, 0, 1}, false, {});
  // Stays false: the completion callback is not run at all, not even to report failure, so a
  // caller must not wait for it.
  bool called = false;
  m.IncreaseStorageItems(StorageId{}, CharacterItem{}, [&](bool) { called = true; });
  EXPECT_TRUE(m.State().parties.empty());
  EXPECT_TRUE(m.State().guilds.empty());
  EXPECT_EQ(ann.record.PartyId(), 0);
  EXPECT_EQ(ann.record.GuildId(), 0);
  EXPECT_EQ(ann.record.Gold(), 1000);
  EXPECT_EQ(ann.GetTransform().Position(), before);
  EXPECT_FALSE(called);
  EXPECT_FALSE(m.IsStorageEntityOpen(nullptr));
  EXPECT_TRUE(m.GetStorageEntityItems(nullptr).empty());
  // The queries answer with neutral values, an empty id and the zero position, rather than with
  // the character's real place.
  EXPECT_EQ(m.GetCurrentMapId(ann), "");
  EXPECT_EQ(m.GetCurrentPosition(ann), Engine::Vector3{});
}

// A warp within the map moves the character here; one to another map asks the central server
// (onWarpCharacter) once, and its answer either sends the client away, after which the character
// is no longer saved here (the central server stored it on its new map), or leaves it playing.
TEST_F(MapNetworkManagerTest, AWarpToAnotherMapAsksTheCentralServerAndItsAnswerSendsThePlayerOrKeepsIt) {
  MapSessionPeer& annClient = Join("ann-1", "Ann");
  MapNetworkManager& m = *server.manager;
  TestSupport::TestSessionCharacter& ann = *worlds.OnServer("ann-1");
  const Engine::ConnectionId connection = ann.OwnerConnectionId();
  Engine::LogCapture log;
  {
    // An empty map name means the map the character is on. It is moved directly and works here
    // before onWarpCharacter is set, so a warp within the map needs no central server.
    Engine::World::Scope scope(server.world);
    m.WarpCharacter(ann, "", {40, 0, 40}, false, {});
  }
  EXPECT_EQ(ann.GetTransform().Position(), (Engine::Vector3{40, 0, 40}));

  // Keeps the arguments of one call to onWarpCharacter, so the number of questions can be checked
  // as well as their content.
  struct Asked {
    Engine::ConnectionId connection;
    std::string characterId;
    MapNetworkManager::MapWarpRequest warp;
  };
  std::vector<Asked> asked;
  // Makes the same request every time but for the map name, so differences in outcome come from
  // the manager's state and the name.
  const auto warp = [&](const std::string& map) {
    Engine::World::Scope scope(server.world);
    m.WarpCharacter(ann, map, {1, 0, 2}, true, {0, 90, 0});
  };
  // No callback is set yet, so the warp is logged and dropped. It must not leave Ann marked as
  // warping, or the later question would never be asked.
  warp("Highlands");
  EXPECT_TRUE(Logged(log, "this map server has no way to the central server"));
  m.onWarpCharacter = [&](Engine::ConnectionId c, std::shared_ptr<PlayerCharacterData> record,
                          const MapNetworkManager::MapWarpRequest& request) {
    asked.push_back({c, record ? record->Id() : "", request});
  };
  // An unknown map is turned down here, before the central server is asked, so the list of
  // questions stays empty.
  warp("Nowhere");
  EXPECT_TRUE(Logged(log, "this game has no such map"));
  EXPECT_TRUE(asked.empty());
  warp("Highlands");
  warp("Highlands");  // one question at a time
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].connection, connection);
  EXPECT_EQ(asked[0].characterId, "ann-1");
  EXPECT_EQ(asked[0].warp.mapName, "Highlands");
  EXPECT_EQ(asked[0].warp.position, (Engine::Vector3{1, 0, 2}));
  EXPECT_TRUE(asked[0].warp.overrideRotation);
  // This mark is what held back the second request; it lasts until an answer comes.
  EXPECT_TRUE(m.IsWarpingAway(connection));

  // Refused: the player plays on and may ask again.
  {
    Engine::World::Scope scope(server.world);
    // Stands for the central server's negative answer. It lifts the mark, and the reason given
    // ends up in the log line.
    m.WarpRefused(connection, "MapNotServed");
  }
  EXPECT_TRUE(Logged(log, "The warp of 'Ann' did not go through (MapNotServed)"));
  EXPECT_FALSE(m.IsWarpingAway(connection));
  warp("Highlands");
  // The second entry proves that the refusal really reopened the way, rather than just changing
  // what IsWarpingAway reports.
  ASSERT_EQ(asked.size(), 2u);

  // An answer naming no usable address sends nobody; a good one sends the warp message.
  Engine::LogCapture clientLog;
  {
    Engine::World::Scope scope(server.world);
    // Even a positive answer is checked before it goes to the client. The space makes the address
    // unusable, so the warp ends like a refusal.
    m.MoveToMapServer(connection, "127.0.0.1 evil", 8001);
  }
  EXPECT_TRUE(Logged(log, "did not go through (the address holds spaces"));
  // Asks once more, so that the good answer below again belongs to a pending warp.
  warp("Highlands");
  {
    Engine::World::Scope scope(server.world);
    m.MoveToMapServer(connection, "127.0.0.1", 8001);
  }
  worlds.Settle();
  // The client heard it (it has no authority to check a map server with, so it stays).
  EXPECT_TRUE(Logged(clientLog, "A warp to 127.0.0.1:8001 was ignored"));
  // The server waits for the client to leave by itself before dropping it. The last check allows
  // kWarpLeaveSeconds at 60 frames a second plus 120 frames of slack; with a value of 10 that
  // would be 720 frames.
  EXPECT_TRUE(annClient.manager->IsClientConnected());
  // Saved here no more.
  Engine::LogCapture saves;
  {
    Engine::World::Scope scope(server.world);
    m.SaveGame();
  }
  EXPECT_FALSE(Logged(saves, "Character 'Ann' could not be saved"));
  // A client that stays is let go.
  EXPECT_TRUE(worlds.clock.StepUntil([&] { return !annClient.manager->IsClientConnected(); },
                                     static_cast<int>(MapNetworkManager::kWarpLeaveSeconds * 60) + 120));
}

TEST_F(MapNetworkManagerTest, TheExtensionHookLinesAreWrittenOnlyWhenAsked) {
  // Both servers come on top of the fixture's own, which started before the capture and so adds no
  // start lines to it.
  MapServerWorlds quiet;
  MapServerWorlds loud;
  // Set before Start, because the hook lines expected below are written while the server starts.
  loud.server.manager->writeAddonLog = true;
  Engine::LogCapture log;
  ASSERT_TRUE(quiet.Start());
  // Checked between the two starts: both servers write to the same capture, so after the second
  // one the lines could no longer be told apart.
  EXPECT_FALSE(Logged(log, "LanRpgNetworkManager."));
  ASSERT_TRUE(loud.Start());
  // Counted by whole text, not just looked for, so an Init hook that ran twice would be noticed.
  size_t init = 0;
  for (const auto& e : log.Entries())
    if (e.message == "[MapServer] LanRpgNetworkManager.Init()") ++init;
  EXPECT_EQ(init, 1u);
  EXPECT_TRUE(Logged(log, "[MapServer] LanRpgNetworkManager.RegisterServerMessages()"));
  EXPECT_TRUE(Logged(log, "[MapServer] LanRpgNetworkManager.OnServerOnlineSceneLoaded()"));
}

// ---- relayed party and guild changes -------------------------------------------------------------

class MapRelayTest : public MapNetworkManagerTest {
 protected:
  // Party and guild ids differ, so a change looked up under the wrong one finds nothing.
  static constexpr int32_t kParty = 7;
  static constexpr int32_t kGuild = 9;
  // Set in SetUp and owned by worlds. Both ends of each connection are thus at hand: the client
  // here and its server character through OnServer.
  MapSessionPeer* ann = nullptr;
  MapSessionPeer* bob = nullptr;
  MapSessionPeer* cat = nullptr;

  // The base runs first, as it starts the server that the players join.
  void SetUp() override {
    MapNetworkManagerTest::SetUp();
    ann = &Join("ann-1", "Ann");
    bob = &Join("bob-1", "Bob");
    cat = &Join("cat-1", "Cat");
    // Ann and Bob play here in party 7 and guild 9 with Dan, who plays on another map server;
    // Cat plays here in neither.
    Engine::World::Scope scope(server.world);
    // References to the server's live records, not copies, so the ids set below are what the
    // manager sees.
    auto& annRecord = worlds.OnServer("ann-1")->record;
    auto& bobRecord = worlds.OnServer("bob-1")->record;
    PartyData party(kParty, true, false, annRecord);
    party.AddMember(bobRecord);
    party.AddMember(Member("dan-1", "Dan"));
    // Put straight into the state, since CreateParty and CreateGuild have no effect on a map
    // server; groups reach it from outside.
    server.manager->State().parties.emplace(kParty, party);
    GuildData guild(kGuild, "Wayfarers", annRecord);
    guild.AddMember(bobRecord);
    guild.AddMember(Member("dan-1", "Dan"));
    server.manager->State().guilds.emplace(kGuild, guild);
    // Membership is held twice, in the group's member list and in the character's record. Written
    // by hand, both sides must agree, or the tests would start from a state the manager does not
    // expect.
    for (auto* record : {&annRecord, &bobRecord}) {
      record->SetPartyId(kParty);
      record->SetGuildId(kGuild);
    }
    // Messages caused by the setup are delivered first and then cleared. Several tests expect
    // exactly one update, which a leftover would spoil.
    worlds.Settle();
    for (MapSessionPeer* p : {ann, bob, cat}) p->manager->ClearSocialUpdates();
  }

  // Describes a member by plain data, with no connection or character, as needed for players of
  // other map servers.
  static SocialCharacterData Member(const std::string& id, const std::string& name) {
    SocialCharacterData member;
    member.id = id;
    member.characterName = name;
    member.level = 4;
    return member;
  }
  // Removes pass an empty name, as the id alone picks the member.
  static UpdateSocialMemberMessage MemberUpdate(MemberType type, int32_t id, const std::string& memberId,
                                                const std::string& name) {
    UpdateSocialMemberMessage message;
    message.type = type;
    message.id = id;
    message.data = Member(memberId, name);
    return message;
  }
  // Applies a change as if it had come from another server. The inner scope ends before Settle
  // steps the other worlds, and settling brings the resulting messages to the clients, so checks
  // can follow at once.
  void Relay(const std::function<void(MapNetworkManager&)>& apply) {
    {
      Engine::World::Scope scope(server.world);
      apply(*server.manager);
    }
    worlds.Settle();
  }
  // Looked up anew on each call, and null once the party is gone. Do not keep the pointer across a
  // Relay that may drop the party.
  PartyData* Party() const {
    PartyData* party = nullptr;
    server.manager->TryGetParty(kParty, party);
    return party;
  }
  GuildData* Guild() const {
    GuildData* guild = nullptr;
    server.manager->TryGetGuild(kGuild, guild);
    return guild;
  }
  // Joins the number an update came under and the member id, in order of arrival, as in "106
  // eve-1". Party member updates are expected under 106 and guild ones under 108, so a change sent
  // as the wrong kind of group fails the comparison.
  static std::vector<std::string> MemberIdsHeard(const MapSessionPeer& peer, MemberType type) {
    std::vector<std::string> ids;
    for (const auto& [id, update] : peer.manager->memberUpdates)
      if (update.type == type) ids.push_back(std::to_string(id) + " " + update.data.id);
    return ids;
  }
};

TEST_F(MapRelayTest, AnAddOfAMemberOnAnotherServerTellsOnlyTheLocalMembers) {
  Relay([](MapNetworkManager& m) { m.OnUpdatePartyMember(MemberUpdate(MemberType::Add, kParty, "eve-1", "Eve")); });
  ASSERT_NE(Party(), nullptr);
  EXPECT_TRUE(Party()->IsMember("eve-1"));
  EXPECT_EQ(MemberIdsHeard(*ann, MemberType::Add), std::vector<std::string>{"106 eve-1"});
  EXPECT_EQ(MemberIdsHeard(*bob, MemberType::Add), std::vector<std::string>{"106 eve-1"});
  // Cat plays on this server but is not in the party; the news goes to members, not to everyone
  // connected.
  EXPECT_TRUE(cat->manager->memberUpdates.empty());
  EXPECT_TRUE(cat->manager->partyUpdates.empty());

  // A party this server does not hold is ignored.
  Relay([](MapNetworkManager& m) { m.OnUpdatePartyMember(MemberUpdate(MemberType::Add, 99, "fay-1", "Fay")); });
  EXPECT_EQ(MemberIdsHeard(*ann, MemberType::Add).size(), 1u);
  // A member update never creates the party it names. Party 99 stays unknown, and Ann's list still
  // holds just the one entry.
  EXPECT_FALSE(server.manager->State().parties.count(99));
}

TEST_F(MapRelayTest, AnAddOfALocalPlayerPutsItInThePartyAndSendsItThePartyWhole) {
  Relay([](MapNetworkManager& m) { m.OnUpdatePartyMember(MemberUpdate(MemberType::Add, kParty, "cat-1", "Cat")); });
  // Being in the party list is not enough for a player of this server: the record must carry the
  // id too, as later lookups start from it.
  EXPECT_EQ(worlds.OnServer("cat-1")->record.PartyId(), kParty);
  ASSERT_FALSE(cat->manager->partyUpdates.empty());
  // The first thing Cat hears must be Create, because her client holds no party yet that a member
  // update could apply to.
  EXPECT_EQ(cat->manager->partyUpdates.front().type, UpdatePartyMessage::UpdateType::Create);
  EXPECT_EQ(cat->manager->partyUpdates.front().id, kParty);
  EXPECT_EQ(MemberIdsHeard(*ann, MemberType::Add), std::vector<std::string>{"106 cat-1"});
}

TEST_F(MapRelayTest, ARemoveOfALocalMemberClearsItsPartyTerminatesItAndTellsTheRest) {
  Relay([](MapNetworkManager& m) { m.OnUpdatePartyMember(MemberUpdate(MemberType::Remove, kParty, "bob-1", "")); });
  EXPECT_EQ(worlds.OnServer("bob-1")->record.PartyId(), 0);
  // Bob gets a single Terminate and no member update about himself: to the one removed, the party
  // simply ends. Ann, who stays, hears a Remove instead.
  ASSERT_EQ(bob->manager->partyUpdates.size(), 1u);
  EXPECT_EQ(bob->manager->partyUpdates[0].type, UpdatePartyMessage::UpdateType::Terminate);
  EXPECT_TRUE(bob->manager->memberUpdates.empty());
  EXPECT_EQ(MemberIdsHeard(*ann, MemberType::Remove), std::vector<std::string>{"106 bob-1"});
  EXPECT_TRUE(cat->manager->memberUpdates.empty());
  // The party itself lives on with Ann and Dan, so the lookup still finds it.
  EXPECT_FALSE(Party()->IsMember("bob-1"));
  EXPECT_EQ(worlds.OnServer("ann-1")->record.PartyId(), kParty);
}

TEST_F(MapRelayTest, APartyTerminateClearsEveryLocalMemberAndDropsTheParty) {
  UpdatePartyMessage terminate;
  terminate.type = UpdatePartyMessage::UpdateType::Terminate;
  terminate.id = kParty;
  Relay([&](MapNetworkManager& m) { m.OnUpdateParty(terminate); });
  // The whole party goes, including Dan, who has no character here to clear.
  EXPECT_EQ(Party(), nullptr);
  for (const char* id : {"ann-1", "bob-1"}) EXPECT_EQ(worlds.OnServer(id)->record.PartyId(), 0) << id;
  for (MapSessionPeer* p : {ann, bob}) {
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(p->manager->partyUpdates.size(), 1u);
    EXPECT_EQ(p->manager->partyUpdates[0].type, UpdatePartyMessage::UpdateType::Terminate);
  }
  EXPECT_TRUE(cat->manager->partyUpdates.empty());
}

TEST_F(MapRelayTest, PartyLeaderAndSettingChangesAreStoredAndTold) {
  UpdatePartyMessage leader;
  leader.type = UpdatePartyMessage::UpdateType::ChangeLeader;
  leader.id = kParty;
  // The new leader plays on another server, so a leader change must not depend on finding a local
  // character.
  leader.characterId = "dan-1";
  UpdatePartyMessage setting;
  setting.type = UpdatePartyMessage::UpdateType::Setting;
  setting.id = kParty;
  setting.shareExp = false;
  setting.shareItem = true;
  // Both changes are applied before settling, so the comparison of what Bob was told also covers
  // their order.
  Relay([&](MapNetworkManager& m) {
    m.OnUpdateParty(leader);
    m.OnUpdateParty(setting);
  });
  EXPECT_TRUE(Party()->IsLeader("dan-1"));
  EXPECT_FALSE(Party()->shareExp);
  EXPECT_TRUE(Party()->shareItem);
  std::vector<UpdatePartyMessage::UpdateType> told;
  for (const auto& u : bob->manager->partyUpdates) told.push_back(u.type);
  EXPECT_EQ(told, (std::vector<UpdatePartyMessage::UpdateType>{UpdatePartyMessage::UpdateType::ChangeLeader,
                                                               UpdatePartyMessage::UpdateType::Setting}));
  EXPECT_TRUE(cat->manager->partyUpdates.empty());
}

TEST_F(MapRelayTest, AGuildTerminateRemovesTheGuildEvenWithNoneOfItsMembersHere) {
  // A guild with id 10 whose leader and member are both elsewhere. Code that removed a guild only
  // while walking its local members would leave it behind.
  GuildData far(kGuild + 1, "Faraway", "far-1");
  far.AddMember(Member("far-2", "Far Two"));
  server.manager->State().guilds.emplace(far.id, far);
  UpdateGuildMessage terminate;
  terminate.type = UpdateGuildMessage::UpdateType::Terminate;
  terminate.id = far.id;
  Relay([&](MapNetworkManager& m) { m.OnUpdateGuild(terminate); });
  EXPECT_FALSE(server.manager->State().guilds.count(far.id));
  for (MapSessionPeer* p : {ann, bob, cat}) EXPECT_TRUE(p->manager->guildUpdates.empty());
  // Guild 9 must survive the end of guild 10, and the message is then reused with its id.
  ASSERT_NE(Guild(), nullptr);  // the other guild stays

  terminate.id = kGuild;
  Relay([&](MapNetworkManager& m) { m.OnUpdateGuild(terminate); });
  EXPECT_EQ(Guild(), nullptr);
  EXPECT_EQ(worlds.OnServer("bob-1")->record.GuildId(), 0);
  ASSERT_EQ(bob->manager->guildUpdates.size(), 1u);
  EXPECT_EQ(bob->manager->guildUpdates[0].type, UpdateGuildMessage::UpdateType::Terminate);
}

TEST_F(MapRelayTest, GuildChangesAreStoredAndToldAndRefreshTheLocalRoles) {
  UpdateGuildMessage role;
  role.type = UpdateGuildMessage::UpdateType::SetGuildMemberRole;
  role.id = kGuild;
  role.characterId = "bob-1";
  role.guildRole = 1;
  UpdateGuildMessage message;
  message.type = UpdateGuildMessage::UpdateType::SetGuildMessage;
  message.id = kGuild;
  message.guildMessage = "Meet at the bridge";
  UpdateGuildMessage gold;
  gold.type = UpdateGuildMessage::UpdateType::SetGold;
  gold.id = kGuild;
  gold.gold = 750;
  UpdateGuildMessage levels;
  levels.type = UpdateGuildMessage::UpdateType::LevelExpSkillPoint;
  levels.id = kGuild;
  levels.level = 3;
  levels.exp = 120;
  levels.skillPoint = 2;
  Relay([&](MapNetworkManager& m) {
    // Four kinds of change in one go; the order here is the order in which the clients must hear
    // them.
    for (const UpdateGuildMessage* u : {&role, &message, &gold, &levels}) m.OnUpdateGuild(*u);
  });
  GuildData& guild = *Guild();
  // The role is kept in the guild's member list and in Bob's own record. Both are checked, since
  // updating one alone would leave them at odds.
  EXPECT_EQ(guild.GetMemberRole("bob-1"), 1);
  EXPECT_EQ(worlds.OnServer("bob-1")->record.GuildRole(), 1);
  EXPECT_EQ(guild.guildMessage, "Meet at the bridge");
  EXPECT_EQ(guild.gold, 750);
  EXPECT_EQ(guild.level, 3);
  EXPECT_EQ(guild.exp, 120);
  EXPECT_EQ(guild.skillPoint, 2);
  std::vector<UpdateGuildMessage::UpdateType> told;
  // Ann is asked although the role change concerns Bob: changes are told to the local members, not
  // just to the one affected.
  for (const auto& u : ann->manager->guildUpdates) told.push_back(u.type);
  EXPECT_EQ(told,
            (std::vector<UpdateGuildMessage::UpdateType>{
                UpdateGuildMessage::UpdateType::SetGuildMemberRole, UpdateGuildMessage::UpdateType::SetGuildMessage,
                UpdateGuildMessage::UpdateType::SetGold, UpdateGuildMessage::UpdateType::LevelExpSkillPoint}));
  EXPECT_TRUE(cat->manager->guildUpdates.empty());
}

TEST_F(MapRelayTest, ARelayedGuildMemberRemoveOfALocalMemberClearsItsGuild) {
  Relay([](MapNetworkManager& m) { m.OnUpdateGuildMember(MemberUpdate(MemberType::Remove, kGuild, "ann-1", "")); });
  EXPECT_EQ(worlds.OnServer("ann-1")->record.GuildId(), 0);
  // Ann leaves the list while the guild stays, as Bob and Dan are still in it.
  EXPECT_FALSE(Guild()->IsMember("ann-1"));
  EXPECT_EQ(MemberIdsHeard(*bob, MemberType::Remove), std::vector<std::string>{"108 ann-1"});
  ASSERT_EQ(ann->manager->guildUpdates.size(), 1u);
  EXPECT_EQ(ann->manager->guildUpdates[0].type, UpdateGuildMessage::UpdateType::Terminate);
}

// ---- warps -----------------------------------------------------------------------------------------

TEST(MapWarpTarget, OnlyAHostNameOrAnIpAddressAndARealPortMayBeNamed) {
  struct Case {
    std::string address;
    // Wider than a port and signed, so values such as -5 and 65536 arrive unchanged instead of
    // wrapping into the valid range.
    int32_t port;
    bool allowed;
  };
  // Ports run from 1 to 65535, with both ends tried along with 0 and 65536. The name with a zero
  // byte is built with its length, or it would stop at "map" and be allowed. The last two pass DNS
  // limits: a label of 64 letters against 63, and 250 + 4 = 254 characters in all against 253.
  const std::vector<Case> cases = {
      {"127.0.0.1", 7780, true},
      {"::1", 1, true},
      {"map-b.example.org", 65535, true},
      {"localhost", 7780, true},
      {"127.0.0.1", 0, false},
      {"127.0.0.1", 65536, false},
      {"127.0.0.1", -5, false},
      {"", 7780, false},
      {"map b", 7780, false},
      {"map\nb", 7780, false},
      {std::string("map\0b", 5), 7780, false},
      {"-map.example", 7780, false},
      {"map-.example", 7780, false},
      {"map..example", 7780, false},
      {"map_b.example", 7780, false},
      {"map.example;rm", 7780, false},
      {std::string(64, 'a') + ".example", 7780, false},
      {std::string(250, 'a') + ".org", 7780, false},
  };
  // WarpTargetProblem gives a text naming the problem, and an empty one means the target may be
  // used.
  for (const Case& c : cases)
    EXPECT_EQ(MapNetworkManager::WarpTargetProblem(c.address, c.port).empty(), c.allowed)
        << "'" << c.address << "':" << c.port;
}

// A player joined to map server A, and map server B serving over TLS on 127.0.0.1 with the test
// authority's certificate.
class MapWarpTest : public MapNetworkManagerTest {
 protected:
  TestSupport::TestCertificates certificates;
  // Not part of worlds, so SetUp has to add its world to the clock; otherwise B would never take a
  // step.
  MapSessionPeer other{"MapServerB"};
  std::vector<MapLoginIdentity> arrivedAtB;
  MapSessionPeer* ann = nullptr;
  std::vector<std::string> scenesLoaded;

  void SetUp() override {
    MapNetworkManagerTest::SetUp();
    worlds.clock.Add(other.world);
    // Replaces the default 6000, as this fixture starts no central server for B.
    other.manager->centralNetworkPort = 0;
    // The TLS settings must be complete before StartGame opens the port.
    other.manager->tls.enabled = true;
    other.manager->tls.certificateFile = certificates.server.certificateFile;
    other.manager->tls.privateKeyFile = certificates.server.keyFile;
    // Notes who arrived and confirms nobody. For these tests, a received identity is proof enough
    // that the client reached B.
    other.manager->onLoginIdentity = [this](Engine::ConnectionId, const MapLoginIdentity& identity) {
      arrivedAtB.push_back(identity);
    };
    {
      Engine::World::Scope scope(other.world);
      other.manager->selectedCharacter = other.Record("map-Highlands", "map-Highlands", "Highlands");
      other.manager->startType = GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType::Host;
      other.manager->StartGame();
    }
    ASSERT_TRUE(other.manager->IsServer());
    ann = &Join("ann-1", "Ann");
    // Needed for the warp, not for the connection Ann already has: the client checks B's
    // certificate against this authority.
    ann->manager->tls.authorityFile = certificates.authorityFile;
    // Replaces real scene loading: notes the name and makes an empty scene of that name active,
    // creating it on first use. The list later shows whether the offline scene was ever visited.
    ann->manager->loadScene = [this](const std::string& name) {
      scenesLoaded.push_back(name);
      Engine::World& w = ann->world;
      Engine::Scene* scene = w.FindScene(name);
      if (!scene) scene = &w.CreateScene(name);
      w.SetActiveScene(*scene);
    };
  }
  // Writes the warp message directly, bypassing MoveToMapServer and its address check. Bad targets
  // thus reach the client, whose own check is the one being tested.
  void SendWarp(const std::string& address, int32_t port) {
    Engine::World::Scope scope(server.world);
    const MMOWarpMessage warp{address, port};
    server.manager->ServerSendMessage(worlds.OnServer("ann-1")->OwnerConnectionId(), MsgTypes::Warp,
                                      Engine::Delivery::ReliableOrdered,
                                      [&](Engine::NetWriter& writer) { warp.Serialize(writer); });
  }
};

TEST_F(MapWarpTest, AWarpReconnectsToTheNamedServerWithTheSameOnlineSceneAndNoOfflineScene) {
  // Both ways back to a menu are named "Home", so an ordinary disconnect handling during the warp
  // would show in scenesLoaded.
  ann->gameInstance->homeScene.sceneName = "Home";
  ann->manager->offlineScene = "Home";
  // As the client instance starts a map client.
  ann->manager->onlineScene = "Meadow";
  const std::string onlineScene = ann->manager->onlineScene;
  int warpEvents = 0;
  ann->manager->onClientWarp.Add([&] { ++warpEvents; });
  SendWarp("127.0.0.1", other.manager->ServerPort());
  // Leaving A, connecting to B and the TLS handshake take many frames, hence the larger bound of
  // 900.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !arrivedAtB.empty(); }, 900));
  // B must receive the very login used at A: the player is not asked to log in again.
  EXPECT_EQ(arrivedAtB[0].userId, "user-ann-1");
  EXPECT_EQ(arrivedAtB[0].accessToken, "token-ann-1");
  EXPECT_EQ(arrivedAtB[0].characterId, "ann-1");
  EXPECT_TRUE(ann->manager->IsClientConnectionSecure());
  EXPECT_EQ(ann->manager->onlineScene, onlineScene);
  for (const std::string& scene : scenesLoaded) EXPECT_NE(scene, "Home");
  // Ann's onClientWarp must stay silent while she changes servers this way.
  EXPECT_EQ(warpEvents, 0);
  // It left map server A.
  EXPECT_TRUE(worlds.clock.StepUntil([&] { return worlds.OnServer("ann-1") == nullptr; }));
}

TEST_F(MapWarpTest, AWarpToABadAddressOrPortOrWithoutAnAuthorityIsLoggedAndIgnored) {
  struct Case {
    const char* what;
    std::string address;
    int32_t port;
    bool withAuthority;
  };
  // The port B really listens on, so in the cases using it the connection would work but for the
  // one fault named.
  const uint16_t good = other.manager->ServerPort();
  const std::vector<Case> cases = {
      {"no port", "127.0.0.1", 0, true},
      {"a port past 65535", "127.0.0.1", 70000, true},
      {"an address with a space", "127.0.0.1 evil", good, true},
      {"an address with a control character", "127.0.0.1\r\n", good, true},
      {"an address too long", std::string(300, 'a'), good, true},
      {"no address", "", good, true},
      {"no authority to check the certificate", "127.0.0.1", good, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set in each round, because Ann is the same client throughout and the last case takes the
    // authority away.
    ann->manager->tls.authorityFile = c.withAuthority ? certificates.authorityFile : "";
    Engine::LogCapture log;
    SendWarp(c.address, c.port);
    worlds.clock.StepFrames(10);
    EXPECT_TRUE(Logged(log, "[MapNetworkManager] A warp"));
    // Ignoring a warp means staying put: the connection to A and the character there are kept, and
    // B has seen no one.
    EXPECT_TRUE(ann->manager->IsClientConnected());
    EXPECT_NE(worlds.OnServer("ann-1"), nullptr);
    EXPECT_TRUE(arrivedAtB.empty());
  }
}

// ---- registration at the central server ----------------------------------------------------------

TEST(MapServerRegistration, TheMapServerRegistersAtTheRealCentralServerWithItsPort) {
  TestSupport::RealCentralWorld central;
  ASSERT_TRUE(central.Start());
  MapServerWorlds worlds;
  // The central server's world joins the map server's clock, so one StepUntil drives both ends of
  // the registration.
  worlds.clock.Add(central.world);
  MapNetworkManager& manager = *worlds.server.manager;
  // The port, TLS settings and secret are set before Start, so the register has them when it first
  // connects.
  manager.centralNetworkPort = central.Port();
  manager.CentralRegister()->tls = central.ClientTls();
  manager.CentralRegister()->registerSecret = TestSupport::RealCentralWorld::kSecret;
  Engine::LogCapture log;
  ASSERT_TRUE(worlds.Start());
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return manager.CentralRegister()->IsRegisteredToCentralServer(); }, 900));
  const auto found = central.server->Registry()->Find(CentralServerPeerType::MapServer, "Meadow");
  ASSERT_TRUE(found.has_value());
  // The registry must hold the port players connect to, not the one used for the link to the
  // central server.
  EXPECT_EQ(found->networkPort, manager.ServerPort());
  EXPECT_EQ(found->networkAddress, "127.0.0.1");
  // Searched after a full registration, when the secret has already been used.
  EXPECT_FALSE(Logged(log, TestSupport::RealCentralWorld::kSecret));

  // Stopping the server stops the register's client.
  {
    Engine::World::Scope scope(worlds.server.world);
    manager.StopServer();
  }
  EXPECT_FALSE(manager.CentralRegister()->IsClient());
}

// The role's pieces on the shipped content: the map's world as the dedicated host builds it,
// with the map manager serving TLS to its players and registering at the central server.
TEST(MapServerRole, TheShippedMapIsServedOverTlsRegisteredAndSpawnsOnlyConfirmedPlayers) {
  TestSupport::RealCentralWorld central;
  central.settings.startMapName = "OpenWorld";
  ASSERT_TRUE(central.Start());
  // Declared before the host and so destroyed after it: the folder outlasts the server that is
  // given its path.
  TempFolder data;
  const Roadhaven::MapServerRoleSettings settings =
      TestSupport::MapRoleSettings(central, "OpenWorld", data.Path().string());
  ASSERT_EQ(Roadhaven::MapServerSettingsProblem(settings), "");

  Engine::LogCapture log;
  GameAssets::Scripts::Data::LanHostServer host(Roadhaven::MapHostSettings(settings),
                                                Roadhaven::MapManagerFactory(settings));
  ASSERT_TRUE(host.Start());
  // The host builds its manager through the factory passed in; the cast proves that this is a map
  // manager and not the LAN one.
  auto* manager = dynamic_cast<MapNetworkManager*>(host.Manager());
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->tls.enabled);
  bool registered = false;
  // The host steps itself, but the central world has to be stepped by hand with the same frame
  // time. Without that the registration would get no answer and the loop would run to its bound.
  for (int frame = 0; frame < 1200 && !registered; ++frame) {
    host.Step();
    Engine::World::Scope scope(central.world);
    central.world.Step(GameAssets::Scripts::Data::LanHostServer::kFrameSeconds);
    registered = manager->CentralRegister()->IsRegisteredToCentralServer();
  }
  ASSERT_TRUE(registered);
  const auto found = central.server->Registry()->Find(CentralServerPeerType::MapServer, "OpenWorld");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->networkPort, manager->ServerPort());

  // A player's client reaches it over TLS, checking its certificate; an identity the central
  // server never gave is refused.
  MapServerWorlds::SetIdentity("user-ann", "token-of-ann", "ann-1");
  MapSessionPeer player("Player");
  player.manager->centralNetworkPort = 0;
  player.manager->tls.enabled = true;
  player.manager->tls.authorityFile = central.certificates.authorityFile;
  // Noted at the moment of connecting, because the connection is gone by the time the refusal can
  // be checked.
  bool secure = false;
  bool dropped = false;
  player.manager->onClientConnected.Add([&] { secure = player.manager->IsClientConnectionSecure(); });
  player.manager->onClientDisconnected.Add([&](const Engine::DisconnectInfo&) { dropped = true; });
  {
    Engine::World::Scope scope(player.world);
    ASSERT_TRUE(player.manager->StartClient("127.0.0.1", manager->ServerPort()));
  }
  for (int frame = 0; frame < 1200 && !dropped; ++frame) {
    host.Step();
    {
      Engine::World::Scope scope(central.world);
      central.world.Step(GameAssets::Scripts::Data::LanHostServer::kFrameSeconds);
    }
    Engine::World::Scope scope(player.world);
    player.world.Step(GameAssets::Scripts::Data::LanHostServer::kFrameSeconds);
  }
  // Together these two show the order: the TLS connection came about first, and the player was
  // refused afterwards, on the identity.
  EXPECT_TRUE(secure);
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(Logged(log, "Refused the player on connection"));

  // A player who logged in and selected a character for this map is spawned with the character
  // the central server keeps, once the central server confirmed it.
  std::vector<std::string> spawned;
  // Subscribed before the second player connects, so the spawn cannot be missed.
  manager->onCharacterSpawnStarted.Add(
      [&](Engine::ConnectionId, const PlayerCharacterData& record) { spawned.push_back(record.CharacterName()); });
  // The client world that step drives. It is null until a player exists, then Bo's, then the
  // second client's; the lambda holds it by reference and follows each change.
  Engine::World* playerWorld = nullptr;
  const auto step = [&] {
    host.Step();
    {
      Engine::World::Scope scope(central.world);
      central.world.Step(GameAssets::Scripts::Data::LanHostServer::kFrameSeconds);
    }
    if (playerWorld) {
      Engine::World::Scope scope(*playerWorld);
      playerWorld->Step(GameAssets::Scripts::Data::LanHostServer::kFrameSeconds);
    }
  };
  TestSupport::RealCentralPlayer bo(central, step);
  playerWorld = &bo.world;
  ASSERT_TRUE(bo.SignUpWith("bo", "Hero"));
  ASSERT_EQ(bo.Select(), Engine::AckResponseCode::Success);
  // Must come after sign-up and selection, which produce the user id, token and character id the
  // map client shows.
  MapServerWorlds::SetIdentity(bo.userId, bo.accessToken, bo.characterId);
  MapSessionPeer second("Second");
  second.manager->centralNetworkPort = 0;
  second.manager->tls.enabled = true;
  second.manager->tls.authorityFile = central.certificates.authorityFile;
  {
    Engine::World::Scope scope(second.world);
    ASSERT_TRUE(second.manager->StartClient("127.0.0.1", manager->ServerPort()));
  }
  // From here on the map client is stepped in place of Bo's, whose part ended with the selection.
  playerWorld = &second.world;
  for (int frame = 0; frame < 1200 && spawned.empty(); ++frame) step();
  // "Hero" was given at the central server and never to the map client, so the name shows where
  // the spawned record came from.
  EXPECT_EQ(spawned, std::vector<std::string>{"Hero"});
  EXPECT_FALSE(Logged(log, TestSupport::RealCentralWorld::kSecret));
  EXPECT_FALSE(Logged(log, "token-of-ann"));
  EXPECT_FALSE(Logged(log, bo.accessToken));
  // The identity is kept in static client data, so it is cleared lest a later test in the same
  // process start with Bo's login.
  MMOClientInstance::ClearClientData();
  host.Stop();
}

TEST(MapServerRole, SettingsThatCannotServeAreNamed) {
  // The file names are plain text here. The check accepts them although the test creates no such
  // files, so it judges whether the settings are filled in, not what the files hold.
  Roadhaven::MapServerRoleSettings ok;
  ok.mapId = "OpenWorld";
  ok.certificateFile = "server.pem";
  ok.privateKeyFile = "server.key";
  ok.centralAuthorityFile = "authority.pem";
  ok.registerSecret = "s";
  EXPECT_EQ(Roadhaven::MapServerSettingsProblem(ok), "");
  // Every change spoils one field of otherwise good settings, so a non-empty answer can be traced
  // to that field.
  const std::vector<std::pair<const char*, std::function<void(Roadhaven::MapServerRoleSettings&)>>> cases = {
      {"no map", [](auto& s) { s.mapId.clear(); }},
      {"no certificate", [](auto& s) { s.certificateFile.clear(); }},
      {"no key", [](auto& s) { s.privateKeyFile.clear(); }},
      {"no authority", [](auto& s) { s.centralAuthorityFile.clear(); }},
      {"no secret", [](auto& s) { s.registerSecret.clear(); }},
      {"no central port", [](auto& s) { s.centralPort = 0; }},
  };
  for (const auto& [what, change] : cases) {
    // A new copy for each case keeps the changes from adding up.
    Roadhaven::MapServerRoleSettings s = ok;
    change(s);
    EXPECT_NE(Roadhaven::MapServerSettingsProblem(s), "") << what;
    // RunMapServer must turn the same settings down by itself and return 1, so a caller that skips
    // the check still gets a failure code.
    EXPECT_EQ(Roadhaven::RunMapServer(s, [] { return true; }), 1) << what;
  }
}

}  // namespace
}  // namespace Varkendel::MMO
