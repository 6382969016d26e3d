#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/DataAsset.h"

// Where a client connects and what a host accepts; the LAN discovery's key, port and probe
// period, which a host and its clients must share.
class NetworkSetting : public Engine::DataAsset {
 public:
  std::string networkAddress = "127.0.0.1";
  int32_t networkPort = 7770;
  int32_t maxConnections = 4;
  uint16_t discoveryKey = 7770;
  uint16_t discoveryPort = 7771;
  float discoveryProbeInterval = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("networkAddress", networkAddress);
    v("networkPort", networkPort);
    v("maxConnections", maxConnections);
    v("discoveryKey", discoveryKey);
    v("discoveryPort", discoveryPort);
    v("discoveryProbeInterval", discoveryProbeInterval);
  }
};
