#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"

namespace Varkendel::MMO {

// One central server the client offers in its server list; the address is a deployment setting.
class MmoNetworkSetting : public Engine::DataAsset {
 public:
  std::string title = "Local Server";
  std::string networkAddress = "127.0.0.1";
  int32_t networkPort = 6000;
  // PEM file of the authorities the central server's TLS certificate is checked against.
  std::string certificateAuthorityFile;

  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("networkAddress", networkAddress);
    v("networkPort", networkPort);
    v("certificateAuthorityFile", certificateAuthorityFile);
  }
};

using MmoNetworkSettingEvent = Engine::Event<const MmoNetworkSetting&>;

}  // namespace Varkendel::MMO
