/*
 * Carries a player from the central server to a map server. Awake claims the single-instance slot
 * and settles the managers, OnEnable hooks their connection events to the handlers here, and the
 * handlers raise this class's own events. Requests go to the central manager, and the answers to
 * login, token validation, logout and character selection also update the static session values.
 * StartMapClient then opens the second connection, and once that one is up OnMapConnected stops
 * the central client. One flag, logoutSent_, decides how a central disconnect is reported.
 */
#include "mmo/client/MMOClientInstance.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/net/NetGameManager.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel::MMO {

namespace {

const Engine::Logger kLog("MMOClientInstance");

}  // namespace

// Static, so ClearClientData needs no instance, and the answer handlers below write them without
// capturing `this`. They hold one session for the process, whichever world is current.
std::string MMOClientInstance::SelectedCentralAddress;
int32_t MMOClientInstance::SelectedCentralPort = 0;
std::string MMOClientInstance::UserId;
std::string MMOClientInstance::AccessToken;
std::string MMOClientInstance::SelectCharacterId;

void MMOClientInstance::Awake() {
  // A second instance fails to register, destroys its whole game object and returns before it
  // touches any manager.
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  // Only an object without a parent is marked to outlive scene loads; a child is left to the
  // lifetime of its parent.
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  if (!centralNetworkManager) centralNetworkManager = GetComponent<CentralNetworkManager>();
  // Secure connections check the server's certificate (chain, validity, host name) in the
  // central manager's TLS transport (its `tls` settings, from the chosen server's setting).
  // Both managers speak WebSockets over their TLS when the instance is set to.
  if (CentralNetworkManager* central = centralNetworkManager.Get()) central->useWebSocket = useWebSocket;
  if (Engine::NetGameManager* map = mapNetworkManager.Get()) map->useWebSocket = useWebSocket;
}

void MMOClientInstance::OnDestroy() {
  // A rejected duplicate is destroyed too, so the check keeps it from unregistering the instance
  // that holds the slot.
  if (GetWorld().Single<MMOClientInstance>() == this) GetWorld().UnregisterSingle(this);
}

void MMOClientInstance::OnEnable() {
  // A duplicate must not subscribe, or each connection event would also be handled by an object
  // about to go away.
  if (GetWorld().Single<MMOClientInstance>() != this) return;
  if (CentralNetworkManager* central = centralNetworkManager.Get()) {
    centralConnectedHandle_ = central->onClientConnected.Add([this] { OnCentralConnected(); });
    centralDisconnectedHandle_ =
        central->onClientDisconnected.Add([this](Engine::DisconnectInfo info) { OnCentralDisconnected(info); });
  }
  SubscribeMap();
}

// Runs at enable and again at each map start, because the session manager may not exist yet the
// first time. A nonzero connect handle means the events are already hooked, so repeated calls do
// not add a second pair of handlers.
void MMOClientInstance::SubscribeMap() {
  // Without one set, the map client is the running game's session manager.
  if (!mapNetworkManager) mapNetworkManager = BaseGameNetworkManager::Instance();
  Engine::NetGameManager* map = mapNetworkManager.Get();
  if (!map || mapConnectedHandle_ != 0) return;
  mapConnectedHandle_ = map->onClientConnected.Add([this] { OnMapConnected(); });
  mapDisconnectedHandle_ =
      map->onClientDisconnected.Add([this](Engine::DisconnectInfo info) { OnMapDisconnected(info); });
}

void MMOClientInstance::OnDisable() {
  if (CentralNetworkManager* central = centralNetworkManager.Get()) {
    central->onClientConnected.Remove(centralConnectedHandle_);
    central->onClientDisconnected.Remove(centralDisconnectedHandle_);
  }
  if (Engine::NetGameManager* map = mapNetworkManager.Get()) {
    map->onClientConnected.Remove(mapConnectedHandle_);
    map->onClientDisconnected.Remove(mapDisconnectedHandle_);
  }
  // Zero means not subscribed. Without this reset SubscribeMap would return early after the next
  // enable and the map events would stay unhooked.
  centralConnectedHandle_ = centralDisconnectedHandle_ = mapConnectedHandle_ = mapDisconnectedHandle_ = 0;
}

// The guard of the central calls that cannot go on without a manager. When it is false the request
// methods return at once: the error is logged and the caller's callback does not run.
bool MMOClientInstance::HasCentral() const {
  if (centralNetworkManager) return true;
  kLog.Error("no central network manager is set");
  return false;
}

