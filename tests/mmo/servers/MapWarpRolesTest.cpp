// The multi-server road through the real roles in one process: the central server, the map
// server roles of Meadow and Highlands as roadhaven-server builds them, and a game client as
// the running game starts it in the multi-server mode (its session's manager the map client).
// The client logs in and selects through its client instance, reaches Meadow's server over TLS,
// is spawned there once the central server confirmed it, and is warped to Highlands' server,
// where it arrives at the warp's place. Warps that cannot go leave the player where it is.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LanHostServer.h"
#include "app/MapServerRole.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "engine/net/NetReader.h"
#include "engine/storage/TempFolder.h"
#include "entities/npc/GameNpcEntity.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/MapNetworkManager.h"
#include "net/ISessionPlayerCharacter.h"
#include "support/CapturedLog.h"
#include "support/MapRoleSettings.h"
#include "support/MmoGameClient.h"
#include "support/RealCentralWorld.h"

namespace Varkendel::MMO {
namespace {

using GameAssets::Scripts::Data::LanHostServer;

class MapWarpRolesTest : public ::testing::Test {
 protected:
  TestSupport::RealCentralWorld central;
  TempFolder dataA;
  TempFolder dataB;
  std::unique_ptr<LanHostServer> meadow;
  std::unique_ptr<LanHostServer> highlands;
  std::unique_ptr<TestSupport::MmoGameClient> player;

  void SetUp() override {
    ASSERT_TRUE(central.Start());
    meadow = StartMap("Meadow", dataA);
    highlands = StartMap("Highlands", dataB);
    ASSERT_TRUE(meadow && highlands);
    player = std::make_unique<TestSupport::MmoGameClient>(central, [this] { Step(); });
    ASSERT_TRUE(Until([&] {
      return Served(*meadow)->CentralRegister()->IsRegisteredToCentralServer() &&
             Served(*highlands)->CentralRegister()->IsRegisteredToCentralServer();
    }));
  }
  void TearDown() override {
    player.reset();
    if (highlands) highlands->Stop();
    if (meadow) meadow->Stop();
  }

  std::unique_ptr<LanHostServer> StartMap(const std::string& map, const TempFolder& data) {
    const Roadhaven::MapServerRoleSettings settings = TestSupport::MapRoleSettings(central, map, data.Path().string());
    auto host =
        std::make_unique<LanHostServer>(Roadhaven::MapHostSettings(settings), Roadhaven::MapManagerFactory(settings));
    if (!host->Start()) return nullptr;
    return host;
  }
  static MapNetworkManager* Served(LanHostServer& host) { return dynamic_cast<MapNetworkManager*>(host.Manager()); }

  // One frame of every world: the two map servers, the central server and the game.
  void Step() {
    meadow->Step();
    highlands->Step();
    {
      Engine::World::Scope scope(central.world);
      central.world.Step(LanHostServer::kFrameSeconds);
    }
    if (player) {
      Engine::World::Scope scope(player->World());
      player->World().Step(LanHostServer::kFrameSeconds);
    }
  }
  bool Until(const std::function<bool()>& done, int frames = 1800) {
    for (int frame = 0; frame < frames && !done(); ++frame) Step();
    return done();
  }

  static INetPlayerCharacter* On(LanHostServer& host, const std::string& characterId) {
    INetPlayerCharacter* character = nullptr;
    return host.Manager()->TryGetPlayerCharacterById(characterId, character) ? character : nullptr;
  }
  // The character as the central server stores it.
  std::shared_ptr<PlayerCharacterData> Stored(const std::string& characterId) {
    const auto record = central.store->FindCharacter(MMOClientInstance::UserId, characterId);
    if (!record) return nullptr;
    Engine::World::Scope scope(central.world);
    Engine::NetReader reader(record->data);
    return PlayerCharacterDataNetForm::DeserializeCharacterData(reader);
  }
  void Warp(LanHostServer& host, INetPlayerCharacter& character, const std::string& map,
            const Engine::Vector3& position) {
    Engine::World::Scope scope(host.World());
    host.Manager()->WarpCharacter(character, map, position, true, Engine::Vector3{0, 90, 0});
  }
};

TEST_F(MapWarpRolesTest, TheGameReachesItsMapServerIsSpawnedAfterTheCheckAndWarpsToTheOtherMap) {
  TestSupport::CapturedLog log;
  const std::string characterId = player->SignUp("ann", "Ann");
  ASSERT_FALSE(characterId.empty());
  MapNetworkManager* mapClient = player->MapClient();
  ASSERT_NE(mapClient, nullptr) << "the game's session manager is the map client";
  ASSERT_TRUE(player->SelectAndGo(characterId));

  // Meadow's server checks the identity with the central server and spawns the character it keeps.
  ASSERT_TRUE(Until([&] { return On(*meadow, characterId) != nullptr; })) << "not spawned on Meadow";
  EXPECT_TRUE(log.Has("map \"Meadow\" admits user"));
  EXPECT_TRUE(mapClient->IsClientConnectionSecure());
  EXPECT_FALSE(player->client->IsConnectedToCentralServer());
  // The game plays it: its own client owns the character, and sees the map's NPC.
  ASSERT_TRUE(Until([&] { return player->Plays(); }));
  EXPECT_EQ(mapClient->HostCharacter()->CharacterName(), "Ann");
  EXPECT_TRUE(Until([&] { return !player->World().FindObjectsOfType<GameNpcEntity>().empty(); }))
      << "the map's NPC never reached the client";

  // A warp portal on Meadow sends it to Highlands.
  Warp(*meadow, *On(*meadow, characterId), "Highlands", Engine::Vector3{5, 1, 7});
  ASSERT_TRUE(Until([&] { return On(*highlands, characterId) != nullptr; })) << "not spawned on Highlands";
  EXPECT_TRUE(Until([&] { return On(*meadow, characterId) == nullptr; }));
  ASSERT_TRUE(Until([&] { return player->Plays(); }));
  EXPECT_EQ(mapClient->HostCharacter()->CharacterName(), "Ann");
  EXPECT_EQ(mapClient->onlineScene, "Meadow");  // the same online scene, as the warp keeps it
  EXPECT_TRUE(mapClient->IsClientConnectionSecure());
  // It arrived at the warp's place, as the central server stored it.
  ISessionPlayerCharacter* arrived = BaseGameNetworkManager::SessionCharacterOf(*On(*highlands, characterId));
  ASSERT_NE(arrived, nullptr);
  EXPECT_FLOAT_EQ(arrived->CharacterRecord().CurrentPosition().x, 5);
  EXPECT_FLOAT_EQ(arrived->CharacterRecord().CurrentPosition().z, 7);
  EXPECT_FLOAT_EQ(arrived->CharacterRecord().CurrentRotation().y, 90);
  const auto stored = Stored(characterId);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->CurrentMapName(), "Highlands");
  EXPECT_FLOAT_EQ(stored->CurrentPosition().x, 5);
  // Meadow's save of the character it let go did not put it back there.
  for (int frame = 0; frame < 60; ++frame) Step();
  EXPECT_EQ(Stored(characterId)->CurrentMapName(), "Highlands");
  EXPECT_FALSE(log.Has("refused the save"));
  EXPECT_FALSE(log.Has(MMOClientInstance::AccessToken));

