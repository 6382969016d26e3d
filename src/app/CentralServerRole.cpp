#include "app/CentralServerRole.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mmo/central/CentralServer.h"
#include "mmo/store/PostgresAccountStore.h"
#include "mmo/store/SqliteAccountStore.h"

namespace Roadhaven {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;

const Engine::Logger& RoleLog() {
  static const Engine::Logger log{"Central"};
  return log;
}

std::unique_ptr<Varkendel::MMO::AccountStore> OpenStore(const CentralRoleSettings& settings) {
  std::string error;
  std::unique_ptr<Varkendel::MMO::AccountStore> store;
  if (!settings.postgres.empty()) {
    store = Varkendel::MMO::PostgresAccountStore::Open(settings.postgres, error);
    if (!store)
      RoleLog().Error("cannot open the PostgreSQL store (" + WithoutPassword(settings.postgres) + "): " + error);
  } else {
    store = Varkendel::MMO::SqliteAccountStore::Open(settings.sqlitePath, error);
    if (!store) RoleLog().Error("cannot open the SQLite store " + settings.sqlitePath + ": " + error);
  }
  return store;
}

}  // namespace

std::string WithoutPassword(const std::string& connection) {
  std::string text = connection;
  // URI form: scheme://user:password@host/...
  const size_t scheme = text.find("://");
  if (scheme != std::string::npos) {
    const size_t at = text.find('@', scheme + 3);
    const size_t slash = text.find('/', scheme + 3);
    const size_t colon = text.find(':', scheme + 3);
    if (at != std::string::npos && (slash == std::string::npos || at < slash) && colon < at)
      text.replace(colon + 1, at - colon - 1, "***");
  }
  // Key-value form: password=value or password = 'quoted value'.
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (size_t key = lower.find("password"); key != std::string::npos; key = lower.find("password", key + 1)) {
    size_t at = key + 8;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at >= text.size() || text[at] != '=') continue;
    ++at;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    size_t end = at;
    if (end < text.size() && text[end] == '\'') {
      for (++end; end < text.size() && text[end] != '\''; ++end)
        if (text[end] == '\\') ++end;
      end = std::min(end + 1, text.size());
    } else {
      while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    }
    text.replace(at, end - at, "***");
    lower.replace(at, end - at, "***");
  }
  return text;
}

int RunCentralServer(const CentralRoleSettings& settings, const std::function<bool()>& stopRequested) {
  const std::unique_ptr<Varkendel::MMO::AccountStore> store = OpenStore(settings);
  if (!store) return 1;
  Engine::World world;
  Engine::World::Scope scope(world);
  auto* server = Engine::GameObject::Create(world, "CentralServer")->AddComponent<Varkendel::MMO::CentralServer>();
  server->networkPort = settings.port;
  server->serverBindAddress = settings.bindAddress;
  server->maxConnections = settings.maxConnections;
  server->tls.enabled = !settings.certificateFile.empty() && !settings.privateKeyFile.empty();
  server->tls.certificateFile = settings.certificateFile;
  server->tls.privateKeyFile = settings.privateKeyFile;
  Varkendel::MMO::CentralServerSettings central;
  central.registerSecret = settings.registerSecret;
  central.startMapName = settings.startMap;
  server->Configure(*store, central);
  if (!server->Listen()) return 1;
  GameAssets::Scripts::Data::FramePacer pacer(kFrameSeconds);
  pacer.RunUntil(stopRequested, [&world] { world.Step(kFrameSeconds); });
  server->StopServer();
  world.Step(kFrameSeconds);
  RoleLog().Info("the central server stopped");
  return 0;
}

}  // namespace Roadhaven
