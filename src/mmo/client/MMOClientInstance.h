#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/net/NetTypes.h"
#include "mmo/client/CentralNetworkManager.h"

class IPlayerCharacterData;

namespace Engine {
class NetGameManager;
}

namespace Varkendel::MMO {

class MmoNetworkSetting;

// The multi-server client's one entry point, kept for the life of the process: it owns the
// central-server and map-server managers, remembers which central server was chosen and who is
// logged in (statics, in memory only), sends the eight central-server requests and passes the
// managers' connect and disconnect notices on as its own events. The first instance wins; a later
// one destroys its object.
//
// A disconnect the client caused (its own stop of the central client, a hop to the map server, a
// logout the server answers by closing) is passed on with reason DisconnectPeerCalled, which the
// windows show no dialog for.
class MMOClientInstance : public Engine::Behaviour {
 public:
  // The one instance of the current world.
  static MMOClientInstance* Singleton() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<MMOClientInstance>() : nullptr;
  }
  static std::string SelectedCentralAddress;
  static int32_t SelectedCentralPort;
  static std::string UserId;
  static std::string AccessToken;
  static std::string SelectCharacterId;

  Engine::Ref<CentralNetworkManager> centralNetworkManager;  // unset: the one on this object
  // The map server's connection, a MapNetworkManager (src/mmo/servers), whose ready message
  // carries the user id, access token and selected character id; unset, the running game's
  // session manager (a MapNetworkManager when the game starts in the multi-server mode). One set
  // to TLS takes the chosen central server's authorities when it starts.
  Engine::Ref<Engine::NetGameManager> mapNetworkManager;
  // Both managers use WebSockets over their TLS (Engine::WebSocketTransport) instead of TLS's own
  // framing; copied into them when the instance wakes, and into the map manager at each map start.
  bool useWebSocket = false;
  std::vector<MmoNetworkSetting*> networkSettings;

  Engine::Event<> onCentralClientConnected;
  Engine::Event<Engine::DisconnectInfo> onCentralClientDisconnected;
  Engine::Event<> onMapClientConnected;
  Engine::Event<Engine::DisconnectInfo> onMapClientDisconnected;

  template <class V>
  void Fields(V& v) {
    v("centralNetworkManager", centralNetworkManager);
    v("mapNetworkManager", mapNetworkManager);
    v("useWebSocket", useWebSocket);
    v("networkSettings", networkSettings);
  }

  CentralNetworkManager* CentralNetworkManagerRef() const { return centralNetworkManager.Get(); }
  Engine::NetGameManager* MapNetworkManagerRef() const { return mapNetworkManager.Get(); }

  void StartCentralClient();
  void StartCentralClient(const std::string& address, int32_t port);
  void StopCentralClient();
  bool IsConnectedToCentralServer() const;
  void StartMapClient(const std::string& sceneName, const std::string& address, int32_t port);
  void StopMapClient();
  static void ClearClientData();

  void RequestUserLogin(const std::string& username, const std::string& password,
                        CentralNetworkManager::AnswerCallback<ResponseUserLoginMessage> callback);
  void RequestUserRegister(const std::string& username, const std::string& password,
                           CentralNetworkManager::AnswerCallback<ResponseUserRegisterMessage> callback);
  void RequestUserLogout(CentralNetworkManager::AnswerCallback<ResponseUserLogoutMessage> callback);
  void RequestValidateAccessToken(const std::string& userId, const std::string& accessToken,
                                  CentralNetworkManager::AnswerCallback<ResponseValidateAccessTokenMessage> callback);
  void RequestCharacters(CentralNetworkManager::AnswerCallback<ResponseCharactersMessage> callback);
  void RequestCreateCharacter(const IPlayerCharacterData& characterData,
                              CentralNetworkManager::AnswerCallback<ResponseCreateCharacterMessage> callback);
  void RequestDeleteCharacter(const std::string& characterId,
                              CentralNetworkManager::AnswerCallback<ResponseDeleteCharacterMessage> callback);
  void RequestSelectCharacter(const std::string& characterId,
                              CentralNetworkManager::AnswerCallback<ResponseSelectCharacterMessage> callback);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnCentralConnected();
  void OnCentralDisconnected(const Engine::DisconnectInfo& info);
  void OnMapConnected();
  void OnMapDisconnected(const Engine::DisconnectInfo& info);
  // Tells the windows of a stop this client made (no connection event follows one).
  void CentralStoppedByClient();
  void SubscribeMap();
  bool HasCentral() const;

  // A logout is waiting or was answered: the server closing now is a stop the client asked for.
  bool logoutSent_ = false;
  Engine::Event<>::Handle centralConnectedHandle_ = 0;
  Engine::Event<Engine::DisconnectInfo>::Handle centralDisconnectedHandle_ = 0;
  Engine::Event<>::Handle mapConnectedHandle_ = 0;
  Engine::Event<Engine::DisconnectInfo>::Handle mapDisconnectedHandle_ = 0;
};

}  // namespace Varkendel::MMO