void MMOClientInstance::StartCentralClient() {
  if (!HasCentral()) return;
  // A flag left from an earlier logout would make a real loss of the new connection look like a
  // stop the player asked for.
  logoutSent_ = false;
  // A client that cannot even start (no trusted authorities, say) is a failed connection to
  // the player, with the dialog that says so.
  if (!centralNetworkManager->StartCentralClient())
    onCentralClientDisconnected.Invoke(Engine::DisconnectInfo{Engine::DisconnectReason::ConnectionFailed});
}

void MMOClientInstance::StartCentralClient(const std::string& address, int32_t port) {
  // Stored before the manager is checked, so the choice is remembered even when no client can be
  // started.
  SelectedCentralAddress = address;
  SelectedCentralPort = port;
  if (!HasCentral()) return;
  centralNetworkManager->networkAddress = address;
  centralNetworkManager->networkPort = static_cast<uint16_t>(port);
  StartCentralClient();
}

void MMOClientInstance::StopCentralClient() {
  // With no central client running, nothing is stopped and no disconnect event is raised, so a
  // needless call stays silent.
  if (!centralNetworkManager || !centralNetworkManager->IsClient()) return;
  centralNetworkManager->StopClient();
  CentralStoppedByClient();
}

void MMOClientInstance::CentralStoppedByClient() {
  onCentralClientDisconnected.Invoke(Engine::DisconnectInfo{Engine::DisconnectReason::DisconnectPeerCalled});
}

bool MMOClientInstance::IsConnectedToCentralServer() const {
  return centralNetworkManager && centralNetworkManager->IsClientConnected();
}

void MMOClientInstance::StartMapClient(const std::string& sceneName, const std::string& address, int32_t port) {
  SubscribeMap();
  if (!mapNetworkManager) {
    kLog.Error("no map network manager is set");
    return;
  }
  // The scene, the socket kind and the TLS settings are all written before StartClient is called,
  // since the connection is opened with them.
  mapNetworkManager->onlineScene = sceneName;
  // The map manager may have been set after this instance woke.
  mapNetworkManager->useWebSocket = useWebSocket;
  // A map client that speaks TLS trusts the authorities of the central server chosen, and checks
  // that the certificate names the map server's address.
  Engine::TlsSettings& tls = mapNetworkManager->tls;
  // An empty authority file on the central manager does not overwrite the map manager's own
  // setting.
  if (tls.enabled && centralNetworkManager && !centralNetworkManager->tls.authorityFile.empty())
    tls.authorityFile = centralNetworkManager->tls.authorityFile;
  if (tls.enabled) tls.hostName = address;
  // The game's manager first registers what its server may spawn (its own StartClient).
  if (auto* game = dynamic_cast<BaseGameNetworkManager*>(mapNetworkManager.Get()))
    game->StartClient(address, static_cast<uint16_t>(port));
  else mapNetworkManager->StartClient(address, static_cast<uint16_t>(port));
}

void MMOClientInstance::StopMapClient() {
  if (mapNetworkManager) mapNetworkManager->StopClient();
}

// Forgets the chosen server and the login only; open connections and logoutSent_ are left as they
// are.
void MMOClientInstance::ClearClientData() {
  SelectedCentralAddress.clear();
  SelectedCentralPort = 0;
  UserId.clear();
  AccessToken.clear();
  SelectCharacterId.clear();
}

void MMOClientInstance::OnCentralConnected() {
  // Also reset here, for a connection that was started on the manager itself and not through
  // StartCentralClient.
  logoutSent_ = false;
  onCentralClientConnected.Invoke();
}

void MMOClientInstance::OnCentralDisconnected(const Engine::DisconnectInfo& info) {
  Engine::DisconnectInfo passed = info;
  // Only the reason is replaced; the rest of the notice is passed on as it came. After a logout
  // request, whatever reason the manager reports reaches the listeners as DisconnectPeerCalled.
  if (logoutSent_) passed.reason = Engine::DisconnectReason::DisconnectPeerCalled;
  onCentralClientDisconnected.Invoke(passed);
}

void MMOClientInstance::OnMapConnected() {
  // Listeners hear of the map connection first, and only then of the central disconnect that the
  // stop below raises.
  onMapClientConnected.Invoke();
  // Once on the map server, the client keeps only that connection.
  StopCentralClient();
}

void MMOClientInstance::OnMapDisconnected(const Engine::DisconnectInfo& info) { onMapClientDisconnected.Invoke(info); }

