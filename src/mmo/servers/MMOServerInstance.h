#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "mmo/servers/MMOServerConfigNames.h"

namespace Engine {
class NetGameManager;
}

namespace Varkendel::MMO {

class CentralNetworkManager;
class ChatNetworkManager;
class DatabaseNetworkManager;
class MapNetworkManager;
class MapSpawnNetworkManager;

// The process-wide owner of a server process's role managers (central server, map spawner, map
// server, chat server, database role). The first instance of a world wins and lives across scene
// loads; a later one destroys its own object at once. It passes its transport choice to the
// managers it is given and holds the start-up's choices of roles; it starts no role itself (the
// start-up, src/app, does). Managers not set stay null.
//
// The secure connections the managers make check the server's certificate (trusted chain, host
// name, validity dates) in their TLS transport (their `tls` settings).
class MMOServerInstance : public Engine::Behaviour, public MMOServerConfigNames {
 public:
  static MMOServerInstance* Singleton() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<MMOServerInstance>() : nullptr;
  }

  // Whether the managers use web-socket transports (over their TLS settings) instead of their
  // default one: each manager's `useWebSocket` takes it, and their central connections follow.
  bool useWebSocket = false;
  bool startCentralOnAwake = false;
  bool startMapSpawnOnAwake = false;
  bool startChatOnAwake = false;
  bool startDatabaseOnAwake = false;
  bool startMapOnAwake = false;
  std::string startingMap;  // the map id a map server serves
  int32_t databaseOptionIndex = 0;

  template <class V>
  void Fields(V& v) {
    v("useWebSocket", useWebSocket);
    v("startCentralOnAwake", startCentralOnAwake);
    v("startMapSpawnOnAwake", startMapSpawnOnAwake);
    v("startChatOnAwake", startChatOnAwake);
    v("startDatabaseOnAwake", startDatabaseOnAwake);
    v("startMapOnAwake", startMapOnAwake);
    v("startingMap", startingMap);
    v("databaseOptionIndex", databaseOptionIndex);
  }

  CentralNetworkManager* GetCentralNetworkManager() const { return central_; }
  MapSpawnNetworkManager* GetMapSpawnNetworkManager() const { return mapSpawn_; }
  MapNetworkManager* GetMapNetworkManager() const { return map_; }
  ChatNetworkManager* GetChatNetworkManager() const { return chat_; }
  DatabaseNetworkManager* GetDatabaseNetworkManager() const { return database_; }
  bool UseWebSocket() const { return useWebSocket; }

  // Each setter is a template so that the manager's class needs to be complete only where it is
  // called; M must be the role's class.
  template <class M>
  void SetCentralNetworkManager(M* manager) {
    static_assert(std::is_same_v<M, CentralNetworkManager>);
    central_ = manager;
    receivers_[kCentral] = TransportReceiver(manager);
    PassTransportChoice();
  }
  template <class M>
  void SetMapSpawnNetworkManager(M* manager) {
    static_assert(std::is_same_v<M, MapSpawnNetworkManager>);
    mapSpawn_ = manager;
    receivers_[kMapSpawn] = TransportReceiver(manager);
    PassTransportChoice();
  }
  template <class M>
  void SetMapNetworkManager(M* manager) {
    static_assert(std::is_same_v<M, MapNetworkManager>);
    map_ = manager;
    receivers_[kMap] = TransportReceiver(manager);
    PassTransportChoice();
  }
  template <class M>
  void SetChatNetworkManager(M* manager) {
    static_assert(std::is_same_v<M, ChatNetworkManager>);
    chat_ = manager;
    receivers_[kChat] = TransportReceiver(manager);
    PassTransportChoice();
  }
  void SetDatabaseNetworkManager(DatabaseNetworkManager* manager) { database_ = manager; }

  // Hands `useWebSocket` to every manager set (again after a change of the setting).
  void PassTransportChoice();

  // How a manager takes the choice: into its `useWebSocket` setting. Empty for no manager.
  template <class M>
  static std::function<void(bool)> TransportReceiver(M* manager) {
    if (manager == nullptr) return {};
    return [manager](bool webSocket) { manager->useWebSocket = webSocket; };
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum Role : uint8_t { kCentral, kMapSpawn, kMap, kChat, kRoleCount };

  CentralNetworkManager* central_ = nullptr;
  MapSpawnNetworkManager* mapSpawn_ = nullptr;
  MapNetworkManager* map_ = nullptr;
  ChatNetworkManager* chat_ = nullptr;
  DatabaseNetworkManager* database_ = nullptr;
  std::array<std::function<void(bool)>, kRoleCount> receivers_;
  bool awake_ = false;
};

}  // namespace Varkendel::MMO
