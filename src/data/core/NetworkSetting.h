#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/DataAsset.h"

// Where a client connects and what a host accepts.
class NetworkSetting : public Engine::DataAsset {
 public:
  std::string networkAddress = "127.0.0.1";
  int32_t networkPort = 7770;
  int32_t maxConnections = 4;

  template <class V>
  void Fields(V& v) {
    v("networkAddress", networkAddress);
    v("networkPort", networkPort);
    v("maxConnections", maxConnections);
  }
};
