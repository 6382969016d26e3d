#pragma once

// A map spawner in a world of its own beside the real central server, with one clock for both:
// it serves on a free loopback port, registers over TLS with the central server's secret and
// starts the stand-in map server built for the tests (ROADHAVEN_FAKE_MAP_SERVER) unless a test
// gives it a fake launcher.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/MapSpawnNetworkManager.h"
#include "support/FakeMapProcessLauncher.h"
#include "support/FreeUdpPort.h"
#include "support/RealCentralWorld.h"
#include "support/TestClock.h"

namespace TestSupport {

class MapSpawnerWorld {
 public:
  struct Answer {
    bool heard = false;
    Engine::AckResponseCode code = Engine::AckResponseCode::Default;
    Varkendel::MMO::ResponseSpawnMapMessage message;
  };

  RealCentralWorld central;
  TestClock clock;
  std::vector<std::unique_ptr<BaseMapInfo>> maps;  // outlive the world that registers them
  Engine::World world;
  Varkendel::MMO::MapSpawnNetworkManager* spawner = nullptr;
  FakeMapProcessLauncher* fake = nullptr;  // null with the real launcher

  // Makes the spawner; false when the central server could not start.
  bool Create(bool fakeLauncher) {
    if (!central.Start()) return false;
    clock.Add(central.world);
    clock.Add(world);
    Engine::World::Scope scope(world);
    spawner = Engine::GameObject::Create(world, "MapSpawner")->AddComponent<Varkendel::MMO::MapSpawnNetworkManager>();
    spawner->networkPort = 0;
    spawner->serverBindAddress = "127.0.0.1";
    spawner->centralNetworkPort = central.Port();
    spawner->centralTls = central.ClientTls();
    spawner->registerSecret = RealCentralWorld::kSecret;
    spawner->startPort = FreeTcpPort();
    spawner->exePath = ROADHAVEN_FAKE_MAP_SERVER;
    if (fakeLauncher) {
      auto launcher = std::make_unique<FakeMapProcessLauncher>();
      fake = launcher.get();
      spawner->SetLauncher(std::move(launcher));
    }
    return true;
  }
  // Has the spawner start `executable` (the project's map-server program) with a settings file in
  // `folder`, readable by its owner alone: the deployment's TLS files and secret, the loopback bind
  // address, and `extraMembers` (more `, "key": value` members). False when it cannot be written.
  bool UseMapServerProgram(const std::string& executable, const std::filesystem::path& folder,
                           const std::string& extraMembers = "") {
    const std::string settings = (folder / "back-end.json").string();
    {
      std::ofstream out(settings);
      out << R"({"certificateFile": ")" << central.certificates.server.certificateFile << R"(", "privateKeyFile": ")"
          << central.certificates.server.keyFile << R"(", "certificateAuthorityFile": ")"
          << central.certificates.authorityFile << R"(", "registerSecret": ")" << RealCentralWorld::kSecret
          << R"(", "bindAddress": "127.0.0.1")" << extraMembers << "}";
      if (!out) return false;
    }
    if (::chmod(settings.c_str(), 0600) != 0) return false;
    spawner->exePath = executable;
    spawner->mapServerArguments = {"--settings", settings};
    return true;
  }
  // A map of the spawner's game registry.
  void AddMap(const std::string& id) {
    maps.push_back(std::make_unique<BaseMapInfo>());
    maps.back()->SetName(id);
    Engine::World::Scope scope(world);
    Varkendel::GameInstance::MapInfos().TryAdd(id, maps.back().get());
  }
  bool Serve() {
    Engine::World::Scope scope(world);
    return spawner->StartServer();
  }
  bool Registered() const { return spawner->CentralRegister().IsRegisteredToCentralServer(); }
  void Step(int frames = 1) { clock.StepFrames(frames); }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) { return clock.StepUntil(done, maxFrames); }

  // The spawner's connection at the central server (0 when it has none).
  Engine::ConnectionId SpawnerConnection() {
    Engine::World::Scope scope(central.world);
    const std::vector<Engine::ConnectionId> ids = central.server->ConnectionIds();
    return ids.empty() ? 0 : ids.front();
  }
  // The central server asks the spawner on its connection for a map (request 18).
  std::shared_ptr<Answer> RequestSpawn(const Varkendel::MMO::RequestSpawnMapMessage& request) {
    auto answer = std::make_shared<Answer>();
    Engine::World::Scope scope(central.world);
    central.server->ServerSendRequest(
        SpawnerConnection(), Varkendel::MMO::MMOMessageTypes::RequestSpawnMap,
        [request](Engine::NetWriter& writer) { request.SerializeData(writer); },
        [answer](Engine::AckResponseCode code, Engine::NetReader* reader) {
          answer->heard = true;
          answer->code = code;
          if (reader) answer->message.DeserializeData(*reader);
        });
    return answer;
  }
  static Varkendel::MMO::RequestSpawnMapMessage Instance(const std::string& mapId, const std::string& instanceId) {
    Varkendel::MMO::RequestSpawnMapMessage request;
    request.mapId = mapId;
    request.instanceId = instanceId;
    request.instanceWarpPosition = {1, 2, 3};
    return request;
  }
};

}  // namespace TestSupport
