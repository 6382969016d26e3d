#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/NetReader.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoLoginIdentity.h"
#include "mmo/messages/MmoMapPlayerMessages.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/IAppServer.h"
#include "mmo/servers/MapPlayerAdmission.h"
#include "support/FakeAppServer.h"
#include "support/RealCentralPlayer.h"
#include "support/RealCentralWorld.h"
#include "support/TestClock.h"

namespace Varkendel::MMO {
namespace {

using Code = Engine::AckResponseCode;
using Reason = MapPlayerAdmission::RefuseReason;

// One map server as its manager would hold the admission: its register, pumped every frame, and
// what the admission told it.
struct MapServerSide {
  Engine::World world;
  TestSupport::FakeAppServer app;
  CentralAppServerRegister* reg = nullptr;
  std::unique_ptr<MapPlayerAdmission> admission;
  std::vector<std::pair<Engine::ConnectionId, std::shared_ptr<PlayerCharacterData>>> spawned;
  std::vector<std::pair<Engine::ConnectionId, Reason>> refused;

  void Create(const TestSupport::RealCentralWorld& central, const std::string& mapId, const std::string& secret,
              const std::string& admitsFor) {
    Engine::World::Scope scope(world);
    app.centralPort = central.Port();
    app.appPort = 8200;
    app.mapId = mapId;
    reg = &CentralAppServerRegister::Create(*Engine::GameObject::Create(world, "MapServer"), app);
    reg->tls = central.ClientTls();
    reg->registerSecret = secret;
    reg->requestTimeoutSeconds = 3.0;
    reg->logInfo = true;
    admission = std::make_unique<MapPlayerAdmission>(*reg, admitsFor);
    admission->onSpawn = [this](Engine::ConnectionId c, std::shared_ptr<PlayerCharacterData> character) {
      spawned.emplace_back(c, std::move(character));
    };
    admission->onRefuse = [this](Engine::ConnectionId c, Reason reason) { refused.emplace_back(c, reason); };
  }
  void Start() {
    Engine::World::Scope scope(world);
    reg->OnStartServer();
  }
  void Pump() {
    Engine::World::Scope scope(world);
    reg->Pump();
  }
  void Admit(Engine::ConnectionId c, const MapLoginIdentity& identity) {
    Engine::World::Scope scope(world);
    admission->Admit(c, identity);
  }
  void Save(const PlayerCharacterData& character) {
    Engine::World::Scope scope(world);
    admission->Save(character);
  }
  bool Heard() const { return !spawned.empty() || !refused.empty(); }
};

// The real central server, two fake map servers registered for "Meadow" (where the central
// server sends every selected character) and "Harbor", and real players on the central road.
class MapPlayerAdmissionTest : public ::testing::Test {
 protected:
  Engine::LogCapture log;
  TestSupport::RealCentralWorld central;
  TestSupport::TestClock clock;
  MapServerSide meadow;
  MapServerSide harbor;
  std::vector<std::unique_ptr<TestSupport::RealCentralPlayer>> players;

  void SetUp() override {
    ASSERT_TRUE(central.Start());
    clock.Add(central.world);
    clock.Add(meadow.world);
    clock.Add(harbor.world);
    meadow.Create(central, "Meadow", TestSupport::RealCentralWorld::kSecret, "Meadow");
    harbor.Create(central, "Harbor", TestSupport::RealCentralWorld::kSecret, "Harbor");
    meadow.Start();
    harbor.Start();
    ASSERT_TRUE(
        Until([&] { return meadow.reg->IsRegisteredToCentralServer() && harbor.reg->IsRegisteredToCentralServer(); }));
  }

  void TearDown() override {
    // No token, of any player, in any line at any level.
    for (const auto& player : players) {
      if (player->accessToken.empty()) continue;
      for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find(player->accessToken), std::string::npos) << entry.message;
    }
  }

  void Step() {
    clock.Step();
    meadow.Pump();
    harbor.Pump();
  }
  bool Until(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }

  // A player who signed up, logged in, created `character` and (when `select`) selected it.
  TestSupport::RealCentralPlayer& Player(const std::string& name, const std::string& character, bool select = true) {
    players.push_back(std::make_unique<TestSupport::RealCentralPlayer>(central, [this] { Step(); }));
    auto& player = *players.back();
    clock.Add(player.world);
    EXPECT_TRUE(player.SignUpWith(name, character));
    if (select) {
      EXPECT_EQ(player.Select(), Code::Success);
    }
    return player;
  }
  static MapLoginIdentity IdentityOf(const TestSupport::RealCentralPlayer& player) {
    return {player.userId, player.accessToken, player.characterId};
  }

