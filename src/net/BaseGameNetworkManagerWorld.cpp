// The server's services around the world's persistent objects: placed buildings, where a
// character is for saving, storage limits and rights, and the respawn.

#include <string>

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "net/BaseGameNetworkManager.h"
#include "net/IPlayerSpawnPoints.h"

namespace Varkendel {

// Restores and removes placed buildings, reports and sets where a character is, answers storage
// questions and carries out respawns. Characters arrive as the general network interface, and
// SessionCharacterOf gives the session side, or null if there is none; each caller decides what
// null means. Buildings are kept by id in the shared state, which creation fills, destruction
// empties and the storage methods search. The storage limits and the right to use a storage are
// answered separately, so a caller needs both.
ISessionPlayerCharacter* BaseGameNetworkManager::SessionCharacterOf(INetPlayerCharacter& character) {
  return dynamic_cast<ISessionPlayerCharacter*>(&character);
}

// Builds the object, restores its saved state, spawns it and only then registers it by id. Returns
// null if this is not the server, the entity id is unknown, the id is taken, the template does not
// fit or the spawn fails; in the last two cases the new object is destroyed again, so nothing half
// made remains.
IBuildingEntity* BaseGameNetworkManager::CreateBuildingEntity(const IBuildingSaveData& saveData, bool /*initialize*/) {
  if (!IsServer()) return nullptr;
  BuildingEntity* prefab = GameInstance::BuildingEntities().Find(saveData.EntityId());
  if (!prefab) return nullptr;
  GameNetworkState& state = State();
  const std::string id = saveData.Id();
  // An entry whose building is gone does not count as taken; it is overwritten below.
  if (auto held = state.buildingEntities.find(id); held != state.buildingEntities.end() && held->second) {
    // Two buildings under one id would leave one of them out of every save.
    log.Error("a building with id '" + id + "' is already registered; the new one is not created");
    return nullptr;
  }
  Engine::GameObject* object = Engine::Instantiate(prefab->GetGameObject(), saveData.Position(), saveData.Rotation());
  object->SetActive(true);
  auto* entity = object->GetComponent<BuildingEntity>();
  auto* building = dynamic_cast<IBuildingEntity*>(entity);
  if (!building) {
    log.Error("the building template of entity id " + std::to_string(saveData.EntityId()) +
              " is no building the sessions can restore");
    GetWorld().Destroy(object);
    return nullptr;
  }
  building->SetId(id);
  building->SetParentId(saveData.ParentId());
  building->SetCurrentHp(saveData.CurrentHp());
  building->SetRemainsLifeTime(saveData.RemainsLifeTime());
  building->SetIsLocked(saveData.IsLocked());
  building->SetLockPassword(saveData.LockPassword());
  building->SetCreatorId(saveData.CreatorId());
  building->SetCreatorName(saveData.CreatorName());
  // Kinds keep a state of their own in it (a campfire burns on after a restart).
  building->SetExtraData(saveData.ExtraData());
  // All saved values are set before this point, so the building enters the network with its
  // restored state.
  if (!Spawn(*object)) {
    GetWorld().Destroy(object);
    return nullptr;
  }
  // Registered before the construct call, so that the building can already be found by its id
  // while that call runs.
  state.buildingEntities[id] = Engine::Ref<BuildingEntity>(entity);
  building->CallAllOnBuildingConstruct();
  return building;
}

void BaseGameNetworkManager::DestroyBuildingEntity(const std::string& id) {
  GameNetworkState& state = State();
  auto it = state.buildingEntities.find(id);
  if (it == state.buildingEntities.end()) return;
  if (auto* building = dynamic_cast<IBuildingEntity*>(it->second.Get())) building->Destroy();
  // Erasing by id instead of by the iterator still works if Destroy() has already removed the
  // entry.
  state.buildingEntities.erase(id);
}

// Uses the same condition as GetCurrentPosition, so map and position come from the same source. If
// only one of them changed, a save could pair the respawn map with a position from the current
// one. Without a session side the current map is used, and with no map the result is empty.
std::string BaseGameNetworkManager::GetCurrentMapId(INetPlayerCharacter& character) {
  GameInstance* gameInstance = CurrentGameInstance();
  ISessionPlayerCharacter* session = SessionCharacterOf(character);
  if (session && gameInstance && gameInstance->currentPositionSaveMode == CurrentPositionSaveMode::UseRespawnPosition)
    return session->CharacterRecord().RespawnMapName();
  ::BaseMapInfo* map = CurrentMapInfo();
  return map ? map->Id() : std::string();
}

Engine::Vector3 BaseGameNetworkManager::GetCurrentPosition(INetPlayerCharacter& character) {
  GameInstance* gameInstance = CurrentGameInstance();
  ISessionPlayerCharacter* session = SessionCharacterOf(character);
  if (session && gameInstance && gameInstance->currentPositionSaveMode == CurrentPositionSaveMode::UseRespawnPosition)
    return session->CharacterRecord().RespawnPosition();
  return character.NetworkEntity().GetTransform().Position();
}

// The transform is set in any case, so a character without a session side is moved too.
void BaseGameNetworkManager::SetCurrentPosition(INetPlayerCharacter& character, const Engine::Vector3& position) {
  if (ISessionPlayerCharacter* session = SessionCharacterOf(character)) session->Teleport(position);
  character.NetworkEntity().GetTransform().SetPosition(position);
}

// Only tells the limits and checks no rights. An unknown building, a missing game instance or the
// type None gives a default Storage.
Storage BaseGameNetworkManager::GetStorage(const StorageId& storageId) const {
  GameInstance* gameInstance = CurrentGameInstance();
  switch (storageId.storageType) {
    case StorageType::Building: {
      IStorageEntity* storage = nullptr;
      return TryGetBuildingEntity(storageId.storageOwnerId, storage) ? storage->StorageLimits() : Storage{};
    }
    case StorageType::Guild: return gameInstance ? gameInstance->guildStorage : Storage{};
    case StorageType::Player: return gameInstance ? gameInstance->playerStorage : Storage{};
    case StorageType::None: break;
  }
  return Storage{};
}

// Each kind of storage has its own rule, and whatever cannot be found or matched is refused.
bool BaseGameNetworkManager::CanAccessStorage(INetPlayerCharacter& character, const StorageId& storageId) const {
  switch (storageId.storageType) {
    case StorageType::Building: {
      IStorageEntity* storage = nullptr;
      IBuildingEntity* building = nullptr;
      // A destroyed building may still be registered, so being found is not enough. Otherwise the
      // creator may use it, and others only if it is open to everyone.
      if (!TryGetBuildingEntity(storageId.storageOwnerId, storage) ||
          !TryGetBuildingEntity(storageId.storageOwnerId, building) || building->IsBuildingDestroyed())
        return false;
      return building->IsCreator(character.Id()) || storage->CanUseByEveryone();
    }
    case StorageType::Guild: {
      ISessionPlayerCharacter* session = SessionCharacterOf(character);
      if (!session) return false;
      const int32_t guildId = session->CharacterRecord().GuildId();
      GuildData* guild = nullptr;
      // A saved guild id may name another game's guild: only its members use its storage.
      return guildId > 0 && TryGetGuild(guildId, guild) && guild->IsMember(character.Id()) &&
             std::to_string(guildId) == storageId.storageOwnerId;
    }
    case StorageType::Player: {
      ISessionPlayerCharacter* session = SessionCharacterOf(character);
      // The empty check keeps a character without a user id from matching a storage whose owner id
      // is empty.
      return session && !session->UserId().empty() && session->UserId() == storageId.storageOwnerId;
    }
    case StorageType::None: break;
  }
  // Nobody owns such a storage, so nobody may use it.
  return false;
}

// Without spawn points in the world nothing happens. A missing character point skips only the
// warp; the local teleport still runs for the own player.
void BaseGameNetworkManager::RespawnCharacter(INetPlayerCharacter& character) {
  ISessionPlayerCharacter* session = SessionCharacterOf(character);
  // Copied before the teleport and the warp, so changes they make to the record do not affect the
  // target map. It is empty without a session side.
  const std::string respawnMapName = session ? session->CharacterRecord().RespawnMapName() : std::string();
  auto* points = GetWorld().Single<IPlayerSpawnPoints>();
  if (!points) return;
  const auto characterPoint = points->CurrentCharacterSpawnPoint();
  const auto vehiclePoint = points->CurrentVehicleSpawnPoint();
  // This process's player and car stand for the player who plays here: another player's respawn
  // leaves them where they are.
  const bool ownPlayer = IsClient() && character.NetworkEntity().OwnerConnectionId() == ClientConnectionId();
  if (ownPlayer) points->Teleport(characterPoint, vehiclePoint);
  if (characterPoint) WarpCharacter(character, respawnMapName, characterPoint->position, false, Engine::Vector3{});
}

bool BaseGameNetworkManager::CanWarpCharacter(INetPlayerCharacter& character) {
  if (!IsServer()) return false;
  // The reference shows whether the entity still exists; a destroyed one cannot be warped.
  const Engine::Ref<Engine::NetworkBehaviour> live(&character.NetworkEntity());
  if (!live) return false;
  ISessionPlayerCharacter* session = SessionCharacterOf(character);
  // Refuses a second warp while one is under way. A character without a session side has no such
  // state and may warp.
  return !(session && session->IsWarping());
}

}  // namespace Varkendel
