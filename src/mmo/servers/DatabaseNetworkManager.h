#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "mmo/servers/Databases.h"

namespace Varkendel::MMO {

// The database role's settings: the database in use, the choices `databaseOptionIndex` picks
// from, and where the role would listen. Its port is not the LAN game's 7770, so a database
// manager and a LAN host on one machine never contend for one port.
class DatabaseNetworkManager : public Engine::Behaviour {
 public:
  Engine::Ref<BaseDatabase> database;
  std::vector<Engine::Ref<BaseDatabase>> databaseOptions;
  std::string networkAddress = "127.0.0.1";
  int32_t networkPort = 6003;

  template <class V>
  void Fields(V& v) {
    v("database", database);
    v("databaseOptions", databaseOptions);
    v("networkAddress", networkAddress);
    v("networkPort", networkPort);
  }

  // Makes option `index` the database in use; false (keeping the one in use) when there is no
  // such option.
  bool SelectDatabaseOption(int32_t index);
};

}  // namespace Varkendel::MMO
