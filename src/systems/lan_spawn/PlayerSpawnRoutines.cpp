/*
 * Puts player characters and the player's car into the running network game. Both spawns run as
 * coroutines with the same path: ask the player manager for a pose, load the template through a
 * resources holder, wait, check the network manager's state, spawn on the network, then finish the
 * setup and invoke an event. They differ in ownership: a character gets a temporary loader and is
 * detached from it, while the car stays in one lasting holder so that the next car spawn can
 * remove it.
 */
#include "systems/lan_spawn/PlayerSpawnRoutines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "base/loaders/ResourcesHolder.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/driving/AvatarData.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/character/CharacterEntity.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/net_api/INetPlayerCharacter.h"
#include "net/GameNetworkState.h"
#include "net/ISessionPlayerCharacter.h"
#include "net/lan/NetworkManager.h"
#include "systems/lan_spawn/ISpawnedPlayerCharacter.h"
#include "systems/player/PlayerManager.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

namespace {

const Engine::Logger& Log() {
  static const Engine::Logger log{"PlayerSpawn"};
  return log;
}

// Tests each component with a dynamic cast, so T can be an interface that is not itself a
// component type. The first match wins; null if none matches.
template <class T>
T* FindOn(const Engine::GameObject& object) {
  for (Engine::Component* component : object.GetComponents<Engine::Component>())
    if (auto* found = dynamic_cast<T*>(component)) return found;
  return nullptr;
}

// The live player character entity through the spawn's interface: the entity lies below this
// library and cannot name it.
class EntitySpawnedCharacter final : public ISpawnedPlayerCharacter {
 public:
  explicit EntitySpawnedCharacter(Varkendel::BasePlayerCharacterEntity& entity) : entity_(entity) {}
  uint8_t UserLevel() const override { return entity_.UserLevel(); }
  void SetUserLevel(uint8_t level) override { entity_.SetUserLevel(level); }
  void CallOwnerOnDead() override { entity_.CallOwnerOnDead(); }
  void CallOwnerOnRespawn() override { entity_.CallOwnerOnRespawn(); }

 private:
  // Held by reference, so the adapter must not outlive the entity; it is used only within one
  // setup call.
  Varkendel::BasePlayerCharacterEntity& entity_;
};

// A group id of the registry whose group lists the character (the lowest id first), or 0.
template <class Groups>
int32_t GroupOf(const Groups& groups, const std::string& characterId) {
  // Sorting by id makes the answer independent of the registry's own order: if groups 7 and 3 both
  // list the character, 3 is returned. Pointers avoid copying the groups.
  std::map<int32_t, const typename Groups::mapped_type*> ordered;
  for (const auto& [id, group] : groups) ordered.emplace(id, &group);
  for (const auto& [id, group] : ordered)
    if (id > 0 && group->IsMember(characterId)) return id;
  return 0;
}

}  // namespace

void PlayerSpawnRoutines::Awake() {
  GetWorld().RegisterSingle<IPlayerSpawnRoutines>(this);
  // This holder stays for the life of the component and keeps the current car between spawns.
  vehicleHandle = GetGameObject().AddComponent<Loaders::ResourcesHolder>();
}

void PlayerSpawnRoutines::OnDestroy() { GetWorld().UnregisterSingle<IPlayerSpawnRoutines>(this); }

NetworkManager* PlayerSpawnRoutines::Manager() const { return GetGameObject().GetComponent<NetworkManager>(); }

void PlayerSpawnRoutines::SpawnPlayerCharacter(Engine::ConnectionId connectionId,
                                               std::shared_ptr<PlayerCharacterData> playerCharacterData) {
  if (!playerCharacterData) return;
  // The routine takes over the shared pointer, which keeps the record alive while the template
  // loads.
  StartCoroutine(SpawnPlayerCharacterRoutine(connectionId, std::move(playerCharacterData)));
}

void PlayerSpawnRoutines::SpawnPlayerVehicle() { StartCoroutine(SpawnPlayerVehicleRoutine()); }

