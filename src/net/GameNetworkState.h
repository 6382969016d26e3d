#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/net/NetTypes.h"
#include "engine/net/NetworkBehaviour.h"
#include "kinds/net_api/INetPlayerCharacter.h"
#include "kinds/types/GameEntityTypes.h"
#include "net/social/GuildData.h"
#include "net/social/PartyData.h"
#include "net/social/SocialGroupData.h"

class BaseMapInfo;

namespace Varkendel {

class BaseGameNetworkManager;

// A registered player character: the character and a handle to its entity, which reads as gone
// once the entity is destroyed.
struct RegisteredPlayerCharacter {
  INetPlayerCharacter* character = nullptr;
  Engine::Ref<Engine::NetworkBehaviour> entity;

  INetPlayerCharacter* Live() const { return entity ? character : nullptr; }
};

// The network game manager's process-wide state: shared by every manager of the process, created
// on first use and kept across scene changes. The game has one world per process, so the world
// keeps it; each world of a test keeps its own.
class GameNetworkState : public Engine::WorldService {
 public:
  explicit GameNetworkState(Engine::World& /*world*/) {}
  static GameNetworkState& Of(Engine::World& world) { return world.Service<GameNetworkState>(); }

  // The manager in use: the one created last.
  Engine::Ref<BaseGameNetworkManager> instance;

  // Server registries.
  std::unordered_map<Engine::ConnectionId, RegisteredPlayerCharacter> playerCharacters;
  std::unordered_map<std::string, RegisteredPlayerCharacter> playerCharactersById;
  std::unordered_map<std::string, Engine::ConnectionId> connectionIdsByCharacterName;
  std::unordered_map<std::string, Engine::Ref<BuildingEntity>> buildingEntities;
  std::unordered_map<int32_t, PartyData> parties;
  std::unordered_map<int32_t, GuildData> guilds;
  // Scratch tables of the presence refresh, in insertion order.
  std::vector<std::pair<Engine::ConnectionId, int32_t>> updatingPartyMembers;
  std::vector<std::pair<Engine::ConnectionId, int32_t>> updatingGuildMembers;
  std::map<std::string, bool> readyToInstantiateObjectsStates;
  bool isReadyToInstantiateObjects = false;
  bool isReadyToInstantiatePlayers = false;

  // Client social state.
  std::unique_ptr<PartyData> clientParty;
  std::unique_ptr<GuildData> clientGuild;
  SocialGroupData clientFoundCharacters{1};
  SocialGroupData clientFriends{1};
  ::BaseMapInfo* currentMapInfo = nullptr;
};

}  // namespace Varkendel