void MMOClientInstance::RequestUserLogin(const std::string& username, const std::string& password,
                                         CentralNetworkManager::AnswerCallback<ResponseUserLoginMessage> callback) {
  if (!HasCentral()) return;
  centralNetworkManager->RequestUserLogin(
      username, password,
      [callback = std::move(callback)](Engine::AckResponseCode code, const ResponseUserLoginMessage& answer) {
        // The callback runs before the session values change, so inside it UserId and AccessToken
        // are still those from before this answer. Code that needs the new ones there must read
        // them from `answer`.
        if (callback) callback(code, answer);
        // Cleared whatever the answer says: if one user was logged in and a second login fails,
        // all three values end up empty instead of keeping the first user's.
        UserId.clear();
        AccessToken.clear();
        SelectCharacterId.clear();
        // A login without a user id is no login.
        if (answer.responseCode == Engine::AckResponseCode::Success && !answer.userId.empty()) {
          UserId = answer.userId;
          AccessToken = answer.accessToken;
        }
      });
}

void MMOClientInstance::RequestUserRegister(
    const std::string& username, const std::string& password,
    CentralNetworkManager::AnswerCallback<ResponseUserRegisterMessage> callback) {
  if (!HasCentral()) return;
  centralNetworkManager->RequestUserRegister(username, password, std::move(callback));
}

void MMOClientInstance::RequestUserLogout(CentralNetworkManager::AnswerCallback<ResponseUserLogoutMessage> callback) {
  if (!HasCentral()) return;
  // Set before the request goes out, so a close that arrives ahead of the answer already counts as
  // asked for. It stays set until the next central start or connect.
  logoutSent_ = true;
  centralNetworkManager->RequestUserLogout(
      [callback = std::move(callback)](Engine::AckResponseCode code, const ResponseUserLogoutMessage& answer) {
        if (callback) callback(code, answer);
        // The local login is forgotten on every outcome the handler hears, a failure or time-out
        // included; `code` is not looked at.
        UserId.clear();
        AccessToken.clear();
        SelectCharacterId.clear();
      });
}

void MMOClientInstance::RequestValidateAccessToken(
    const std::string& userId, const std::string& accessToken,
    CentralNetworkManager::AnswerCallback<ResponseValidateAccessTokenMessage> callback) {
  if (!HasCentral()) return;
  centralNetworkManager->RequestValidateAccessToken(
      userId, accessToken,
      [callback = std::move(callback)](Engine::AckResponseCode code, const ResponseValidateAccessTokenMessage& answer) {
        if (callback) callback(code, answer);
        // Unlike a login, this leaves SelectCharacterId alone. A failed validation empties the
        // user id and token, even when they were the ones being validated.
        UserId.clear();
        AccessToken.clear();
        if (answer.responseCode == Engine::AckResponseCode::Success && !answer.userId.empty()) {
          UserId = answer.userId;
          AccessToken = answer.accessToken;
        }
      });
}

void MMOClientInstance::RequestCharacters(CentralNetworkManager::AnswerCallback<ResponseCharactersMessage> callback) {
  if (!HasCentral()) return;
  centralNetworkManager->RequestCharacters(std::move(callback));
}

void MMOClientInstance::RequestCreateCharacter(
    const IPlayerCharacterData& characterData,
    CentralNetworkManager::AnswerCallback<ResponseCreateCharacterMessage> callback) {
  if (!HasCentral()) return;
  centralNetworkManager->RequestCreateCharacter(characterData, std::move(callback));
}

void MMOClientInstance::RequestDeleteCharacter(
    const std::string& characterId, CentralNetworkManager::AnswerCallback<ResponseDeleteCharacterMessage> callback) {
  if (!HasCentral()) return;
  centralNetworkManager->RequestDeleteCharacter(characterId, std::move(callback));
}

void MMOClientInstance::RequestSelectCharacter(
    const std::string& characterId, CentralNetworkManager::AnswerCallback<ResponseSelectCharacterMessage> callback) {
  if (!HasCentral()) return;
  // The id is captured by value because the answer comes later, when the caller's string may be
  // gone.
  centralNetworkManager->RequestSelectCharacter(
      characterId, [characterId, callback = std::move(callback)](Engine::AckResponseCode code,
                                                                 const ResponseSelectCharacterMessage& answer) {
        if (callback) callback(code, answer);
        // A refused choice leaves no character selected: with "a" selected, a failed request for
        // "b" ends with an empty id, not with "a".
        SelectCharacterId.clear();
        if (answer.responseCode == Engine::AckResponseCode::Success) SelectCharacterId = characterId;
      });
}

}  // namespace Varkendel::MMO