  // Played again later, the character starts where the warp left it.
  {
    Engine::World::Scope scope(player->World());
    player->client->StopMapClient();
  }
  ASSERT_TRUE(Until([&] { return On(*highlands, characterId) == nullptr; }));
  // Highlands saved it where it stood as it left (its answer is in well within a second).
  for (int frame = 0; frame < 60; ++frame) Step();
  EXPECT_TRUE(log.Has("Player 'Ann' left"));
  EXPECT_EQ(Stored(characterId)->CurrentMapName(), "Highlands");
  EXPECT_NEAR(Stored(characterId)->CurrentPosition().x, 5, 0.5);
  EXPECT_NEAR(Stored(characterId)->CurrentPosition().z, 7, 0.5);
  ASSERT_TRUE(player->LogIn("ann"));
  ASSERT_TRUE(player->SelectAndGo(characterId));
  ASSERT_TRUE(Until([&] { return On(*highlands, characterId) != nullptr && player->Plays(); }))
      << "the selection did not start the character on Highlands";
  EXPECT_EQ(On(*meadow, characterId), nullptr);
}

TEST_F(MapWarpRolesTest, AWarpThatCannotGoLeavesThePlayerWhereItIs) {
  const std::string characterId = player->SignUp("bo", "Bo");
  ASSERT_FALSE(characterId.empty());
  ASSERT_TRUE(player->SelectAndGo(characterId));
  ASSERT_TRUE(Until([&] { return On(*meadow, characterId) != nullptr; }));
  MapNetworkManager* mapClient = player->MapClient();
  ASSERT_TRUE(Until([&] { return player->Plays(); }));

  struct Case {
    const char* what;
    std::function<void()> ask;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"a map this game has not", [&] { Warp(*meadow, *On(*meadow, characterId), "Nowhere", {}); },
       "this game has no such map"},
      {"a map nobody serves", [&] { Warp(*meadow, *On(*meadow, characterId), "OpenWorld", {}); }, "MapNotServed"},
      // Highlands' server asks to move a character it does not play.
      {"a map server the character is not on",
       [&] {
         Engine::World::Scope scope(highlands->World());
         auto record = std::make_shared<PlayerCharacterData>();
         record->SetId(characterId);
         Served(*highlands)->onWarpCharacter(1, record, MapNetworkManager::MapWarpRequest{"Meadow", {}, false, {}});
       },
       "NotOnThisMapServer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSupport::CapturedLog log;
    c.ask();
    EXPECT_TRUE(Until([&] { return log.Has(c.logged); }, 600));
    for (int frame = 0; frame < 30; ++frame) Step();
    EXPECT_NE(On(*meadow, characterId), nullptr);
    EXPECT_TRUE(mapClient->IsClientConnected());
    EXPECT_EQ(On(*highlands, characterId), nullptr);
    EXPECT_EQ(Stored(characterId)->CurrentMapName(), "Meadow");
  }

  // With the central server gone the warp gets no answer: the player plays on.
  central.Stop();
  ASSERT_TRUE(Until([&] { return !Served(*meadow)->CentralRegister()->IsRegisteredToCentralServer(); }));
  TestSupport::CapturedLog log;
  Warp(*meadow, *On(*meadow, characterId), "Highlands", {});
  EXPECT_TRUE(Until([&] { return log.Has("did not answer"); }, 600));
  EXPECT_NE(On(*meadow, characterId), nullptr);
  EXPECT_TRUE(mapClient->IsClientConnected());
}

}  // namespace
}  // namespace Varkendel::MMO
