/*
 * Turns the home screen's button clicks into a start type on the LAN network manager and a next
 * screen to open. The paths that start a game write their settings to the manager before opening
 * the character list, since the list's start button goes on to call StartGame on that same
 * manager. When the current network manager is not the LAN one, the settings are dropped silently
 * and the screens still open.
 */
#include "screens/lobby/ScreenSceneHome.h"

#include "engine/core/ChildBinding.h"
#include "engine/core/Log.h"
#include "net/lan/NetworkManager.h"
#include "screens/lobby/LobbyTexts.h"
#include "screens/lobby/UICharacterList.h"
#include "screens/lobby/UILanConnection.h"

namespace Varkendel {
namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using LanNetworkManager = GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager;

// The cast gives null both when there is no manager and when it is of another type, so callers
// test a single pointer.
LanNetworkManager* LanManager() { return dynamic_cast<LanNetworkManager*>(BaseGameNetworkManager::Instance()); }

void SetStartType(GameStartType type) {
  if (LanNetworkManager* manager = LanManager()) manager->startType = type;
}

}  // namespace

void ScreenSceneHome::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(firstUI, self, "Menu");
  Engine::ChildBinding::Bind(uiLanConnection, self, "LanConnection");
  Engine::ChildBinding::Bind(uiCharacterList, self, "CharacterList");
}

void ScreenSceneHome::OnClickSinglePlayer() {
  SetStartType(GameStartType::SinglePlayer);
  Next(uiCharacterList.Get());
}

void ScreenSceneHome::OnClickMultiplayer() { Next(uiLanConnection.Get()); }

void ScreenSceneHome::OnClickHost() {
  SetStartType(GameStartType::Host);
  Next(uiCharacterList.Get());
}

void ScreenSceneHome::OnClickJoin() {
  SetStartType(GameStartType::Client);
  if (LanNetworkManager* manager = LanManager())
    if (UILanConnection* lan = uiLanConnection.Get()) manager->networkAddress = lan->NetworkAddress();
  Next(uiCharacterList.Get());
}

void ScreenSceneHome::OnClickJoinDiscovery() {
  UILanConnection* lan = uiLanConnection.Get();
  // A missing window and a missing selection both end as an empty optional, so the one check below
  // covers them.
  const auto endPoint = lan ? lan->GetSelectedRemoteEndPoint() : std::nullopt;
  if (!endPoint) {
    LobbyTexts::ShowError(LobbyTexts::kErrorNoChosenHostToJoin);
    Engine::Log::Warning("Cannot join game, No chosen host");
    return;
  }
  SetStartType(GameStartType::Client);
  if (LanNetworkManager* manager = LanManager()) manager->networkAddress = endPoint->address;
  Next(uiCharacterList.Get());
}

}  // namespace Varkendel
