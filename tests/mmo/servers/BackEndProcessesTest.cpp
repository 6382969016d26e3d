// The back end as an operator runs it, with the map servers as real processes: the central
// server, the chat server and a map spawner in this process, and the two map servers the spawner
// starts as children of the project's own roadhaven-server (`--role map`, its settings file), on
// two loopback ports from its start port. Both register at the central server; a character
// selected there is sent to its map server's port, where the game's client plays it once the
// child checked it with the central server; a map server killed from outside starts again on its
// port and registers again; stopping the spawner ends both and starts neither again. An instance
// the spawner starts for a warp ends itself once its player left, and is not started again.
//
// The children run on their own clocks, so this process's worlds are stepped as real time goes
// by (the loop never sleeps; it yields between frames) and every wait is bounded in frames and
// in time.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LanHostServer.h"
#include "app/MapServerRole.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/NpcDialog.h"
#include "engine/core/World.h"
#include "engine/storage/TempFolder.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/servers/ChatNetworkManager.h"
#include "mmo/servers/IMapProcessLauncher.h"
#include "mmo/servers/MapSpawnNetworkManager.h"
#include "support/CapturedLog.h"
#include "support/MapProcessesWorld.h"
#include "support/MapRoleSettings.h"
#include "support/MapSpawnerWorld.h"
#include "support/MmoGameClient.h"
#include "support/RealCentralPlayer.h"

namespace Varkendel::MMO {
namespace {

class BackEndProcessesTest : public ::testing::Test {
 protected:
  TestSupport::MapProcessesWorld back;
  TestSupport::MapSpawnerWorld& w = back.spawner;
  std::unique_ptr<GameAssets::Scripts::Data::LanHostServer> inProcessMap;  // a map role in this process, if any

  void SetUp() override {
    // The map servers' settings: the deployment's TLS files and secret, readable by us alone.
    ASSERT_TRUE(back.Start(ROADHAVEN_SERVER_EXE, R"(, "instanceIdleSeconds": 3)"));
    back.alsoEachFrame = [this] {
      if (inProcessMap) inProcessMap->Step();
    };
  }
  void TearDown() override {
    back.Stop();
    if (inProcessMap) inProcessMap->Stop();
  }

  void Step() { back.Step(); }
  bool Until(const std::function<bool()>& done, int seconds = 120) { return back.Until(done, seconds); }
  std::optional<CentralServerPeerInfo> MapServer(const std::string& map) const {
    return w.central.server->Registry()->Find(CentralServerPeerType::MapServer, map);
  }
  std::vector<int32_t> Children() const { return w.spawner->Launcher().Processes(); }
  // The instance ids the children serve.
  std::vector<std::string> ChildInstances() const {
    std::vector<std::string> ids;
    for (int32_t pid : Children()) {
      std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
      const std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
      const std::string flag = std::string("-instanceId") + '\0';
      const size_t at = args.find(flag);
      if (at != std::string::npos)
        ids.push_back(args.substr(at + flag.size(), args.find('\0', at + flag.size()) - at - flag.size()));
    }
    return ids;
  }

