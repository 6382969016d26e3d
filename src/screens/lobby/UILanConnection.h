#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkDiscovery.h"
#include "screens/lobby/DiscoveryHostList.h"
#include "screens/lobby/UIDiscoveryEntry.h"
#include "ui/framework/ScreenBase.h"
#include "ui/kit/InputFieldWrapper.h"

namespace Varkendel {

class UIList;

// The lobby's LAN window: the address to join and the hosts found by LAN discovery. It listens
// for hosts exactly while it is shown; the hosts found stay across hiding and showing until they
// fall silent (DiscoveryHostList). Every answer rebuilds the list, which selects the host that
// answered first again.
class UILanConnection : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  struct EndPoint {
    std::string address;
    uint16_t port = 0;
  };

  Engine::Ref<InputFieldWrapper> inputNetworkAddress;  // optional
  Engine::Ref<UIDiscoveryEntry> discoveryEntryPrefab;
  Engine::Ref<Engine::Transform> discoveryEntryContainer;
  // The limits of the host list.
  int32_t maxHosts = 32;
  int32_t maxTextLength = 32;
  float hostLapseSeconds = 10;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("inputNetworkAddress", inputNetworkAddress);
    v("discoveryEntryPrefab", discoveryEntryPrefab);
    v("discoveryEntryContainer", discoveryEntryContainer);
    v("maxHosts", maxHosts);
    v("maxTextLength", maxTextLength);
    v("hostLapseSeconds", hostLapseSeconds);
  }

  void Show() override;
  void Hide() override;

  std::string DefaultNetworkAddress() const;
  int32_t DefaultNetworkPort() const;
  // The typed address, or the default one without an input field.
  std::string NetworkAddress() const;
  // Where the selected host's answer came from; none while no host is selected.
  std::optional<EndPoint> GetSelectedRemoteEndPoint() const;

  void OnReceivedBroadcast(const std::string& address, uint16_t port, const std::string& text);
  void UpdateList();

  const DiscoveryHostList& Hosts() const { return hosts_; }
  UIList* CacheList();
  UIDiscoveryEntrySelectionManager* CacheSelectionManager();
  Engine::NetworkDiscovery* CacheDiscovery();

 protected:
  // Unset references are taken from the children "Window/Address" and "Window/Hosts".
  void Awake() override;
  void Update() override;

 private:
  void OnActivate();
  void OnDeactivate();
  double Now() const;

  DiscoveryHostList hosts_;
  Engine::Ref<UIList> list_;
  Engine::Ref<UIDiscoveryEntrySelectionManager> selection_;
  Engine::Ref<Engine::NetworkDiscovery> discovery_;
  Engine::Event<const std::string&, uint16_t, const std::string&>::Handle broadcastHandle_ = 0;
  bool listening_ = false;
  double listeningSince_ = 0;
};

}  // namespace Varkendel
