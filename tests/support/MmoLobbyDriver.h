#pragma once

// The multi-server windows of the game's MmoLobby scene in a lobby peer of their own, driven
// through the UI driver on a test's clock: clicks, typing, the dialog's text, the character list's
// rows, and the steps a player takes (connect and log in, create a character). The central
// server the offered server names is the test's: the stand-in or the real one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/TlsSettings.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageService.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/client/MmoNetworkSetting.h"
#include "screens/mmo/UIMmoLogin.h"
#include "support/LobbyWorlds.h"
#include "support/TestClock.h"

namespace TestSupport {

class MmoLobbyDriver {
 public:
  static constexpr const char* kRoot = "MmoLobby/";
  static constexpr const char* kDialog = "GlobalDialog/MessageDialog/Window/";
  static std::string At(const std::string& path) { return kRoot + path; }

  TestClock& clock;
  std::unique_ptr<LobbyPeer> peer;
  std::unique_ptr<Engine::World::Scope> scope;
  Varkendel::MMO::MMOClientInstance* client = nullptr;

  explicit MmoLobbyDriver(TestClock& testClock) : clock(testClock) {
    Varkendel::MMO::MMOClientInstance::ClearClientData();
    peer = std::make_unique<LobbyPeer>("MmoClient", "MmoLobby",
                                       std::vector<std::string>{"data/settings/LocalCentralServer.json"});
    clock.Add(peer->World());
    scope = std::make_unique<Engine::World::Scope>(peer->World());
    client = Varkendel::MMO::MMOClientInstance::Singleton();
  }
  ~MmoLobbyDriver() { scope.reset(); }
  MmoLobbyDriver(const MmoLobbyDriver&) = delete;
  MmoLobbyDriver& operator=(const MmoLobbyDriver&) = delete;

  // Points the offered server at `port` with `tls` (its authority; disabled: a plain connection).
  void OfferServer(uint16_t port, const Engine::TlsSettings& tls) {
    client->networkSettings[0]->networkPort = port;
    client->networkSettings[0]->certificateAuthorityFile = tls.authorityFile;
    client->CentralNetworkManagerRef()->tls.enabled = tls.enabled;
  }

  void Step(int frames = 1) { clock.StepFrames(frames); }
  bool StepUntil(const std::function<bool()>& done) { return clock.StepUntil(done, 1200); }
  bool Click(const std::string& path) {
    const bool clicked = peer->ui.Click(path);
    Step();
    return clicked;
  }
  bool Type(const std::string& path, const std::string& text) {
    auto* field = peer->ui.Find(path).GetComponent<Varkendel::InputFieldWrapper>();
    if (!field) return false;
    field->SetText("");
    peer->ui.Type(path, text);
    return true;
  }
  bool Visible(const std::string& path) {
    auto* screen = peer->ui.Find(path).GetComponent<GameAssets::Scripts::Interface::ScreenBase>();
    return screen && screen->IsVisible();
  }
  bool Settled() { return client->CentralNetworkManagerRef()->PendingRequestCount() == 0; }
  // Steps until no request waits, then one frame more for the answer's windows.
  bool Settle() {
    const bool settled = StepUntil([&] { return Settled(); });
    Step();
    return settled;
  }
  // The dialog's text, then closes it with the given button.
  std::string DialogText(const std::string& button = "Okay") {
    if (!peer->MessageDialogOpen()) return "(no dialog)";
    std::string text = peer->MessageText();
    Click(kDialog + button);
    return text;
  }

  bool ConnectAndLogIn(const std::string& name, const std::string& password) {
    Click(At("ServerList/Window/Connect"));
    if (!StepUntil([&] { return Visible(At("Login")); })) return false;
    Type(At("Login/Window/Username"), name);
    Type(At("Login/Window/Password"), password);
    Click(At("Login/Window/Login"));
    return Settle();
  }
  bool Create(const std::string& name) {
    Click(At("CharacterList/Window/Create"));
    if (!Visible(At("CharacterCreate"))) return false;
    Type(At("CharacterCreate/Window/Name"), name);
    Click(At("CharacterCreate/Window/Create"));
    return Settle();
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (Engine::GameObject* row : peer->Rows(At("CharacterList/Window/Characters")))
      if (auto* entry = row->GetComponent<Varkendel::UICharacter>(); entry && entry->Data())
        names.push_back(entry->Data()->CharacterName());
    return names;
  }
  bool ClickListed(const std::string& name) {
    peer->NameRows(At("CharacterList/Window/Characters"));
    const std::vector<std::string> names = Listed();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return Click(At("CharacterList/Window/Characters/Row" + std::to_string(i)));
    return false;
  }
  Engine::PreferenceStore& Preferences() { return peer->World().Service<Engine::StorageService>().Preferences(); }
};

}  // namespace TestSupport
