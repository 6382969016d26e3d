#pragma once

#include <cstdint>
#include <string>

#include "mmo/accounts/AccountService.h"

namespace Varkendel::MMO {

// What a central server runs with besides its store and its TLS files.
struct CentralServerSettings {
  AccountService::Settings accounts;
  // The deployment's secret that app servers sign their registration with; never logged.
  std::string registerSecret;
  // How far a registration's time may lie from the central server's own.
  int32_t registerWindowMilliseconds = 60 * 1000;
  // The map a character without one starts on.
  std::string startMapName = "Meadow";
};

}  // namespace Varkendel::MMO
