/*
 * Keeps the screen history in step with the central connection. Follow subscribes to the client
 * instance and then catches up with a connection that already exists, or starts one to the
 * selected server. From there the events lead: a connection opens the login on an empty history,
 * and a disconnection empties it again. OnDisable takes the subscriptions back, and enabling the
 * screen again repeats the whole course.
 */
#include "screens/mmo/ScreenMmoSceneHome.h"

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "mmo/client/MMOClientInstance.h"
#include "screens/mmo/UIMmoLogin.h"
#include "ui/kit/GlobalDialog.h"

namespace Varkendel::MMO {

namespace {

using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;

const Engine::Logger kLog("ScreenMmoSceneHome");

}  // namespace

void ScreenMmoSceneHome::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(firstUI, self, "ServerList");
  Engine::ChildBinding::Bind(uiLogin, self, "Login");
}

// Silent without a client instance, because Start tries once more and warns then.
void ScreenMmoSceneHome::OnEnable() { Follow(false); }

void ScreenMmoSceneHome::Start() {
  ScreenHistory::Start();
  // The client instance of the same scene may set itself up after this screen.
  if (connectedHandle_ == 0) Follow(true);
}

// Subscribes first and looks at the state afterwards, so a connection started here reports back
// through the handlers just added.
void ScreenMmoSceneHome::Follow(bool warnWithout) {
  MMOClientInstance* client = MMOClientInstance::Singleton();
  if (!client) {
    if (warnWithout) kLog.Warning("no client instance: the home screen follows no central connection");
    return;
  }
  // Old subscriptions go first, so a repeated call does not leave two handlers that would both
  // open the login.
  client->onCentralClientConnected.Remove(connectedHandle_);
  client->onCentralClientDisconnected.Remove(disconnectedHandle_);
  connectedHandle_ = client->onCentralClientConnected.Add([this] { OnCentralServerConnected(); });
  disconnectedHandle_ = client->onCentralClientDisconnected.Add(
      [this](Engine::DisconnectInfo info) { OnCentralServerDisconnected(info); });
  // A connection made before the subscription raises no further event, so its handler is called
  // directly. With an empty address or port 0 nothing is started.
  if (client->IsConnectedToCentralServer()) OnCentralServerConnected();
  else if (!MMOClientInstance::SelectedCentralAddress.empty() && MMOClientInstance::SelectedCentralPort > 0)
    client->StartCentralClient(MMOClientInstance::SelectedCentralAddress, MMOClientInstance::SelectedCentralPort);
}

void ScreenMmoSceneHome::OnDisable() {
  if (MMOClientInstance* client = MMOClientInstance::Singleton()) {
    client->onCentralClientConnected.Remove(connectedHandle_);
    client->onCentralClientDisconnected.Remove(disconnectedHandle_);
  }
  // Zero marks the screen as not subscribed, which is what Start tests.
  connectedHandle_ = disconnectedHandle_ = 0;
}

void ScreenMmoSceneHome::OnCentralServerConnected() {
  // Emptied before the login opens, so the login does not lie on top of screens from before the
  // connection.
  ClearHistory();
  Next(uiLogin.Get());
  MMOClientInstance* client = MMOClientInstance::Singleton();
  // Both values are needed; with either one empty the player logs in by hand.
  if (!client || MMOClientInstance::UserId.empty() || MMOClientInstance::AccessToken.empty()) return;
  client->RequestValidateAccessToken(MMOClientInstance::UserId, MMOClientInstance::AccessToken,
                                     [this](Engine::AckResponseCode code, const ResponseValidateAccessTokenMessage&) {
                                       // A refused token needs no dialog, as the login window is
                                       // already open.
                                       if (code == Engine::AckResponseCode::Success)
                                         onValidateAccessTokenSuccess.Invoke();
                                     });
}

void ScreenMmoSceneHome::OnCentralServerDisconnected(const Engine::DisconnectInfo& info) {
  // A stop the client made itself (DisconnectPeerCalled) opens no dialog.
  if (GlobalDialog* dialog = GlobalDialog::Instance()) dialog->ShowDisconnectDialog(info);
  ClearHistory();
}

void ScreenMmoSceneHome::OnClickLogout() {
  MMOClientInstance* client = MMOClientInstance::Singleton();
  if (!client) return;
  // The code is ignored: a failed logout returns to the login window too.
  client->RequestUserLogout([this](Engine::AckResponseCode, const ResponseUserLogoutMessage&) {
    ClearHistory();
    Next(uiLogin.Get());
  });
}

void ScreenMmoSceneHome::OnClickDisconnect() {
  // Static and called before the lookup, so it runs even with no client instance.
  MMOClientInstance::ClearClientData();
  if (MMOClientInstance* client = MMOClientInstance::Singleton()) client->StopCentralClient();
}

}  // namespace Varkendel::MMO
