#pragma once

#include "engine/core/Ref.h"
#include "screens/lobby/UICharacterList.h"
#include "screens/lobby/UILanConnection.h"
#include "ui/kit/ScreenHistory.h"

namespace Varkendel {

// The lobby's home screen: a screen history over the LAN window and the character list. Its
// handlers, which the lobby's buttons call, set how the next game starts (single player, LAN
// host or client of an address) and open the character list, whose start button starts it.
class ScreenSceneHome : public ScreenHistory {
 public:
  Engine::Ref<UILanConnection> uiLanConnection;
  Engine::Ref<UICharacterList> uiCharacterList;

  template <class V>
  void Fields(V& v) {
    ScreenHistory::Fields(v);
    v("uiLanConnection", uiLanConnection);
    v("uiCharacterList", uiCharacterList);
  }

  void OnClickSinglePlayer();
  void OnClickMultiplayer();
  void OnClickHost();
  void OnClickJoin();
  // Joins the host selected in the LAN window; with none selected nothing is set or opened and
  // the player is told to choose one.
  void OnClickJoinDiscovery();
  // The exit button on the home screen does nothing: quitting is the window's own close.
  void OnClickExit() {}

 protected:
  // Unset references are taken from the children "Menu" (the first screen), "LanConnection" and
  // "CharacterList".
  void Awake() override;
};

}  // namespace Varkendel
