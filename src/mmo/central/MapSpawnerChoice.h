#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Varkendel::MMO {

// Which registered map spawner the central server asks for an instance of a map. A spawner's
// registration does not say which maps it serves; its answers to spawn requests do: one that
// started the map serves it, one that answered that it has no such map does not. Those known to
// serve the map are asked first, those not known either way next (in the order given),
// and those known not to serve it never. What was learnt of a spawner goes with its connection.
class MapSpawnerChoice {
 public:
  using Connection = int64_t;

  // The spawners of `registered` (in registration order) to ask for `mapId`, in turn.
  std::vector<Connection> Candidates(const std::vector<Connection>& registered, const std::string& mapId) const;
  void Serves(Connection spawner, const std::string& mapId);
  void DoesNotServe(Connection spawner, const std::string& mapId);
  void Forget(Connection spawner);

 private:
  std::map<Connection, std::set<std::string>> serves_;
  std::map<Connection, std::set<std::string>> doesNotServe_;
};

}  // namespace Varkendel::MMO
