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

  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("networkAddress", networkAddress);
    v("networkPort", networkPort);
  }
};

using MmoNetworkSettingEvent = Engine::Event<const MmoNetworkSetting&>;

}  // namespace Varkendel::MMO
