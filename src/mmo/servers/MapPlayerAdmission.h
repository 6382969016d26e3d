#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/net/NetTypes.h"

class IPlayerCharacterData;
class PlayerCharacterData;

namespace Varkendel::MMO {

class CentralAppServerRegister;
struct MapLoginIdentity;
struct RequestWarpMapCharacterMessage;
struct ResponseWarpMapCharacterMessage;

// A map server's admission of its players and the save of their characters, over its
// registration connection to the central server. A player who joined with its identity (user,
// token, selected character) is spawned only once the central server confirmed that identity for
// this map, with the character the central server keeps; every other outcome refuses the player.
// Saves and warps to other maps go the same way. Runs on the main loop; answers arrive when the owner pumps the
// register.
class MapPlayerAdmission {
 public:
  enum class RefuseReason : uint8_t {
    NotRegistered,   // this map server is not registered at the central server (yet)
    AlreadyWaiting,  // the connection sent a second identity
    InvalidAccessToken,
    NotOwner,
    NotSelectedForThisMap,
    NoSuchCharacter,
    NoAnswer,  // the central server did not answer in time, or the link dropped
  };
  static const char* ReasonName(RefuseReason reason);
  // The central server keeps a new character as it was made: name, class, figure and faction.
  // Before its first spawn it gets what a new character starts with (attributes, skills,
  // equipment, start items, full vitals, start gold), staying where the central server put it.
  // A record holding anything of that, or of a class this game has not, is left as it is.
  // Whether it was set up.
  static bool SetUpIfNeverPlayed(PlayerCharacterData& character);

  using SpawnCallback =
      std::function<void(Engine::ConnectionId connection, std::shared_ptr<PlayerCharacterData> character)>;
  using RefuseCallback = std::function<void(Engine::ConnectionId connection, RefuseReason reason)>;

  // `reg` is the map server's register (it must outlive this); `mapId` its map or instance id
  // as it registered it.
  MapPlayerAdmission(CentralAppServerRegister& reg, std::string mapId);
  ~MapPlayerAdmission();
  MapPlayerAdmission(const MapPlayerAdmission&) = delete;
  MapPlayerAdmission& operator=(const MapPlayerAdmission&) = delete;

  // Called with the confirmed character of an admitted player.
  SpawnCallback onSpawn;
  // Called for a refused player; the owner disconnects it.
  RefuseCallback onRefuse;
  // Called before onSpawn for a player who arrives by a warp: it is placed where its character
  // is stored, not at the map's spawn point.
  std::function<void(Engine::ConnectionId connection, const PlayerCharacterData& character)> onWarpArrival;

  // Asks the central server about the player on `connection`.
  void Admit(Engine::ConnectionId connection, const MapLoginIdentity& identity);
  // The player on `connection` left: an answer still on its way spawns nobody.
  void PlayerLeft(Engine::ConnectionId connection);
  // Sends the character back to the central server's store; a refusal or failure is logged.
  void Save(const IPlayerCharacterData& character);
  // Asks the central server to move the request's character to the server of its map, or with
  // `toInstance` to a new instance of it that a map spawner starts; `done` gets the answer (its
  // responseCode Success, Error, or Timeout when none came).
  using WarpCallback = std::function<void(const ResponseWarpMapCharacterMessage& answer)>;
  void Warp(const RequestWarpMapCharacterMessage& request, bool toInstance, WarpCallback done);

  bool IsWaiting(Engine::ConnectionId connection) const { return waiting_.count(connection) > 0; }
  size_t SavesWaiting() const { return savesWaiting_; }

 private:
  void Refuse(Engine::ConnectionId connection, RefuseReason reason);

  CentralAppServerRegister& register_;
  std::string mapId_;
  // The connections waiting for their answer, with the number of the check they wait for.
  std::unordered_map<Engine::ConnectionId, uint64_t> waiting_;
  std::unordered_set<Engine::ConnectionId> admitted_;
  uint64_t nextCheck_ = 1;
  size_t savesWaiting_ = 0;
  std::shared_ptr<bool> alive_;
};

}  // namespace Varkendel::MMO
