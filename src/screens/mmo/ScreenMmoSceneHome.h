#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/net/NetTypes.h"
#include "ui/kit/ScreenHistory.h"

namespace Varkendel::MMO {

class UIMmoLogin;

// The multi-server home screen: a screen history over the server list (its first screen), the
// login, register and character windows, following the central connection. On connection it
// opens the login window and, with a remembered user and token of this process, validates them;
// losing the connection shows why (not for a stop the client made itself) and empties the history.
class ScreenMmoSceneHome : public ScreenHistory {
 public:
  Engine::Ref<UIMmoLogin> uiLogin;
  Engine::Event<> onValidateAccessTokenSuccess;

  template <class V>
  void Fields(V& v) {
    ScreenHistory::Fields(v);
    v("uiLogin", uiLogin);
  }

  void OnClickLogout();
  void OnClickDisconnect();
  // The exit button on the home screen does nothing: quitting is the window's own close.
  void OnClickExit() {}

  void OnCentralServerConnected();
  void OnCentralServerDisconnected(const Engine::DisconnectInfo& info);

 protected:
  // Unset references are taken from the children "ServerList" (the first screen) and "Login".
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  // Subscribes to the client instance's connection events and catches up with its state.
  void Follow(bool warnWithout);
  Engine::Event<>::Handle connectedHandle_ = 0;
  Engine::Event<Engine::DisconnectInfo>::Handle disconnectedHandle_ = 0;
};

}  // namespace Varkendel::MMO
