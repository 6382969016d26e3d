// Which map spawner the central server asks for an instance: with two spawners registered, the
// first serving Meadow and the second Highlands, a warp to an instance of Highlands reaches the
// second after the first answered that it has no such map, and the next one goes to the second
// at once. A map no spawner serves gets the refusal the map server already handles, and after
// the spawners said so no spawner is asked again. The central server, Meadow's map server and
// the player are the real ones; the spawners start no processes (their launchers are fakes).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/LanHostServer.h"
#include "app/MapServerRole.h"
#include "engine/core/GameObject.h"
#include "engine/storage/TempFolder.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/MapNetworkManager.h"
#include "mmo/servers/MapSpawnNetworkManager.h"
#include "support/CapturedLog.h"
#include "support/FakeMapProcessLauncher.h"
#include "support/FreeUdpPort.h"
#include "support/MapRoleSettings.h"
#include "support/MmoGameClient.h"
#include "support/RealCentralWorld.h"

namespace Varkendel::MMO {
namespace {

using GameAssets::Scripts::Data::LanHostServer;

struct SpawnerAt {
  Engine::World world;
  MapSpawnNetworkManager* spawner = nullptr;
  TestSupport::FakeMapProcessLauncher* fake = nullptr;

  // The launch that started an instance of `map` after launch `from`, if any.
  std::optional<size_t> InstanceLaunch(const std::string& map, size_t from = 0) const {
    for (size_t i = from; i < fake->launches.size(); ++i)
      if (fake->Value(i, "-mapId") == map && !fake->Value(i, "-instanceId").empty()) return i;
    return std::nullopt;
  }
};

class InstanceSpawnerChoiceTest : public ::testing::Test {
 protected:
  TestSupport::RealCentralWorld central;
  TempFolder meadowData;
  std::unique_ptr<LanHostServer> meadow;
  SpawnerAt forMeadow;
  SpawnerAt forHighlands;
  std::unique_ptr<TestSupport::MmoGameClient> player;
  INetPlayerCharacter* played = nullptr;

  void SetUp() override {
    ASSERT_TRUE(central.Start());
    const Roadhaven::MapServerRoleSettings settings =
        TestSupport::MapRoleSettings(central, "Meadow", meadowData.Path().string());
    meadow =
        std::make_unique<LanHostServer>(Roadhaven::MapHostSettings(settings), Roadhaven::MapManagerFactory(settings));
    ASSERT_TRUE(meadow->Start());
    // The Meadow spawner registers first, so it is the one asked first for a map nobody knows of.
    ASSERT_TRUE(Serve(forMeadow, "Meadow"));
    ASSERT_TRUE(Until([&] { return forMeadow.spawner->CentralRegister().IsRegisteredToCentralServer(); }));
    ASSERT_TRUE(Serve(forHighlands, "Highlands"));
    ASSERT_TRUE(Until([&] {
      return forHighlands.spawner->CentralRegister().IsRegisteredToCentralServer() &&
             Served()->CentralRegister()->IsRegisteredToCentralServer();
    }));
    EXPECT_EQ(central.server->Registry()->FindAll(CentralServerPeerType::MapSpawnServer, "").size(), 2u);

    player = std::make_unique<TestSupport::MmoGameClient>(central, [this] { Step(); });
    const std::string characterId = player->SignUp("ivy", "Ivy");
    ASSERT_FALSE(characterId.empty());
    ASSERT_TRUE(player->SelectAndGo(characterId));
    ASSERT_TRUE(Until([&] { return Served()->TryGetPlayerCharacterById(characterId, played); }));
  }
  void TearDown() override {
    player.reset();
    for (SpawnerAt* at : {&forMeadow, &forHighlands}) {
      if (!at->spawner) continue;
      Engine::World::Scope scope(at->world);
      at->spawner->StopServer();
    }
    if (meadow) meadow->Stop();
  }