  // Signs `user` up with the character `name`, selects it and steps until the game plays it on the
  // map server the central server named; the character's id, or empty (with a failure) when a
  // step did not go through.
  std::string SignUpAndPlay(TestSupport::MmoGameClient& player, const std::string& user, const std::string& name) {
    w.clock.Add(player.World());
    std::string characterId = player.SignUp(user, name);
    const char* failed = characterId.empty()                          ? "could not sign up"
                         : !player.SelectAndGo(characterId)           ? "was not selected"
                         : !Until([&] { return player.Plays(); }, 60) ? "does not play on its map server"
                                                                      : nullptr;
    if (!failed) return characterId;
    ADD_FAILURE() << name << " " << failed;
    return {};
  }
  static BasePlayerCharacterEntity* Own(TestSupport::MmoGameClient& player) {
    return dynamic_cast<BasePlayerCharacterEntity*>(player.MapClient()->HostCharacter());
  }
  // The game's own character walks up to the NPC of that title, talks, chooses the greeting's
  // warp entry and confirms it, each step as the dialog window would send it; whether every step
  // went through.
  bool TakeTheWarpOf(TestSupport::MmoGameClient& player, const std::string& title) {
    Engine::World& world = player.World();
    GameNpcEntity* warden = nullptr;
    const auto findWarden = [&] {
      Engine::World::Scope scope(world);
      for (GameNpcEntity* npc : world.FindObjectsOfType<GameNpcEntity>())
        if (npc->Title() == title) warden = npc;
      return warden != nullptr;
    };
    if (!Until(findWarden, 30)) return Failed("the " + title + " never reached the client");
    BasePlayerCharacterEntity* own = Own(player);
    if (!own) return Failed("the game has no character of its own");
    const auto away = [&] {
      Engine::World::Scope scope(world);
      Engine::Vector3 d = warden->GetTransform().Position() - own->GetTransform().Position();
      d.y = 0;
      return d;
    };
    const auto walk = [&] {
      if (away().magnitude() <= 1.5f) return true;
      Engine::World::Scope scope(world);
      own->KeyMovement(away().normalized(), MovementState::Forward);
      return false;
    };
    if (!Until(walk, 30)) return Failed("the character did not reach the " + title);
    {
      Engine::World::Scope scope(world);
      own->StopMove();
    }
    // The entity outlives this call until the warp: its listener shares the list.
    auto shown = std::make_shared<std::vector<int32_t>>();
    own->onShowNpcDialog.Add([shown](int32_t id) { shown->push_back(id); });
    const auto answered = [&](size_t count) { return Until([&] { return shown->size() >= count; }, 10); };
    {
      Engine::World::Scope scope(world);
      if (!own->CallServerNpcActivate(warden->ObjectId())) return Failed("the talk was not sent");
    }
    if (!answered(1)) return Failed("the " + title + " did not answer");
    std::optional<uint8_t> warpEntry;
    {
      Engine::World::Scope scope(world);
      auto* greeting = dynamic_cast<NpcDialog*>(GameInstance::NpcDialogs().Find(shown->back()));
      if (!greeting) return Failed("the " + title + "'s first dialog is unknown to the game");
      for (size_t i = 0; i < greeting->menus.size(); ++i) {
        auto* next = dynamic_cast<NpcDialog*>(greeting->menus[i].dialog);
        if (next && next->type == NpcDialogType::Warp) warpEntry = static_cast<uint8_t>(i);
      }
      if (!warpEntry) return Failed("the " + title + "'s greeting offers no warp");
      own->CallServerSelectNpcDialogMenu(*warpEntry);
    }
    if (!answered(2)) return Failed("choosing the warp showed nothing");
    Engine::World::Scope scope(world);
    return own->CallServerSelectNpcDialogMenu(NpcDialog::CONFIRM_MENU_INDEX) || Failed("the confirmation was not sent");
  }
  static bool Failed(const std::string& why) {
    ADD_FAILURE() << why;
    return false;
  }
};

TEST_F(BackEndProcessesTest, TheSpawnersMapServersServeRestartOnTheirPortsAndEndWithIt) {
  const int32_t startPort = w.spawner->startPort;
  // Before any map server is up a selection finds no map server.
  TestSupport::RealCentralPlayer ann(w.central, [this] { Step(); });
  w.clock.Add(ann.world);
  ASSERT_TRUE(ann.SignUpWith("ann", "Ann"));
  EXPECT_EQ(ann.Select(), Engine::AckResponseCode::Error);

  ASSERT_TRUE(w.Serve());
  ASSERT_TRUE(Until([&] { return MapServer("Meadow") && MapServer("Highlands"); }))
      << "the map servers did not register";
  EXPECT_EQ(Children().size(), 2u);
  EXPECT_EQ(MapServer("Meadow")->networkPort, startPort);  // in the order given, 100 ms apart
  EXPECT_EQ(MapServer("Highlands")->networkPort, startPort + 1);

  // The character starts on Meadow: the selection names that map server.
  ResponseSelectCharacterMessage selected;
  ASSERT_EQ(ann.Ask<ResponseSelectCharacterMessage>(
                [&](auto done) { ann.client->RequestSelectCharacter(ann.characterId, done); }, &selected),
            Engine::AckResponseCode::Success);
  EXPECT_EQ(selected.networkPort, startPort);

  // Meadow's process is killed from outside: it starts again on its port and registers again.
  const std::vector<int32_t> before = Children();
  int32_t meadowPid = 0;
  for (int32_t pid : before) {
    std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
    const std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    if (args.find(std::string("Meadow") + '\0') != std::string::npos) meadowPid = pid;
  }
  ASSERT_NE(meadowPid, 0);
  ASSERT_EQ(::kill(meadowPid, SIGKILL), 0);
  ASSERT_TRUE(Until([&] { return !MapServer("Meadow"); }, 30));
  ASSERT_TRUE(Until([&] { return MapServer("Meadow").has_value(); })) << "Meadow did not come back";
  EXPECT_EQ(MapServer("Meadow")->networkPort, startPort);
  EXPECT_EQ(Children().size(), 2u);

  // Stopping the spawner ends both map servers; neither starts again.
  {
    Engine::World::Scope scope(w.world);
    w.spawner->StopServer();
  }
  ASSERT_TRUE(Until([&] { return Children().empty() && !MapServer("Meadow") && !MapServer("Highlands"); }, 30));
  for (int frame = 0; frame < 120; ++frame) Step();
  EXPECT_TRUE(Children().empty());
  EXPECT_FALSE(MapServer("Meadow").has_value());
}

// Players of the game as `roadhaven --mmo` starts it log in and select on the central server and
// play on Meadow's child once that child checked their identity with the central server. One
// walks up to the Warden and takes its warp to Highlands' child, where it stands on the ground;
// a whisper from the other, still on Meadow, reaches it through the chat relay, and back; then
// Highlands' Drover takes it back down to Meadow's child.
TEST_F(BackEndProcessesTest, GameClientsPlayOnTheChildrenWarpThroughTheWardenAndWhisperAcrossThem) {
  ASSERT_TRUE(w.Serve());
  ASSERT_TRUE(Until([&] { return MapServer("Meadow") && MapServer("Highlands"); }))
      << "the map servers did not register";
  TestSupport::CapturedLog log;
  TestSupport::MmoGameClient cy(w.central, [this] { Step(); });
  const std::string characterId = SignUpAndPlay(cy, "cy", "Cy");
  ASSERT_FALSE(characterId.empty());
  EXPECT_EQ(cy.MapClient()->networkPort, w.spawner->startPort);
  EXPECT_EQ(cy.MapClient()->HostCharacter()->CharacterName(), "Cy");
  EXPECT_TRUE(cy.MapClient()->IsClientConnectionSecure());
  EXPECT_TRUE(log.Has("map \"Meadow\" admits user " + MMOClientInstance::UserId + "'s character " + characterId));

  // The Warden's warp: walk up, talk, choose the warp and confirm it.
  ASSERT_TRUE(TakeTheWarpOf(cy, "Warden"));
  ASSERT_TRUE(Until([&] { return cy.MapClient()->networkPort == w.spawner->startPort + 1 && cy.Plays(); }, 60))
      << "the warp did not bring the game to Highlands' child";
  EXPECT_TRUE(cy.MapClient()->IsClientConnectionSecure());
  EXPECT_TRUE(log.Has("character " + characterId + " warps to map \"Highlands\""));
  // It arrived at the warp's place and stays on Highlands' ground.
  for (int frame = 0; frame < 90; ++frame) Step();
  {
    Engine::World::Scope scope(cy.World());
    ASSERT_NE(cy.MapClient()->HostCharacter(), nullptr);
    EXPECT_EQ(cy.World().ActiveScene().Name(), "Highlands");
    const Engine::Vector3 at = Own(cy)->GetTransform().Position();
    EXPECT_NEAR(at.x, 25, 1);
    EXPECT_NEAR(at.z, 35, 1);
    // Its feet on the floor's top (11): a second and a half of falling would be 11 m.
    EXPECT_NEAR(at.y, 11, 0.5) << "the character does not stand on Highlands' floor";
  }

  // The client instance keeps one identity per process, as the game has one player; the second
  // player below replaces it, so Cy's is put back before Cy's own next warp.
  const std::string cyUser = MMOClientInstance::UserId;
  const std::string cyToken = MMOClientInstance::AccessToken;
  const std::string cySelected = MMOClientInstance::SelectCharacterId;

  // A second player on Meadow whispers to Cy on Highlands, and Cy answers.
  TestSupport::MmoGameClient dee(w.central, [this] { Step(); });
  ASSERT_FALSE(SignUpAndPlay(dee, "dee", "Dee").empty());
  EXPECT_EQ(dee.MapClient()->networkPort, w.spawner->startPort);
  std::vector<std::string> cyHeard;
  std::vector<std::string> deeHeard;
  cy.MapClient()->onClientReceiveChat.Add(
      [&](const ChatMessage& line) { cyHeard.push_back(line.sender + ": " + line.message); });
  dee.MapClient()->onClientReceiveChat.Add(
      [&](const ChatMessage& line) { deeHeard.push_back(line.sender + ": " + line.message); });
  const auto whisper = [](TestSupport::MmoGameClient& from, const std::string& body, const std::string& sender,
                          const std::string& receiver) {
    Engine::World::Scope scope(from.World());
    from.MapClient()->EnterChat(ChatChannel::Whisper, body, sender, receiver);
  };
  // The Highlands child announces Cy to the chat server as it spawns it; a whisper before that
  // finds nobody, so it is sent again until one arrives (bounded).
  const auto heard = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  for (int attempt = 0; attempt < 10 && !heard(cyHeard, "Dee: over the river"); ++attempt) {
    whisper(dee, "over the river", "Dee", "Cy");
    Until([&] { return heard(cyHeard, "Dee: over the river"); }, 3);
  }
  ASSERT_TRUE(heard(cyHeard, "Dee: over the river")) << "the whisper did not cross the relay";
  whisper(cy, "and back", "Cy", "Dee");
  EXPECT_TRUE(Until([&] { return heard(deeHeard, "Cy: and back"); }, 10));
  EXPECT_FALSE(log.Has("over the river"));  // chat bodies stay out of the logs

  // The Drover on Highlands takes Cy back down to Meadow's child.
  MMOClientInstance::UserId = cyUser;
  MMOClientInstance::AccessToken = cyToken;
  MMOClientInstance::SelectCharacterId = cySelected;
  ASSERT_TRUE(TakeTheWarpOf(cy, "Drover"));
  ASSERT_TRUE(Until([&] { return cy.MapClient()->networkPort == w.spawner->startPort && cy.Plays(); }, 60))
      << "the Drover's warp did not bring the game back to Meadow's child";
  EXPECT_TRUE(log.Has("character " + characterId + " warps to map \"Meadow\""));
  for (int frame = 0; frame < 90; ++frame) Step();
  Engine::World::Scope scope(cy.World());
  ASSERT_NE(cy.MapClient()->HostCharacter(), nullptr);
  EXPECT_EQ(cy.World().ActiveScene().Name(), "Meadow");
  const Engine::Vector3 back = Own(cy)->GetTransform().Position();
  EXPECT_NEAR(back.x, 2, 1);
  EXPECT_NEAR(back.z, -2, 1);
}

// A warp to an instance: the map server asks the central server, which has the spawner start a
// new instance of the map as a child process; the instance registers under its own id and the
// player plays there, stored on that map at the warp's place. A map id that cannot become an
// instance id is refused before any spawner hears of it. Once the player took the instance's
// Drover back to Meadow, the empty instance ends, leaves the central server and stays ended.
TEST_F(BackEndProcessesTest, AWarpToAnInstanceHasTheSpawnerStartItAndThePlayerPlaysThere) {
  // Meadow's map server runs in this process, so the test can start the warps; the spawner
  // serves Highlands.
  w.spawner->spawningMaps = {"Highlands"};
  ASSERT_TRUE(w.Serve());
  TempFolder meadowData;
  const Roadhaven::MapServerRoleSettings settings =
      TestSupport::MapRoleSettings(w.central, "Meadow", meadowData.Path().string());
  inProcessMap = std::make_unique<GameAssets::Scripts::Data::LanHostServer>(Roadhaven::MapHostSettings(settings),
                                                                            Roadhaven::MapManagerFactory(settings));
  ASSERT_TRUE(inProcessMap->Start());
  ASSERT_TRUE(Until([&] { return MapServer("Meadow") && MapServer("Highlands"); }));
  EXPECT_EQ(Children().size(), 1u);

  TestSupport::CapturedLog log;
  TestSupport::MmoGameClient eve(w.central, [this] { Step(); });
  const std::string characterId = SignUpAndPlay(eve, "eve", "Eve");
  ASSERT_FALSE(characterId.empty());
  auto* meadow = dynamic_cast<MapNetworkManager*>(inProcessMap->Manager());
  ASSERT_NE(meadow, nullptr);
  INetPlayerCharacter* played = nullptr;
  ASSERT_TRUE(Until([&] { return meadow->TryGetPlayerCharacterById(characterId, played); }, 10));

  // Refused: map ids that would inject into the instance id (and so the process's arguments).
  for (const std::string& injected :
       std::vector<std::string>{"Highlands -exePath /bin/sh", "../Highlands", std::string(80, 'H')}) {
    SCOPED_TRACE(injected);
    TestSupport::CapturedLog refusal;
    auto record = std::make_shared<PlayerCharacterData>();
    record->SetId(characterId);
    {
      Engine::World::Scope scope(inProcessMap->World());
      meadow->onWarpCharacter(played->NetworkEntity().OwnerConnectionId(), record,
                              MapNetworkManager::MapWarpRequest{injected, {}, false, {}, true});
    }
    EXPECT_TRUE(Until([&] { return refusal.Has("to an instance from") && refusal.Has("was refused"); }, 10));
    EXPECT_FALSE(refusal.Has("start instance"));
  }
  EXPECT_EQ(Children().size(), 1u);
  EXPECT_TRUE(eve.Plays());

  // The Warden's kind of warp, to an instance of Highlands.
  {
    Engine::World::Scope scope(inProcessMap->World());
    meadow->WarpCharacterToInstance(*played, "Highlands", Engine::Vector3{27, 12, 33}, false, {});
  }
  ASSERT_TRUE(Until([&] { return log.Has("to start instance \"Highlands-"); }, 10));
  EXPECT_TRUE(Until([&] { return Children().size() == 2; }, 10)) << "the spawner started no instance";
  ASSERT_TRUE(Until(
      [&] {
        return log.Has("warps to instance \"Highlands-") && eve.Plays() &&
               eve.MapClient()->networkPort != settings.port && !meadow->TryGetPlayerCharacterById(characterId, played);
      },
      60))
      << "the player did not arrive on the instance";
  EXPECT_NE(eve.MapClient()->networkPort, MapServer("Highlands")->networkPort);
  EXPECT_TRUE(eve.MapClient()->IsClientConnectionSecure());
  const auto stored = w.central.store->FindCharacter(MMOClientInstance::UserId, characterId);
  ASSERT_TRUE(stored.has_value());
  for (int frame = 0; frame < 60; ++frame) Step();
  {
    Engine::World::Scope scope(eve.World());
    EXPECT_EQ(eve.World().ActiveScene().Name(), "Highlands");
    const Engine::Vector3 at = Own(eve)->GetTransform().Position();
    EXPECT_NEAR(at.x, 27, 1);
    EXPECT_NEAR(at.z, 33, 1);
  }
  const std::vector<std::string> instances = ChildInstances();
  ASSERT_EQ(instances.size(), 1u);
  const std::string& instanceId = instances.front();
  ASSERT_TRUE(w.central.server->Registry()->Find(CentralServerPeerType::InstanceMapServer, instanceId));

  // Eve takes the instance's Drover back to Meadow; the instance, left empty, ends itself within
  // its idle time (3 s here), leaves the central server and is not started again.
  ASSERT_TRUE(TakeTheWarpOf(eve, "Drover"));
  ASSERT_TRUE(Until([&] { return eve.MapClient()->networkPort == meadow->ServerPort() && eve.Plays(); }, 60))
      << "the Drover's warp did not bring Eve back to Meadow";
  ASSERT_TRUE(Until(
      [&] {
        return Children().size() == 1 &&
               !w.central.server->Registry()->Find(CentralServerPeerType::InstanceMapServer, instanceId);
      },
      30))
      << "the empty instance did not end";
  for (int frame = 0; frame < 120; ++frame) Step();
  EXPECT_EQ(Children().size(), 1u) << "the ended instance was started again";
  EXPECT_TRUE(ChildInstances().empty());
  EXPECT_TRUE(MapServer("Highlands").has_value());
}

}  // namespace
}  // namespace Varkendel::MMO
