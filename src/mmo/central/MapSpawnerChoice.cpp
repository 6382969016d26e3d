/*
 * Sorts map spawners by what their earlier answers told about a map. Serves and DoesNotServe
 * record those answers, Candidates reads them, and a spawner with no record still gets its turn.
 */
#include "mmo/central/MapSpawnerChoice.h"

namespace Varkendel::MMO {

namespace {

bool Holds(const std::map<int64_t, std::set<std::string>>& known, int64_t spawner, const std::string& mapId) {
  const auto found = known.find(spawner);
  return found != known.end() && found->second.count(mapId) > 0;
}

}  // namespace

std::vector<MapSpawnerChoice::Connection> MapSpawnerChoice::Candidates(const std::vector<Connection>& registered,
                                                                       const std::string& mapId) const {
  std::vector<Connection> first;
  std::vector<Connection> then;
  for (const Connection spawner : registered) {
    // With 1, 2 and 3 registered, 3 known to serve the map and 1 known not to, the result is 3, 2.
    if (Holds(serves_, spawner, mapId)) first.push_back(spawner);
    else if (!Holds(doesNotServe_, spawner, mapId)) then.push_back(spawner);
  }
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

void MapSpawnerChoice::Serves(Connection spawner, const std::string& mapId) {
  // The latest answer wins: each of the two methods also removes the map from the other set, so a
  // spawner is never in both for one map.
  serves_[spawner].insert(mapId);
  doesNotServe_[spawner].erase(mapId);
}

void MapSpawnerChoice::DoesNotServe(Connection spawner, const std::string& mapId) {
  doesNotServe_[spawner].insert(mapId);
  serves_[spawner].erase(mapId);
}

void MapSpawnerChoice::Forget(Connection spawner) {
  serves_.erase(spawner);
  doesNotServe_.erase(spawner);
}

}  // namespace Varkendel::MMO