  std::shared_ptr<PlayerCharacterData> Stored(const TestSupport::RealCentralPlayer& player) {
    const auto record = central.store->FindCharacter(player.userId, player.characterId);
    if (!record) return nullptr;
    Engine::World::Scope scope(central.world);
    Engine::NetReader reader(record->data);
    return PlayerCharacterDataNetForm::DeserializeCharacterData(reader);
  }
};

TEST_F(MapPlayerAdmissionTest, AConfirmedPlayerArrivesWithTheCharacterTheCentralServerKeeps) {
  auto& ann = Player("ann", "Hero");
  meadow.Admit(101, IdentityOf(ann));
  EXPECT_TRUE(meadow.admission->IsWaiting(101));
  ASSERT_TRUE(Until([&] { return meadow.Heard(); }));
  EXPECT_TRUE(meadow.refused.empty());
  ASSERT_EQ(meadow.spawned.size(), 1u);
  EXPECT_EQ(meadow.spawned[0].first, 101);
  ASSERT_TRUE(meadow.spawned[0].second);
  EXPECT_EQ(meadow.spawned[0].second->Id(), ann.characterId);
  EXPECT_EQ(meadow.spawned[0].second->CharacterName(), "Hero");
  EXPECT_FALSE(meadow.admission->IsWaiting(101));
}

class MapPlayerAdmissionRefusals;

// What a case does before its player's identity reaches the map server, and what it sends.
struct RefusalCase {
  const char* name;
  // Given the fixture and the selected player "ann" (a second, "bo", is there to borrow from),
  // prepares the world and returns the identity the map server hears.
  std::function<MapLoginIdentity(MapPlayerAdmissionRefusals&, TestSupport::RealCentralPlayer& ann,
                                 TestSupport::RealCentralPlayer& bo)>
      prepare;
  bool onHarbor = false;           // heard by the map server of "Harbor" instead of "Meadow"
  bool leavesAtOnce = false;       // the player leaves right after its identity went out
  std::optional<Reason> expected;  // none: the player is neither spawned nor refused
};

class MapPlayerAdmissionRefusals : public MapPlayerAdmissionTest, public ::testing::WithParamInterface<RefusalCase> {
 public:
  // The fixture's parts a case reaches.
  TestSupport::RealCentralWorld& Central() { return central; }
  MapServerSide& Meadow() { return meadow; }
  bool Wait(const std::function<bool()>& done) { return Until(done); }
};

TEST_P(MapPlayerAdmissionRefusals, IsRefusedAndNotSpawned) {
  auto& ann = Player("ann", "Hero");
  auto& bo = Player("bo", "Scout");
  const RefusalCase& c = GetParam();
  const MapLoginIdentity identity = c.prepare(*this, ann, bo);
  MapServerSide& side = c.onHarbor ? harbor : meadow;
  side.Admit(202, identity);
  if (c.leavesAtOnce) {
    Engine::World::Scope scope(side.world);
    side.admission->PlayerLeft(202);
  }
  Until([&] { return side.Heard(); }, 60 * 5);
  Until([] { return false; }, 60 * 4);  // past the check's time-out: whatever was to come came
  EXPECT_FALSE(side.admission->IsWaiting(202));
  for (const auto& [connection, character] : side.spawned) EXPECT_NE(connection, 202);
  if (!c.expected) {
    EXPECT_TRUE(side.refused.empty());
    return;
  }
  ASSERT_FALSE(side.refused.empty());
  EXPECT_EQ(side.refused.back(), std::make_pair(Engine::ConnectionId{202}, *c.expected))
      << MapPlayerAdmission::ReasonName(side.refused.back().second);
}

const RefusalCase kRefusals[] = {
    {"WrongToken",
     [](auto&, auto& ann, auto&) {
       MapLoginIdentity id{ann.userId, std::string(64, 'f'), ann.characterId};
       return id;
     },
     false, false, Reason::InvalidAccessToken},
    {"ExpiredToken",
     [](auto& t, auto& ann, auto&) {
       t.Central().accountsNow += t.Central().settings.accounts.tokenLifetimeSeconds + 1;
       return MapLoginIdentity{ann.userId, ann.accessToken, ann.characterId};
     },
     false, false, Reason::InvalidAccessToken},
    {"RevokedByLogout",
     [](auto&, auto& ann, auto&) {
       EXPECT_EQ(ann.Logout(), Engine::AckResponseCode::Success);
       return MapLoginIdentity{ann.userId, ann.accessToken, ann.characterId};
     },
     false, false, Reason::InvalidAccessToken},
    {"AnotherUsersCharacter",
     [](auto&, auto& ann, auto& bo) {
       return MapLoginIdentity{ann.userId, ann.accessToken, bo.characterId};
     },
     false, false, Reason::NotOwner},
    {"SelectedForAnotherMap",
     [](auto&, auto& ann, auto&) {
       return MapLoginIdentity{ann.userId, ann.accessToken, ann.characterId};
     },
     true, false, Reason::NotSelectedForThisMap},
    {"ACharacterThatWasNotSelected",
     [](auto&, auto& ann, auto&) {
       // A second character of the same user, never selected.
       EXPECT_EQ((ann.template Ask<ResponseCreateCharacterMessage>([&](auto done) {
                   PlayerCharacterData record;
                   record.SetCharacterName("Second");
                   ann.client->RequestCreateCharacter(record, done);
                 })),
                 Engine::AckResponseCode::Success);
       ResponseCharactersMessage list;
       ann.template Ask<ResponseCharactersMessage>([&](auto done) { ann.client->RequestCharacters(done); }, &list);
       return MapLoginIdentity{ann.userId, ann.accessToken, list.characters.back()->Id()};
     },
     false, false, Reason::NotSelectedForThisMap},
    {"AReplayOfAnAdmittedIdentity",
     [](auto& t, auto& ann, auto&) {
       MapLoginIdentity id{ann.userId, ann.accessToken, ann.characterId};
       t.Meadow().Admit(201, id);
       EXPECT_TRUE(t.Wait([&] { return t.Meadow().Heard(); }));
       EXPECT_EQ(t.Meadow().spawned.size(), 1u);
       return id;
     },
     false, false, Reason::InvalidAccessToken},
    {"ASecondIdentityOnAWaitingConnection",
     [](auto& t, auto& ann, auto& bo) {
       t.Meadow().Admit(202, MapLoginIdentity{bo.userId, bo.accessToken, bo.characterId});
       return MapLoginIdentity{ann.userId, ann.accessToken, ann.characterId};
     },
     false, false, Reason::AlreadyWaiting},
    {"APlayerGoneBeforeTheAnswer",
     [](auto&, auto& ann, auto&) {
       return MapLoginIdentity{ann.userId, ann.accessToken, ann.characterId};
     },
     false, true, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, MapPlayerAdmissionRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapPlayerAdmissionTest, OnlyARegisteredMapServerForTheNamedMapIsAnswered) {
  auto& ann = Player("ann", "Hero");
  // A map server that is not registered yet refuses at once and says why.
  MapServerSide early;
  clock.Add(early.world);
  early.Create(central, "Meadow", "not-the-deployment-secret", "Meadow");
  early.Admit(301, IdentityOf(ann));
  ASSERT_EQ(early.refused.size(), 1u);
  EXPECT_EQ(early.refused[0].second, Reason::NotRegistered);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not registered at the central server yet"));

  // A registered map server asking about another map than its own hears nothing: its players
  // are refused when the check times out, and the central server logs the dropped check.
  MapServerSide wrongMap;
  clock.Add(wrongMap.world);
  wrongMap.Create(central, "Cove", TestSupport::RealCentralWorld::kSecret, "Meadow");
  wrongMap.Start();
  ASSERT_TRUE(Until([&] {
    wrongMap.Pump();
    return wrongMap.reg->IsRegisteredToCentralServer();
  }));
  wrongMap.Admit(302, IdentityOf(ann));
  ASSERT_TRUE(Until([&] {
    wrongMap.Pump();
    return wrongMap.Heard();
  }));
  ASSERT_EQ(wrongMap.refused.size(), 1u);
  EXPECT_EQ(wrongMap.refused[0].second, Reason::NoAnswer);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no map server registered for \"Meadow\""));