// Brings each Euler angle into the range 0 up to but not including 360, in steps of a thousandth
// of a degree. For example, -90 becomes 270, and 359.9999 rounds to 360 and then becomes 0.
Engine::Vector3 PlayerSpawnRoutines::StoredRotation(const Engine::Quaternion& rotation) {
  Engine::Vector3 euler = rotation.eulerAngles();
  auto wrap = [](float degrees) {
    // Rounding noise must not turn 0 into 359.9999 nor 90 into 89.9999.
    float value = std::round(degrees * 1000.0f) / 1000.0f;
    // The remainder keeps the sign of its input: -450 gives -90 here, and the next step lifts it
    // to 270.
    value = std::fmod(value, 360.0f);
    if (value < 0) value += 360.0f;
    if (value >= 360.0f) value -= 360.0f;
    return value == 0.0f ? 0.0f : value;  // no negative zero
  };
  return Engine::Vector3{wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

// The template named by the record is used only for a connection other than the host's own, and
// only if an avatar in the database has that name. Otherwise the current avatar's template is
// taken. The result is empty when there is no player manager or no current avatar.
std::string PlayerSpawnRoutines::CharacterTemplateOf(Engine::ConnectionId connectionId,
                                                     const PlayerCharacterData& record) const {
  const Managers::PlayerManager* players = Managers::PlayerManager::Instance();
  const NetworkManager* manager = Manager();
  const bool hostsOwn = manager && manager->IsClient() && connectionId == manager->ClientConnectionId();
  if (players && !hostsOwn && !record.PrefabName().empty())
    for (const Data::AvatarData* avatar : players->avatarsDataBase)
      if (avatar && avatar->entityPrefabName == record.PrefabName()) return record.PrefabName();
  return players && players->currentAvatarData ? players->currentAvatarData->entityPrefabName : std::string();
}

Engine::Routine PlayerSpawnRoutines::SpawnPlayerCharacterRoutine(Engine::ConnectionId connectionId,
                                                                 std::shared_ptr<PlayerCharacterData> record) {
  Managers::PlayerManager* players = Managers::PlayerManager::Instance();
  if (!players) {
    Log().Warning("There is no player manager: '" + record->CharacterName() + "' is not spawned");
    co_return;
  }
  const std::optional<Data::WorldPosition> pose = players->CurrentCharacterSpawnPoint();
  if (!pose) {
    Log().Warning("No character spawn pose at the car's location: '" + record->CharacterName() + "' is not spawned");
    co_return;
  }
  // Stored before the record is cloned into the live character, so the clone carries the spawn
  // pose too.
  record->SetCurrentPosition(pose->position);
  record->SetCurrentRotation(StoredRotation(pose->rotation));

  // A loader of this spawn's own: no other connection's spawn destroys what it makes.
  Engine::Ref<Loaders::ResourcesHolder> loader = GetGameObject().AddComponent<Loaders::ResourcesHolder>();
  loader->Create(CharacterTemplateOf(connectionId, *record), Engine::Vector3::zero, Engine::Quaternion::identity);
  // The wait also ends if the loader itself is destroyed, which the check after it catches.
  Engine::WaitWhile loading{[loader] { return loader && loader->processing; }};
  co_await loading;
  if (!loader) co_return;
  Engine::Ref<Engine::GameObject> object = loader->instance;
  loader->instance.Reset();  // the character outlives its loader
  GetGameObject().RemoveComponent(loader.Get());

  NetworkManager* manager = Manager();
  // For failures once the object exists: logs the reason and destroys the character at once, so no
  // half-made one stays in the scene.
  auto release = [&object](const std::string& why) {
    Log().Warning(why);
    if (Engine::GameObject* go = object.Get()) Engine::DestroyImmediate(go);
  };
  if (!object) {
    Log().Warning("The character template of '" + record->CharacterName() + "' did not load");
    co_return;
  }
  // Checked after the wait, because the player may disconnect or the server may stop while the
  // template loads.
  if (!manager || !manager->IsServer() || !manager->IsConnected(connectionId)) {
    release("The connection of '" + record->CharacterName() + "' is gone; its character is not spawned");
    co_return;
  }
  // Both interfaces are required here because SetUpSpawnedCharacter uses them without checking
  // again.
  auto* session = FindOn<Varkendel::ISessionPlayerCharacter>(*object);
  auto* registered = FindOn<Varkendel::INetPlayerCharacter>(*object);
  if (!session || !registered) {
    release("The character template of '" + record->CharacterName() + "' holds no player character");
    co_return;
  }
  if (auto* movement = object->GetComponent<Varkendel::RigidBodyEntityMovement>()) movement->stopMovement = true;
  // The live record is filled before the network spawn, so the character does not go out with the
  // template's data.
  PlayerCharacterDataExtension::CloneTo(*record, session->CharacterRecord());
  if (!manager->Spawn(*object, connectionId)) {
    release("The character of '" + record->CharacterName() + "' could not be put on the network");
    co_return;
  }
  // The object was created at the origin, so it is placed now. Teleport takes only a position; the
  // rotation is set separately.
  session->Teleport(pose->position);
  object->GetTransform().SetRotation(pose->rotation);
  SetUpSpawnedCharacter(*object, connectionId, *record);
  onCharacterSpawned.Invoke(connectionId, *object, *pose);
}

// Expects a character already spawned and its live record already cloned, with the manager and
// both character interfaces present. Changes from here on go to the live record, not to the one
// passed in.
void PlayerSpawnRoutines::SetUpSpawnedCharacter(Engine::GameObject& object, Engine::ConnectionId connectionId,
                                                const PlayerCharacterData& record) {
  NetworkManager* manager = Manager();
  auto* session = FindOn<Varkendel::ISessionPlayerCharacter>(object);
  auto* registered = FindOn<Varkendel::INetPlayerCharacter>(object);
  auto* spawned = FindOn<ISpawnedPlayerCharacter>(object);
  // Declared outside the branch because `spawned` may point into it until the function ends. If
  // neither the interface nor the entity is found, the level and the dead or alive notice are
  // skipped.
  std::optional<EntitySpawnedCharacter> entitySpawned;
  if (!spawned)
    if (auto* player = object.GetComponent<Varkendel::BasePlayerCharacterEntity>())
      spawned = &entitySpawned.emplace(*player);
  auto* entity = object.GetComponent<Varkendel::CharacterEntity>();
  IPlayerCharacterData& live = session->CharacterRecord();
  session->SetUserId(record.Id());

  // Only the host's own character is a game master in HostOnly mode.
  if (spawned) {
    // A server that is not also a client has no character of its own, so outside Everyone mode all
    // its players get level 0.
    const bool hostsOwn = manager->IsClient() && connectionId == manager->ClientConnectionId();
    const bool gm = manager->enableGmCommands == EnableGmCommandType::Everyone || hostsOwn;
    spawned->SetUserLevel(gm ? 1 : 0);
  }

  if (entity) {
    for (size_t i = 0; i < live.Summons().Count(); ++i) {
      CharacterSummonPtr summon = live.Summons().At(i);
      if (!summon) continue;
      // Each stored summon is brought back with its own saved level, remaining duration,
      // experience, HP and MP, then written back to its slot.
      summon->Summon(entity, summon->level, summon->summonRemainsDuration, summon->exp, summon->currentHp,
                     summon->currentMp);
      live.Summons().Set(i, summon);
    }
    entity->ForceMakeCaches();
  }
  CharacterInventoryExtension::FillEmptySlots(live, true);

  if (spawned) {
    // Uses the HP cloned from the record: a character saved with 0 HP comes back dead.
    if (live.CurrentHp() <= 0) spawned->CallOwnerOnDead();
    else spawned->CallOwnerOnRespawn();
  }
  manager->RegisterPlayerCharacter(registered);

  // The id cloned from the record is replaced only when a group lists the character; with no match
  // it stays as it was.
  const Varkendel::GameNetworkState& state = manager->State();
  if (!state.guilds.empty())
    if (const int32_t guild = GroupOf(state.guilds, live.Id()); guild > 0) live.SetGuildId(guild);
  if (!state.parties.empty())
    if (const int32_t party = GroupOf(state.parties, live.Id()); party > 0) live.SetPartyId(party);
}

Engine::Routine PlayerSpawnRoutines::SpawnPlayerVehicleRoutine() {
  Managers::PlayerManager* players = Managers::PlayerManager::Instance();
  if (!players) {
    Log().Warning("There is no player manager: the player's car is not spawned");
    co_return;
  }
  const std::optional<Data::WorldPosition> pose = players->CurrentVehicleSpawnPoint();
  Loaders::ResourcesHolder* loader = vehicleHandle.Get();
  if (!pose || !loader || !players->currentVehicleData) {
    Log().Warning("No car spawn pose at the car's location: the player's car is not spawned");
    co_return;
  }
  // The car spawned before leaves every peer, not only this one.
  NetworkManager* manager = Manager();
  // A car with a nonzero network id is destroyed through the manager, and the holder then just
  // drops its reference. A car not on the network is released by the holder alone.
  if (Engine::GameObject* old = loader->instance.Get()) {
    auto* identity = old->GetComponent<Engine::NetworkIdentity>();
    if (identity && manager && manager->IsServer() && identity->ObjectId() != 0) {
      manager->NetworkDestroy(*identity);
      loader->instance.Reset();
    } else {
      loader->ReleaseInstance();
    }
  }
  loader->Create(players->currentVehicleData->entityPrefabName, pose->position, pose->rotation);
  // A raw pointer could dangle if the holder is destroyed during the wait; the reference can be
  // tested afterwards.
  Engine::Ref<Loaders::ResourcesHolder> held = loader;
  Engine::WaitWhile loading{[held] { return held && held->processing; }};
  co_await loading;
  Engine::GameObject* car = held ? held->instance.Get() : nullptr;
  if (!car) {
    Log().Warning("The player's car template did not load");
    co_return;
  }
  if (!manager || !manager->IsServer() || !manager->Spawn(*car)) {
    Log().Warning("The player's car could not be put on the network");
    // The car stays in the holder after a successful spawn, so only this failure path releases it.
    held->ReleaseInstance();
    co_return;
  }
  players->InitVehicle(*car);
  players->SetVehicleBehaviour();
  // The car was created at this pose, but it is set again after the setup calls, so listeners get
  // it exactly there even if it moved meanwhile.
  car->GetTransform().SetPositionAndRotation(pose->position, pose->rotation);
  players->InitFuelConsumption();
  players->InitPlayerVehicleDamage();
  onVehicleSpawned.Invoke(*car, *pose);
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
