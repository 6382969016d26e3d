// The multi-server windows of the MmoLobby scene against the real central server (over TLS with
// the test authority and a temporary SQLite store), driven through the UI driver on one clock:
// register, log in, create two characters, delete one, a taken name, a map server not ready, the
// selection starting the map client at a registered map server, and a request the central server
// never answers. No password, token or stored hash reaches the log on the way.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/store/SqliteAccountStore.h"
#include "support/MmoLobbyDriver.h"
#include "support/RealCentralWorld.h"
#include "support/RegisteredMapServer.h"
#include "support/TestClock.h"

namespace Varkendel::MMO {
namespace {

using TestSupport::MmoLobbyDriver;

std::string Path(const std::string& path) { return MmoLobbyDriver::At(path); }

class MmoScreensRealCentralTest : public ::testing::Test {
 protected:
  TestSupport::TestClock clock;
  TestSupport::RealCentralWorld central;
  Engine::World mapWorld;
  TestSupport::RegisteredMapServer* map = nullptr;
  std::unique_ptr<MmoLobbyDriver> lobby;

  void SetUp() override {
    ASSERT_TRUE(central.Start());
    clock.Add(central.world);
    clock.Add(mapWorld);
    {
      Engine::World::Scope scope(mapWorld);
      map = Engine::GameObject::Create(mapWorld, "MapServer")->AddComponent<TestSupport::RegisteredMapServer>();
    }
    lobby = std::make_unique<MmoLobbyDriver>(clock);
    ASSERT_TRUE(lobby->peer->report.Clean()) << lobby->peer->report.issues.front().message;
    lobby->client->CentralNetworkManagerRef()->requestTimeoutSeconds = 5;
    lobby->OfferServer(central.Port(), central.ClientTls());
    lobby->Step();
  }
  void TearDown() override { lobby.reset(); }

  void ServeMap() {
    Engine::World::Scope scope(mapWorld);
    ASSERT_TRUE(map->Serve(central.Port(), central.ClientTls(), TestSupport::RealCentralWorld::kSecret));
  }
  void RegisterAccount(const std::string& name, const std::string& password) {
    lobby->Click(Path("ServerList/Window/Connect"));
    ASSERT_TRUE(lobby->StepUntil([&] { return lobby->Visible(Path("Login")); }));
    lobby->Click(Path("Login/Window/Register"));
    ASSERT_TRUE(lobby->Visible(Path("Register")));
    lobby->Type(Path("Register/Window/Username"), name);
    lobby->Type(Path("Register/Window/Password"), password);
    lobby->Type(Path("Register/Window/ConfirmPassword"), password);
    lobby->Click(Path("Register/Window/Register"));
    ASSERT_TRUE(lobby->Settle());
    ASSERT_TRUE(lobby->Visible(Path("Login")));
    lobby->Type(Path("Login/Window/Username"), name);
    lobby->Type(Path("Login/Window/Password"), password);
    lobby->Click(Path("Login/Window/Login"));
    ASSERT_TRUE(lobby->Settle());
    ASSERT_TRUE(lobby->Visible(Path("CharacterList")));
  }
};

TEST_F(MmoScreensRealCentralTest, RegisterLogInCreateDeleteAndStartOnARegisteredMapServer) {
  Engine::LogCapture log;
  const std::string password = "correct horse battery";
  RegisterAccount("bo", password);
  EXPECT_FALSE(MMOClientInstance::UserId.empty());
  const std::string token = MMOClientInstance::AccessToken;
  ASSERT_FALSE(token.empty());
  EXPECT_TRUE(lobby->Listed().empty());

  ASSERT_TRUE(lobby->Create("Hero"));
  central.accountsNow += 60;  // the list sorts by the time of the last change, in seconds
  ASSERT_TRUE(lobby->Create("Scout"));
  ASSERT_EQ(lobby->Listed(), (std::vector<std::string>{"Scout", "Hero"}));  // newest first

  // Deleting asks first; Yes deletes on the server and the list reloads from it.
  ASSERT_TRUE(lobby->ClickListed("Hero"));
  lobby->Click(Path("CharacterList/Window/Delete"));
  ASSERT_TRUE(lobby->peer->MessageDialogOpen());
  lobby->Click(std::string(MmoLobbyDriver::kDialog) + "Yes");
  ASSERT_TRUE(lobby->Settle());
  EXPECT_EQ(lobby->Listed(), (std::vector<std::string>{"Scout"}));
  EXPECT_EQ(central.store->ListCharacters(MMOClientInstance::UserId).size(), 1u);

  // The name is taken, letter case aside.
  ASSERT_TRUE(lobby->Create("scout"));
  EXPECT_EQ(lobby->DialogText(), "Character name is already exist");
  lobby->Click(Path("CharacterCreate/Window/Back"));
  ASSERT_TRUE(lobby->Settle());

  // No map server serves the character's map yet: nothing starts.
  ASSERT_TRUE(lobby->ClickListed("Scout"));
  lobby->Click(Path("CharacterList/Window/Start"));
  ASSERT_TRUE(lobby->Settle());
  EXPECT_EQ(lobby->DialogText(), "Server isn't ready");
  EXPECT_EQ(MMOClientInstance::SelectCharacterId, "");

  // The map server registers; the selection sends the client there and closes the central link.
  ServeMap();
  ASSERT_TRUE(lobby->StepUntil([&] { return map->Registered(); }));
  lobby->Click(Path("CharacterList/Window/Start"));
  Engine::NetGameManager* mapClient = lobby->client->MapNetworkManagerRef();
  ASSERT_NE(mapClient, nullptr);
  ASSERT_TRUE(lobby->StepUntil([&] { return mapClient->IsClientConnected(); }));
  EXPECT_EQ(mapClient->onlineScene, "Meadow");
  EXPECT_EQ(map->ConnectionIds().size(), 1u);
  EXPECT_FALSE(MMOClientInstance::SelectCharacterId.empty());
  lobby->Step();
  EXPECT_FALSE(lobby->client->CentralNetworkManagerRef()->IsClient());
  EXPECT_FALSE(lobby->peer->MessageDialogOpen());

  // Neither the password, the token nor what the store keeps of them is in the log.
  const auto user = central.store->FindUserByName("bo");
  ASSERT_TRUE(user.has_value());
  ASSERT_FALSE(user->passwordHash.empty());
  const std::string hashTail = user->passwordHash.substr(user->passwordHash.rfind('$') + 1);
  for (const auto& entry : log.Entries()) {
    for (const std::string& secret : {password, token, user->passwordHash, hashTail, user->tokenHash}) {
      if (secret.empty()) continue;
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
  }
}

TEST_F(MmoScreensRealCentralTest, ARequestTheCentralServerNeverReadsTimesOut) {
  RegisterAccount("bo", "correct horse battery");
  lobby->Click(Path("CharacterList/Window/Create"));
  lobby->Type(Path("CharacterCreate/Window/Name"), "Hero");
  lobby->Click(Path("CharacterCreate/Window/Create"));
  // Only the client's world runs from here: the central server never reads the request.
  Engine::World& clientWorld = lobby->peer->World();
  for (int frame = 0; frame < 60 * 7 && !lobby->Settled(); ++frame) clientWorld.Step(1.0f / 60.0f);
  ASSERT_TRUE(lobby->Settled());
  clientWorld.Step(1.0f / 60.0f);
  EXPECT_EQ(lobby->DialogText(), "Connection timeout");
}

}  // namespace
}  // namespace Varkendel::MMO
