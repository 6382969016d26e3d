// The central server's side of instances: a map server warps a player to a new instance of a
// map (70, 71); the central server asks a map spawner that serves the map to start it (18, 19)
// and, once the instance's map server registered, stores the character there and names that
// server.

#include <exception>
#include <utility>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/accounts/AccessTokens.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/central/CentralServer.h"
#include "mmo/central/MapSpawnerChoice.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/messages/MmoInstanceIds.h"
#include "mmo/messages/MmoMapPlayerMessages.h"
#include "mmo/store/AccountStore.h"

namespace Varkendel::MMO {

namespace {

const Engine::Logger& InstancesLog() {
  static const Engine::Logger log{"CentralServer"};
  return log;
}

// Random bytes of an instance id after its map's id.
constexpr size_t kInstanceIdRandomBytes = 6;

}  // namespace

// One warp that waits for its instance, kept in instanceWarps_ under the instance's id. The
// entries are shared pointers, so a function can take its entry out of the map and still read it
// while it answers.
struct CentralServer::InstanceWarp {
  Engine::ConnectionId from = 0;  // the map server that asked
  // Kept because the answer goes out long after the handler returned, and the map server matches
  // it to its request by this number.
  uint32_t ackId = 0;
  // The owner when the warp was asked for; InstanceRegistered compares it with the owner it finds
  // then.
  std::string userId;
  RequestWarpMapCharacterMessage request;
  // In seconds of the world's realtimeSinceStartup. It is set once and covers the whole warp, so
  // asking another spawner does not extend it.
  double deadline = 0;
  // The spawners to ask in turn, the next one's place, and the one asked now.
  std::vector<Engine::ConnectionId> spawners;
  size_t nextSpawner = 0;
  Engine::ConnectionId askedSpawner = 0;
};

// Checks the request and either refuses it at once or files it as a waiting warp. Nothing of the
// character is stored here: it stays with the asking map server until InstanceRegistered, so a
// start that fails leaves it where it was.
void CentralServer::HandleWarpMapCharacterToInstance(Engine::ConnectionId c, uint32_t ackId,
                                                     const RequestWarpMapCharacterMessage& m) {
  using E = ResponseWarpMapCharacterMessage::Error;
  // A request without a character gives an empty id, for which ConfirmedOwnerOf finds no owner.
  // Past the checks below m.character is therefore set, and the later calls of m.character->Id()
  // count on that.
  const std::string characterId = m.character ? m.character->Id() : std::string();
  const std::string* owner = ConfirmedOwnerOf(c, characterId);
  std::vector<Engine::ConnectionId> registered;
  for (const CentralServerPeerInfo& spawner : registry_->FindAll(CentralServerPeerType::MapSpawnServer, ""))
    registered.push_back(spawner.connectionId);
  // The list is fixed for this warp. A spawner that goes away later is skipped in AskNextSpawner,
  // and one that registers later is not asked.
  const std::vector<Engine::ConnectionId> spawners = spawnerChoice_->Candidates(registered, m.mapName);
  // The instance id is made here, from the map's id and random letters: it becomes a process
  // argument and a folder name, so a map id that cannot be part of one is refused.
  const std::string instanceId = m.mapName + "-" + AccessTokens::NewId(kInstanceIdRandomBytes);
  E error = E::None;
  // Ownership is checked first, so a server that does not hold the character gets the same error
  // whatever map it names. The later branches are reached only with a confirmed owner.
  if (!owner || !store_->FindCharacter(*owner, characterId)) error = E::NotOnThisMapServer;
  else if (m.mapName.empty() || !IsSafeInstanceId(instanceId)) error = E::MapNotServed;
  else if (spawners.empty()) error = E::InstanceNotStarted;
  if (error != E::None) {
    InstancesLog().Warning("a warp of character \"" + characterId + "\" to an instance from " + ConnectionAddress(c) +
                           " was refused (error " + std::to_string(static_cast<int>(error)) + ")" +
                           (error == E::InstanceNotStarted ? ": no map spawner serves map \"" + m.mapName + "\"" : ""));
    ResponseWarpMapCharacterMessage answer;
    answer.error = error;
    ServerSendResponse(c, MMOMessageTypes::ResponseWarpMapCharacterToInstance, ackId, Engine::AckResponseCode::Error,
                       [&answer](Engine::NetWriter& writer) { answer.SerializeData(writer); });
    return;
  }
  auto warp = std::make_shared<InstanceWarp>();
  warp->from = c;
  warp->ackId = ackId;
  // Copied, because owner points at a key inside selections_, which may be gone by the time the
  // instance registers.
  warp->userId = *owner;
  warp->request = m;
  warp->deadline = GetWorld().GetTime().realtimeSinceStartup + kInstanceStartSeconds;
  warp->spawners = spawners;
  // From here the warp ends in one of three ways: its instance registers, its deadline passes, or
  // no spawner is left to ask. Each of them takes the entry out before it answers, so the map
  // server hears one answer.
  instanceWarps_[instanceId] = warp;
  AskNextSpawner(instanceId);
}

// Sends the spawn request to the next spawner that is still registered, one at a time. It is
// called for the first spawner and again after each refusal; with the list used up it ends the
// warp with InstanceNotStarted.
void CentralServer::AskNextSpawner(const std::string& instanceId) {
  const auto found = instanceWarps_.find(instanceId);
  if (found == instanceWarps_.end()) return;
  // This copy keeps the warp alive after the erase below; m refers into it and is still read for
  // the log.
  const std::shared_ptr<InstanceWarp> warp = found->second;
  const RequestWarpMapCharacterMessage& m = warp->request;
  while (warp->nextSpawner < warp->spawners.size()) {
    // The place moves on before the spawner is looked at, so a skipped or refusing one is not
    // asked twice for the same warp. With spawners A and B, a refusal by A leads to B, and a
    // refusal by B leaves the loop.
    const Engine::ConnectionId spawner = warp->spawners[warp->nextSpawner++];
    bool stillRegistered = false;
    // The list dates from the start of the warp, so the registry is asked again whether this
    // connection still is a map spawner.
    for (const CentralServerPeerInfo& peer : registry_->PeersOf(spawner))
      stillRegistered = stillRegistered || peer.peerType == CentralServerPeerType::MapSpawnServer;
    if (!stillRegistered) continue;
    // Set before the request goes out, since InstanceSpawnAnswered ignores an answer from any
    // spawner but this one.
    warp->askedSpawner = spawner;
    RequestSpawnMapMessage spawn;
    spawn.mapId = m.mapName;
    spawn.instanceId = instanceId;
    spawn.instanceWarpPosition = m.position;
    spawn.instanceWarpOverrideRotation = m.overrideRotation;
    spawn.instanceWarpRotation = m.rotation;
    InstancesLog().Info("asking the map spawner at " + ConnectionAddress(spawner) + " to start instance \"" +
                        instanceId + "\" of map \"" + m.mapName + "\" for character " + m.character->Id());
    ServerSendRequest(
        spawner, MMOMessageTypes::RequestSpawnMap, [&spawn](Engine::NetWriter& writer) { spawn.SerializeData(writer); },
        [this, instanceId, spawner](Engine::AckResponseCode code, Engine::NetReader* reader) {
          InstanceSpawnAnswered(instanceId, spawner, code, reader);
        });
    return;
  }
  instanceWarps_.erase(found);
  InstancesLog().Warning("no map spawner started instance \"" + instanceId + "\" of map \"" + m.mapName + "\"");
  AnswerInstanceWarp(instanceId, *warp,
                     static_cast<uint8_t>(ResponseWarpMapCharacterMessage::Error::InstanceNotStarted), nullptr);
}

// Takes a spawner's answer, remembers what it tells about the map, and on a failure moves the warp
// to the next spawner.
void CentralServer::InstanceSpawnAnswered(const std::string& instanceId, Engine::ConnectionId spawner,
                                          Engine::AckResponseCode code, Engine::NetReader* reader) {
  const auto found = instanceWarps_.find(instanceId);
  // An answer may come when the warp is already over, or when another spawner has been asked
  // meanwhile. Acting on it would start a further spawner beside the one being waited for.
  if (found == instanceWarps_.end() || found->second->askedSpawner != spawner) return;
  const std::string mapId = found->second->request.mapName;
  // A started process is not yet a server to send the player to. The warp stays in the map until
  // the instance registers or the deadline passes.
  if (code == Engine::AckResponseCode::Success) {
    spawnerChoice_->Serves(spawner, mapId);
    return;
  }
  using SpawnError = ResponseSpawnMapMessage::Error;
  ResponseSpawnMapMessage answer;
  // Only an Error answer carries a reason to read. Without one, as after a timeout, answer.error
  // keeps its initial value, and the checks on the code below keep that value from being taken for
  // the spawner's word.
  if (reader && code == Engine::AckResponseCode::Error) {
    try {
      answer.DeserializeData(*reader);
    } catch (const std::exception&) {
      answer.error = SpawnError::Unknow;  // an answer that does not read is a refusal that says nothing
    }
  }
  // A spawner answers a map it was not set to serve as a map with no name.
  if (code == Engine::AckResponseCode::Error && answer.error == SpawnError::EmptySceneName)
    spawnerChoice_->DoesNotServe(spawner, mapId);
  InstancesLog().Warning(
      "the map spawner at " + ConnectionAddress(spawner) + " did not start instance \"" + instanceId + "\" (" +
      (code == Engine::AckResponseCode::Error ? "error " + std::to_string(static_cast<int>(answer.error))
                                              : std::string("no answer")) +
      ")");
  AskNextSpawner(instanceId);
}

// Finishes the warp that waits for this instance. An instance that no warp waits for, such as one
// whose warp has expired, changes nothing here.
void CentralServer::InstanceRegistered(const std::string& instanceId) {
  const auto found = instanceWarps_.find(instanceId);
  if (found == instanceWarps_.end()) return;
  const std::shared_ptr<InstanceWarp> warp = found->second;
  instanceWarps_.erase(found);
  const auto server = registry_->Find(CentralServerPeerType::InstanceMapServer, instanceId);
  using E = ResponseWarpMapCharacterMessage::Error;
  // The character may have left its map server meanwhile: then it is no longer that server's to move.
  const std::string* owner = ConfirmedOwnerOf(warp->from, warp->request.character->Id());
  E error = E::None;
  // StoreWarped runs only for the owner who asked. It makes the instance's id, not the map's, the
  // selected map: for a warp to "Meadow" the selection names "Meadow-" and the random letters,
  // which is what the instance's server must name when it checks the player.
  if (!owner || *owner != warp->userId) error = E::NotOnThisMapServer;
  else if (!StoreWarped(warp->userId, warp->request, instanceId)) error = E::SaveFailed;
  AnswerInstanceWarp(instanceId, *warp, static_cast<uint8_t>(error), server ? &*server : nullptr);
}

// Ends the warps whose deadline has come; the deadline is looked at nowhere else, so this has to
// be called again and again while warps wait.
void CentralServer::ExpireInstanceWarps() {
  if (instanceWarps_.empty()) return;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  // The ids are collected first, because erasing an entry inside the loop over the map would
  // invalidate the loop's iterator.
  std::vector<std::string> due;
  for (const auto& [id, warp] : instanceWarps_)
    if (warp->deadline <= now) due.push_back(id);
  for (const std::string& id : due) {
    const std::shared_ptr<InstanceWarp> warp = instanceWarps_[id];
    instanceWarps_.erase(id);
    InstancesLog().Warning("instance \"" + id + "\" did not register in time");
    AnswerInstanceWarp(id, *warp, static_cast<uint8_t>(ResponseWarpMapCharacterMessage::Error::InstanceNotStarted),
                       nullptr);
  }
}

// Sends the one late answer to the map server that asked, under the ack id it used. The address
// and port are filled in only on success.
void CentralServer::AnswerInstanceWarp(const std::string& instanceId, const InstanceWarp& warp, uint8_t error,
                                       const CentralServerPeerInfo* server) {
  ResponseWarpMapCharacterMessage answer;
  answer.error = static_cast<ResponseWarpMapCharacterMessage::Error>(error);
  // Success needs an address to send the player to, so None without a server is turned into
  // InstanceNotStarted.
  if (answer.error == ResponseWarpMapCharacterMessage::Error::None && server) {
    answer.networkAddress = server->networkAddress;
    answer.networkPort = server->networkPort;
    InstancesLog().Info("user " + warp.userId + "'s character " + warp.request.character->Id() +
                        " warps to instance \"" + instanceId + "\"");
  } else if (answer.error == ResponseWarpMapCharacterMessage::Error::None) {
    answer.error = ResponseWarpMapCharacterMessage::Error::InstanceNotStarted;
  }
  // Taken from answer.error after that change, not from the error parameter, so the response code
  // and the message agree.
  const bool ok = answer.error == ResponseWarpMapCharacterMessage::Error::None;
  ServerSendResponse(warp.from, MMOMessageTypes::ResponseWarpMapCharacterToInstance, warp.ackId,
                     ok ? Engine::AckResponseCode::Success : Engine::AckResponseCode::Error,
                     [&answer](Engine::NetWriter& writer) { answer.SerializeData(writer); });
}

}  // namespace Varkendel::MMO