  // The player's own connection (logged in, no map server) asking for its character: dropped.
  RequestValidateMapPlayerMessage forged;
  forged.userId = ann.userId;
  forged.accessToken = ann.accessToken;
  forged.characterId = ann.characterId;
  forged.mapId = "Meadow";
  ann.client->requestTimeoutSeconds = 2.0;
  bool answered = false;
  {
    Engine::World::Scope scope(ann.world);
    ann.client->RegisterClientResponse(MMOMessageTypes::ResponseValidateMapPlayer);
    ann.client->ClientSendRequest(
        MMOMessageTypes::RequestValidateMapPlayer, [&](Engine::NetWriter& w) { forged.SerializeData(w); },
        [&](Code code, Engine::NetReader*) { answered = code != Code::Timeout; });
  }
  Until([&] { return ann.client->PendingRequestCount() == 0; }, 60 * 40);
  EXPECT_FALSE(answered);

  // None of these spent the selection: the real map server still admits the player.
  meadow.Admit(303, IdentityOf(ann));
  ASSERT_TRUE(Until([&] { return meadow.Heard(); }));
  ASSERT_EQ(meadow.spawned.size(), 1u);
}

TEST_F(MapPlayerAdmissionTest, ASaveFromTheConfirmingServerIsWhatTheNextSelectionBrings) {
  auto& ann = Player("ann", "Hero");
  auto& bo = Player("bo", "Scout");
  meadow.Admit(101, IdentityOf(ann));
  ASSERT_TRUE(Until([&] { return meadow.Heard(); }));
  ASSERT_EQ(meadow.spawned.size(), 1u);
  std::shared_ptr<PlayerCharacterData> played = meadow.spawned[0].second;

  // Another map server may not save her, and the confirming one only her.
  played->SetLevel(5);
  harbor.Save(*played);
  auto borrowed = std::make_shared<PlayerCharacterData>();
  borrowed->SetId(bo.characterId);
  borrowed->SetCharacterName("Scout");
  borrowed->SetLevel(40);
  meadow.Save(*borrowed);
  ASSERT_TRUE(Until([&] { return harbor.admission->SavesWaiting() == 0 && meadow.admission->SavesWaiting() == 0; }));
  EXPECT_EQ(Stored(ann)->Level(), 1);
  EXPECT_EQ(Stored(bo)->Level(), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "refused the save of character " + ann.characterId));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "refused the save of character " + bo.characterId));

  // The confirming server's save lands, after its link to the central server dropped and came
  // back too, renamed back if it tried.
  {
    Engine::World::Scope scope(central.world);
    central.server->Disconnect(
        central.server->Registry()->Find(CentralServerPeerType::MapServer, "Meadow")->connectionId);
  }
  ASSERT_TRUE(Until([&] { return !meadow.reg->IsRegisteredToCentralServer(); }));
  ASSERT_TRUE(Until([&] { return meadow.reg->IsRegisteredToCentralServer(); }, 60 * 8));
  played->SetLevel(9);
  played->SetCharacterName("Impostor");
  meadow.Save(*played);
  ASSERT_TRUE(Until([&] { return meadow.admission->SavesWaiting() == 0; }));
  ASSERT_TRUE(Stored(ann));
  EXPECT_EQ(Stored(ann)->Level(), 9);
  EXPECT_EQ(Stored(ann)->CharacterName(), "Hero");

  // Back on the central road: the session returns with the token, a new selection is made, and
  // the map server's next check brings the saved character.
  ann.Disconnect();
  ASSERT_TRUE(ann.Connect());
  ASSERT_EQ(ann.Validate(), Code::Success);
  ASSERT_EQ(ann.Select(), Code::Success);
  meadow.Admit(102, IdentityOf(ann));
  ASSERT_TRUE(Until([&] { return meadow.spawned.size() == 2; }));
  EXPECT_EQ(meadow.spawned[1].second->Level(), 9);
  EXPECT_EQ(meadow.spawned[1].second->CharacterName(), "Hero");

  // A new selection ends the last map server's right to save: after a logout nobody may.
  ASSERT_EQ(ann.Logout(), Code::Success);
  played->SetLevel(12);
  meadow.Save(*played);
  ASSERT_TRUE(Until([&] { return meadow.admission->SavesWaiting() == 0; }));
  EXPECT_EQ(Stored(ann)->Level(), 9);
}

}  // namespace
}  // namespace Varkendel::MMO
