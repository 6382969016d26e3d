/*
 * Runs LAN discovery while the window is shown and turns the answers into selectable host rows.
 * Show leads to OnActivate, which subscribes to the manager's discovery and starts its client;
 * each answer goes through the host list, and unless it is ignored there the rows are rebuilt.
 * Update drops lapsed hosts and then rebuilds the rows too, while Hide unsubscribes and stops the
 * client. The addresses stay in the host list, so the selected end point is found by looking up
 * the selected row's id there.
 */
#include "screens/lobby/UILanConnection.h"

#include <algorithm>

#include "definitions/core/GameInstance.h"
#include "definitions/core/NetworkSetting.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkDiscovery.h"
#include "net/lan/NetworkManager.h"
#include "screens/lobby/UIDiscoveryEntry.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/UIList.h"

namespace Varkendel {
namespace {

using LanNetworkManager = GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager;

const NetworkSetting* Settings() {
  const GameInstance* instance = GameInstance::Instance();
  return instance ? instance->networkSetting : nullptr;
}

}  // namespace

void UILanConnection::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(inputNetworkAddress, self, "Window/Address");
  Engine::ChildBinding::Bind(discoveryEntryContainer, self, "Window/Hosts");
  ScreenBase::Awake();
}

void UILanConnection::Show() {
  // Without this test a second Show would run OnActivate again and overwrite an address already
  // typed.
  if (IsVisible()) return;
  ScreenBase::Show();
  OnActivate();
}

void UILanConnection::Hide() {
  if (!IsVisible()) return;
  ScreenBase::Hide();
  OnDeactivate();
}

std::string UILanConnection::DefaultNetworkAddress() const {
  const NetworkSetting* settings = Settings();
  // Without a game instance or its settings, the value a fresh NetworkSetting starts with is used.
  return settings ? settings->networkAddress : NetworkSetting{}.networkAddress;
}

int32_t UILanConnection::DefaultNetworkPort() const {
  const NetworkSetting* settings = Settings();
  return settings ? settings->networkPort : NetworkSetting{}.networkPort;
}

std::string UILanConnection::NetworkAddress() const {
  // An emptied field gives an empty string; the default stands in only when there is no field at
  // all.
  if (InputFieldWrapper* input = inputNetworkAddress.Get()) return input->Text();
  return DefaultNetworkAddress();
}

UIList* UILanConnection::CacheList() {
  if (!list_.Get()) {
    list_ = GetGameObject().AddComponent<UIList>();
    // Set only when the list is created, so a prefab or container assigned later is not picked up.
    list_->uiPrefab = discoveryEntryPrefab.Get() ? &discoveryEntryPrefab->GetGameObject() : nullptr;
    list_->uiContainer = discoveryEntryContainer.Get();
  }
  return list_.Get();
}

UIDiscoveryEntrySelectionManager* UILanConnection::CacheSelectionManager() {
  if (!selection_.Get()) {
    selection_ = GetGameObject().GetComponent<UIDiscoveryEntrySelectionManager>();
    if (!selection_.Get()) selection_ = GetGameObject().AddComponent<UIDiscoveryEntrySelectionManager>();
  }
  selection_->selectionMode = UISelectionMode::Toggle;
  return selection_.Get();
}

Engine::NetworkDiscovery* UILanConnection::CacheDiscovery() {
  if (!discovery_.Get())
    if (auto* manager = dynamic_cast<LanNetworkManager*>(BaseGameNetworkManager::Instance()))
      discovery_ = manager->CacheDiscovery;
  return discovery_.Get();
}

double UILanConnection::Now() const { return IsAttached() ? GetWorld().GetTime().realtimeSinceStartup : 0; }

void UILanConnection::OnActivate() {
  if (InputFieldWrapper* input = inputNetworkAddress.Get()) input->SetText(DefaultNetworkAddress());
  Engine::NetworkDiscovery* discovery = CacheDiscovery();
  if (!discovery) {
    Engine::Log::Warning("[UIDiscoveryConnection] networkManager or its discovery is empty");
    return;
  }
  // Negative limits become 0 first, because -1 cast to size_t would turn into the largest possible
  // count.
  hosts_.maxHosts = static_cast<size_t>(std::max(0, maxHosts));
  hosts_.maxTextLength = static_cast<size_t>(std::max(0, maxTextLength));
  hosts_.hostLapseSeconds = hostLapseSeconds;
  // The probes follow the game's network settings, as the manager's own starts do.
  if (auto* manager = dynamic_cast<LanNetworkManager*>(BaseGameNetworkManager::Instance()))
    manager->ApplyDiscoverySettings();
  // The old subscription goes first, so a second activation without a deactivation in between
  // still leaves one handler and an answer is handled once.
  discovery->onHostFound.Remove(broadcastHandle_);
  broadcastHandle_ =
      discovery->onHostFound.Add([this](const std::string& address, uint16_t port, const std::string& text) {
        OnReceivedBroadcast(address, port, text);
      });
  listening_ = discovery->StartClient();
  listeningSince_ = Now();
}

void UILanConnection::OnDeactivate() {
  // Cleared before the early return, so Update stops checking for lapsed hosts even when the
  // discovery is gone.
  listening_ = false;
  Engine::NetworkDiscovery* discovery = discovery_.Get();
  if (!discovery) return;
  discovery->onHostFound.Remove(broadcastHandle_);
  broadcastHandle_ = 0;
  discovery->StopClient();
}

void UILanConnection::Update() {
  if (listening_ && hosts_.RemoveLapsed(Now(), listeningSince_)) UpdateList();
}

void UILanConnection::OnReceivedBroadcast(const std::string& address, uint16_t port, const std::string& text) {
  if (hosts_.Receive(address, port, text, Now()) == DiscoveryHostList::Received::Ignored) return;
  UpdateList();
}

void UILanConnection::UpdateList() {
  UIDiscoveryEntrySelectionManager* selection = CacheSelectionManager();
  // The manager lets go of the old rows before the list is generated anew; the callback then adds
  // the new ones.
  selection->Clear();
  CacheList()->Generate<DiscoveryHostList::Host>(
      hosts_.Hosts(), FilterCategory::None, [&](int32_t, const DiscoveryHostList::Host& host, Engine::GameObject* row) {
        if (!row) return;
        if (auto* entry = row->GetComponent<UIDiscoveryEntry>()) {
          entry->SetData(host.data);
          selection->Add(entry);
        }
      });
}

std::optional<UILanConnection::EndPoint> UILanConnection::GetSelectedRemoteEndPoint() const {
  // Reads the cached manager instead of creating one; until one has been cached the result is
  // empty.
  UIDiscoveryEntrySelectionManager* selection = selection_.Get();
  UIDiscoveryEntry* selected = selection ? selection->SelectedUI() : nullptr;
  if (!selected) return std::nullopt;
  const DiscoveryHostList::Host* host = hosts_.Find(selected->Data().id);
  if (!host) return std::nullopt;
  return EndPoint{host->address, host->port};
}

}  // namespace Varkendel
