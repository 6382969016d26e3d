// A map server's warps of its players to the servers of other maps: asked of the central server,
// which stores the character on the new map and names that map's server; the player's client is
// then sent there and reconnects with its identity.

#include <memory>
#include <utility>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/net/NetWriter.h"
#include "engine/net/NetworkBehaviour.h"
#include "mmo/messages/MmoRelayMessages.h"
#include "mmo/servers/MapNetworkManager.h"
#include "net/ISessionPlayerCharacter.h"
#include "net/messages/MsgTypes.h"

namespace Varkendel::MMO {

void MapNetworkManager::WarpCharacter(INetPlayerCharacter& character, const std::string& mapName,
                                      const Engine::Vector3& position, bool overrideRotation,
                                      const Engine::Vector3& rotation) {
  // On the regular server of map "Forest", a warp to "" or to "Forest" stays local and one to
  // "Desert" asks the central server. On an instance of "Forest", a warp to "Forest" asks the
  // central server too, as it means leaving the instance; an empty name still stays local.
  const ::BaseMapInfo* current = CurrentMapInfo();
  // A warp within this map moves the character here.
  if (mapName.empty() || (current && mapName == current->Id() && !IsInstanceMap())) {
    NetworkManager::WarpCharacter(character, mapName, position, overrideRotation, rotation);
    return;
  }
  AskToWarp(character, MapWarpRequest{mapName, position, overrideRotation, rotation, false});
}

// Has no shortcut for the current map: even its own name asks for a new instance.
void MapNetworkManager::WarpCharacterToInstance(INetPlayerCharacter& character, const std::string& mapName,
                                                const Engine::Vector3& position, bool overrideRotation,
                                                const Engine::Vector3& rotation) {
  AskToWarp(character, MapWarpRequest{mapName, position, overrideRotation, rotation, true});
}

// Turns down a warp that cannot start, then marks the connection and hands a copy of the character
// to onWarpCharacter. The outcome comes back through MoveToMapServer or WarpRefused, and both
// clear the mark.
void MapNetworkManager::AskToWarp(INetPlayerCharacter& character, const MapWarpRequest& warp) {
  if (!CanWarpCharacter(character)) return;
  ISessionPlayerCharacter* session = SessionCharacterOf(character);
  const Engine::ConnectionId connection = character.NetworkEntity().OwnerConnectionId();
  // A connection can have one warp at a time: warping_ covers the wait for the answer, warpedAway_
  // the time from sending the player off until it disconnects.
  if (!session || warping_.count(connection) || warpedAway_.count(connection)) return;
  const std::string what = "A warp of '" + character.CharacterName() + "' to " +
                           (warp.toInstance ? "an instance of map '" : "map '") + warp.mapName + "'";
  if (!GameInstance::MapInfos().Find(warp.mapName)) {
    log.Warning(std::string(kLogTag) + what + " was ignored: this game has no such map");
    return;
  }
  if (!onWarpCharacter) {
    log.Warning(std::string(kLogTag) + what + " was ignored: this map server has no way to the central server");
    return;
  }
  // The request gets its own copy, so what happens to the live character while the answer is
  // awaited does not change what was asked.
  auto record = std::make_shared<PlayerCharacterData>();
  PlayerCharacterDataExtension::CloneTo(session->CharacterRecord(), *record);
  // Marked before the call, because the answer may come before onWarpCharacter returns, as when
  // MapPlayerAdmission::Warp finds no registration. Marked afterwards, the connection would keep a
  // mark that nobody clears, and the player could not warp again.
  warping_.insert(connection);
  log.Info(std::string(kLogTag) + what + ": asking the central server");
  onWarpCharacter(connection, std::move(record), warp);
}

// Carries out a warp that was granted. The warping_ mark goes first, so that it is cleared on each
// way out, also when the player has left or the address is turned down.
void MapNetworkManager::MoveToMapServer(Engine::ConnectionId connection, const std::string& address, int32_t port) {
  warping_.erase(connection);
  INetPlayerCharacter* character = nullptr;
  if (!TryGetPlayerCharacter(connection, character) || !character) return;  // it left meanwhile
  // A map server's address comes from its registration; one that cannot be an address is no
  // place to send a player.
  if (const std::string problem = WarpTargetProblem(address, port); !problem.empty()) {
    WarpRefused(connection, problem);
    return;
  }
  warpedAway_[connection] = character->Id();
  // The client is expected to leave by itself once it has the message. This is the deadline, in
  // real time since start-up, after which LetWarpedPlayersGo closes the connection.
  leaveBy_[connection] = GetWorld().GetTime().realtimeSinceStartup + kWarpLeaveSeconds;
  const MMOWarpMessage warp{address, port};
  ServerSendMessage(connection, MsgTypes::Warp, Engine::Delivery::ReliableOrdered,
                    [&warp](Engine::NetWriter& writer) { warp.Serialize(writer); });
  log.Info(std::string(kLogTag) + "'" + character->CharacterName() + "' warps to the map server at " + address + ":" +
           std::to_string(port));
}

// Clearing the mark is what lets the player try another warp. The character may be gone by now, in
// which case the log names the connection instead.
void MapNetworkManager::WarpRefused(Engine::ConnectionId connection, const std::string& why) {
  warping_.erase(connection);
  INetPlayerCharacter* character = nullptr;
  const std::string who = TryGetPlayerCharacter(connection, character) && character
                              ? "'" + character->CharacterName() + "'"
                              : "the player on connection " + std::to_string(connection);
  log.Warning(std::string(kLogTag) + "The warp of " + who + " did not go through (" + why + "); it stays here");
}

// Keeps the place until the character of this connection is registered, so it has to be called
// before the spawn. A second call for the same connection replaces the first.
void MapNetworkManager::PlaceOnArrival(Engine::ConnectionId connection, const Engine::Vector3& position,
                                       const Engine::Vector3& rotation) {
  arrivals_[connection] = Arrival{position, rotation};
}

void MapNetworkManager::RegisterPlayerCharacter(INetPlayerCharacter* character) {
  NetworkManager::RegisterPlayerCharacter(character);
  if (!character) return;
  const auto arrival = arrivals_.find(character->NetworkEntity().OwnerConnectionId());
  if (arrival == arrivals_.end()) return;
  // Copied out because the erase ends the life of the entry. Erasing at once makes the place count
  // a single time: a later registration on this connection does not throw the character back to
  // it.
  const Arrival place = arrival->second;
  arrivals_.erase(arrival);
  ISessionPlayerCharacter* session = SessionCharacterOf(*character);
  if (!session) return;
  IPlayerCharacterData& record = session->CharacterRecord();
  // The record and the body in the world are set separately; with just one of them changed, the
  // stored place and the visible one would differ.
  record.SetCurrentPosition(place.position);
  record.SetCurrentRotation(place.rotation);
  session->Teleport(place.position);
  character->NetworkEntity().GetTransform().SetRotation(Engine::Quaternion::Euler(place.rotation));
}

void MapNetworkManager::LetWarpedPlayersGo() {
  if (leaveBy_.empty()) return;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  // The due connections are collected first, since Disconnect can lead to OnPeerDisconnected,
  // which erases from leaveBy_ and would break a loop running over it. With deadlines at 5 and 9
  // seconds and a clock at 7, only the first is collected.
  std::vector<Engine::ConnectionId> due;
  for (const auto& [connection, at] : leaveBy_)
    if (at <= now) due.push_back(connection);
  for (const Engine::ConnectionId connection : due) {
    leaveBy_.erase(connection);
    log.Info(std::string(kLogTag) + "Letting go of connection " + std::to_string(connection) +
             ", whose player was sent to another map server");
    Disconnect(connection, Engine::DisconnectReason::DisconnectPeerCalled);
  }
}

// The base class goes first, while the warp marks are still there for whatever it calls.
// Afterwards all four are dropped, so that a later player on the same connection id does not
// inherit a blocked warp, a foreign arrival place or an old deadline.
void MapNetworkManager::OnPeerDisconnected(Engine::ConnectionId connection, const Engine::DisconnectInfo& info) {
  NetworkManager::OnPeerDisconnected(connection, info);
  warping_.erase(connection);
  warpedAway_.erase(connection);
  arrivals_.erase(connection);
  leaveBy_.erase(connection);
}

}  // namespace Varkendel::MMO