  bool Serve(SpawnerAt& at, const std::string& map) {
    Engine::World::Scope scope(at.world);
    at.spawner = Engine::GameObject::Create(at.world, "MapSpawner")->AddComponent<MapSpawnNetworkManager>();
    at.spawner->networkPort = 0;
    at.spawner->serverBindAddress = "127.0.0.1";
    at.spawner->centralNetworkPort = central.Port();
    at.spawner->centralTls = central.ClientTls();
    at.spawner->registerSecret = TestSupport::RealCentralWorld::kSecret;
    at.spawner->startPort = TestSupport::FreeTcpPort();
    at.spawner->spawningMaps = {map};
    auto launcher = std::make_unique<TestSupport::FakeMapProcessLauncher>();
    at.fake = launcher.get();
    at.spawner->SetLauncher(std::move(launcher));
    return at.spawner->StartServer();
  }
  MapNetworkManager* Served() const { return dynamic_cast<MapNetworkManager*>(meadow->Manager()); }
  void Step() {
    meadow->Step();
    {
      Engine::World::Scope scope(central.world);
      central.world.Step(LanHostServer::kFrameSeconds);
    }
    for (SpawnerAt* at : {&forMeadow, &forHighlands}) {
      Engine::World::Scope scope(at->world);
      at->world.Step(LanHostServer::kFrameSeconds);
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
  void WarpToInstanceOf(const std::string& map) {
    Engine::World::Scope scope(meadow->World());
    Served()->WarpCharacterToInstance(*played, map, Engine::Vector3{25, 12, 35}, false, {});
  }
  bool WarpDone() const { return !Served()->IsWarpingAway(played->NetworkEntity().OwnerConnectionId()); }
};

TEST_F(InstanceSpawnerChoiceTest, TheSpawnerThatServesTheMapIsAskedAndRemembered) {
  TestSupport::CapturedLog log;
  WarpToInstanceOf("Highlands");
  ASSERT_TRUE(Until([&] { return forHighlands.InstanceLaunch("Highlands").has_value(); }, 600))
      << "the Highlands spawner was not asked";
  EXPECT_TRUE(log.Has("refused to spawn \"Highlands\": it is no map this spawner serves"));
  EXPECT_FALSE(forMeadow.InstanceLaunch("Highlands").has_value());
  // This start fails: the warp is refused and the player plays on here.
  const size_t first = *forHighlands.InstanceLaunch("Highlands");
  forHighlands.fake->Fail(first);
  ASSERT_TRUE(Until([&] { return WarpDone(); }, 600));
  EXPECT_TRUE(log.Has("did not go through"));

  // The next warp to Highlands goes to its spawner without asking Meadow's.
  TestSupport::CapturedLog again;
  WarpToInstanceOf("Highlands");
  ASSERT_TRUE(Until([&] { return forHighlands.InstanceLaunch("Highlands", first + 1).has_value(); }, 600));
  EXPECT_FALSE(again.Has("refused to spawn"));
  EXPECT_FALSE(forMeadow.InstanceLaunch("Highlands").has_value());
}

TEST_F(InstanceSpawnerChoiceTest, AMapNoSpawnerServesIsRefusedAndThenAskedOfNone) {
  TestSupport::CapturedLog log;
  WarpToInstanceOf("OpenWorld");
  ASSERT_TRUE(Until([&] { return WarpDone(); }, 600));
  EXPECT_TRUE(log.Has("refused to spawn \"OpenWorld\""));
  EXPECT_TRUE(log.Has("no map spawner started instance \"OpenWorld-"));
  EXPECT_TRUE(log.Has("InstanceNotStarted"));
  EXPECT_FALSE(forMeadow.InstanceLaunch("OpenWorld") || forHighlands.InstanceLaunch("OpenWorld"));

  TestSupport::CapturedLog again;
  WarpToInstanceOf("OpenWorld");
  ASSERT_TRUE(Until([&] { return WarpDone() && again.Has("did not go through"); }, 600));
  EXPECT_TRUE(again.Has("no map spawner serves map \"OpenWorld\""));
  EXPECT_FALSE(again.Has("refused to spawn"));
  EXPECT_FALSE(again.Has("to start instance"));
}

}  // namespace
}  // namespace Varkendel::MMO
