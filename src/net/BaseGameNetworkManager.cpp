/*
 * Keeps the networking layer and the game's multiplayer registries in step over the manager's
 * life. Awake makes the newest manager the one the world's users find. Each start method runs
 * Init, which gathers and registers the spawnable templates, before the layer itself starts.
 * Player characters then enter and leave three linked registries (by connection, id and name),
 * which the lookup methods read. These registries and the client's social data live in the world's
 * GameNetworkState, not in the manager, so the static accessors can reach them without an
 * instance. Clean empties that state when the server stops, or when a client that is not a host
 * stops.
 */
#include "net/BaseGameNetworkManager.h"

#include <unordered_set>

#include "base/utils/DevExtUtils.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/NpcDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "kinds/entity/BaseGameEntity.h"
#include "net/IDisconnectDialog.h"
#include "net/NetworkAssets.h"
#include "net/interest/GridManager.h"
#include "net/social/OnlineCharacterTimes.h"

namespace Varkendel {

namespace {

// Null when no world is current. The static accessors built on it then return null or do nothing,
// so they may be called outside a running world.
GameNetworkState* CurrentState() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? &GameNetworkState::Of(*world) : nullptr;
}

// Appends the objects of the registry's entities in the registry's own order. Null entities are
// skipped here, duplicates are not: AddSpawnable drops those later.
template <class Map>
void AddTemplatesOf(const Map& registry, std::vector<Engine::GameObject*>& out) {
  for (const auto& [dataId, entity] : registry)
    if (entity) out.push_back(&entity->GetGameObject());
}

}  // namespace

BaseGameNetworkManager::BaseGameNetworkManager() = default;
BaseGameNetworkManager::~BaseGameNetworkManager() = default;

// ---- class-level state ---------------------------------------------------------------------------

BaseGameNetworkManager* BaseGameNetworkManager::Instance() {
  GameNetworkState* state = CurrentState();
  return state ? state->instance.Get() : nullptr;
}

void BaseGameNetworkManager::SetInstance(BaseGameNetworkManager* manager) {
  if (GameNetworkState* state = CurrentState()) state->instance = manager;
}

// The state owns the party. The returned pointer is borrowed and dangles once SetClientParty
// replaces the party or Clean resets it.
PartyData* BaseGameNetworkManager::ClientParty() {
  GameNetworkState* state = CurrentState();
  return state ? state->clientParty.get() : nullptr;
}

void BaseGameNetworkManager::SetClientParty(std::unique_ptr<PartyData> party) {
  if (GameNetworkState* state = CurrentState()) state->clientParty = std::move(party);
}

GuildData* BaseGameNetworkManager::ClientGuild() {
  GameNetworkState* state = CurrentState();
  return state ? state->clientGuild.get() : nullptr;
}

void BaseGameNetworkManager::SetClientGuild(std::unique_ptr<GuildData> guild) {
  if (GameNetworkState* state = CurrentState()) state->clientGuild = std::move(guild);
}

// Returns a reference, so there is no null answer for a missing world: unlike ClientParty, this
// asks for World::Current() and needs a current world.
SocialGroupData& BaseGameNetworkManager::ClientFoundCharacters() {
  return GameNetworkState::Of(Engine::World::Current()).clientFoundCharacters;
}

SocialGroupData& BaseGameNetworkManager::ClientFriends() {
  return GameNetworkState::Of(Engine::World::Current()).clientFriends;
}

::BaseMapInfo* BaseGameNetworkManager::CurrentMap() {
  GameNetworkState* state = CurrentState();
  return state ? state->currentMapInfo : nullptr;
}

// Stores the pointer alone and tells no client. SetMapInfo is the call that also sends the change.
void BaseGameNetworkManager::SetCurrentMap(::BaseMapInfo* mapInfo) {
  if (GameNetworkState* state = CurrentState()) state->currentMapInfo = mapInfo;
}

bool BaseGameNetworkManager::IsCharacterOnline(const std::string& characterId) {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world && OnlineCharacterTimes::Of(*world).IsCharacterOnline(characterId);
}

void BaseGameNetworkManager::NotifyOnlineCharacter(const std::string& characterId) {
  if (Engine::World* world = Engine::World::CurrentOrNull())
    OnlineCharacterTimes::Of(*world).NotifyOnlineCharacter(characterId);
}

GameInstance* BaseGameNetworkManager::CurrentGameInstance() const { return GetWorld().Single<GameInstance>(); }

// ---- creation ------------------------------------------------------------------------------------

void BaseGameNetworkManager::Awake() {
  Engine::World& world = GetWorld();
  // The manager created last is the one in use, here and for the world's other users.
  GameNetworkState::Of(world).instance = this;
  // Whichever manager holds the slot is unregistered first, so this one takes its place. The same
  // replacement is made for each of the three interfaces.
  if (auto* previous = world.Single<IGameNetworkManager>()) world.UnregisterSingle<IGameNetworkManager>(previous);
  world.RegisterSingle<IGameNetworkManager>(this);
  if (auto* previous = world.Single<IGuildTable>()) world.UnregisterSingle<IGuildTable>(previous);
  world.RegisterSingle<IGuildTable>(this);
  if (auto* previous = world.Single<ISpawnNetwork>()) world.UnregisterSingle<ISpawnNetwork>(previous);
  world.RegisterSingle<ISpawnNetwork>(this);
  // Only a manager on a root object is kept across scene loads here; one placed under a parent is
  // left to its parent's lifetime.
  if (GetGameObject().GetTransform().Parent() == nullptr) world.DontDestroyOnLoad(GetGameObject());
  NetGameManager::Awake();
  // The template registry the interest grid's manager (added by Init) listens to.
  if (!GetGameObject().GetComponent<NetworkAssets>()) GetGameObject().AddComponent<NetworkAssets>();
}

void BaseGameNetworkManager::OnDestroy() {
  Engine::World& world = GetWorld();
  world.UnregisterSingle<IGameNetworkManager>(this);
  world.UnregisterSingle<IGuildTable>(this);
  // A manager awakened later has taken this slot over. Its registration has to survive the
  // destruction of the older manager, so the slot is cleared only while it still names this one.
  if (world.Single<ISpawnNetwork>() == this) world.UnregisterSingle<ISpawnNetwork>(this);
  NetGameManager::OnDestroy();
}

// ---- starting ----------------------------------------------------------------------------------

bool BaseGameNetworkManager::StartServer() {
  // Init comes before the layer's start in each start method, so the templates, the offline scene
  // and the ready flag are already set when the layer begins. Starting again is fine: Init
  // rebuilds its list without duplicates.
  Init();
  return NetGameManager::StartServer();
}

bool BaseGameNetworkManager::StartClient() {
  Init();
  return NetGameManager::StartClient();
}

bool BaseGameNetworkManager::StartClient(const std::string& address, uint16_t port) {
  Init();
  return NetGameManager::StartClient(address, port);
}

bool BaseGameNetworkManager::StartClient(std::unique_ptr<Engine::Transport> transport) {
  Init();
  return NetGameManager::StartClient(std::move(transport));
}

bool BaseGameNetworkManager::StartHost() {
  Init();
  return NetGameManager::StartHost();
}

bool BaseGameNetworkManager::StartOfflineHost() {
  Init();
  return NetGameManager::StartOfflineHost();
}

// Keeps the first occurrence and its position: candidates A, B, null, A give the list A, B. The
// search is linear, so the cost of building the list grows with the square of its length.
void BaseGameNetworkManager::AddSpawnable(Engine::GameObject* prefab, std::vector<Engine::GameObject*>& list) const {
  if (!prefab) return;
  for (Engine::GameObject* held : list)
    if (held == prefab) return;
  list.push_back(prefab);
}

void BaseGameNetworkManager::Init() {
  // Clients take part as soon as their connection is accepted. The layer spawns no player object
  // of its own: the game spawns player characters.
  clientReadyOnConnect = true;
  GameInstance* gameInstance = CurrentGameInstance();
  // Without a game instance the offline scene keeps the value it had.
  if (gameInstance) offlineScene = gameInstance->HomeSceneName();

  // The list starts from the templates already held, so those set beforehand come first and a
  // second Init keeps the order of the first.
  std::vector<Engine::GameObject*> candidates = spawnablePrefabs;
  if (gameInstance) {
    if (gameInstance->itemDropEntityPrefab) candidates.push_back(&gameInstance->itemDropEntityPrefab->GetGameObject());
    if (gameInstance->warpPortalEntityPrefab)
      candidates.push_back(&gameInstance->warpPortalEntityPrefab->GetGameObject());
  }
  AddTemplatesOf(GameInstance::CharacterEntities(), candidates);
  AddTemplatesOf(GameInstance::VehicleEntities(), candidates);
  AddTemplatesOf(GameInstance::WarpPortalEntities(), candidates);
  AddTemplatesOf(GameInstance::NpcEntities(), candidates);
  // The NPCs the NPC database places on maps, named after their templates (as the player manager
  // names the avatars) so that a client spawns the ones its server does.
  for (const auto& [mapId, npcs] : GameInstance::MapNpcs())
    for (const Npc& npc : npcs) {
      if (!npc.entityPrefab) continue;
      Engine::GameObject& prefab = npc.entityPrefab->GetGameObject();
      auto* identity = prefab.GetComponent<Engine::NetworkIdentity>();
      // This has to happen before RegisterSpawnables, which gives an id only to identities still
      // at 0. An id set here, or one the template already had, is therefore left alone there.
      if (identity && identity->AssetId() == 0) identity->SetAssetId(prefab.Name());
      candidates.push_back(&prefab);
    }
  AddTemplatesOf(GameInstance::BuildingEntities(), candidates);
  std::vector<Engine::GameObject*> spawnables;
  for (Engine::GameObject* prefab : candidates) AddSpawnable(prefab, spawnables);
  // The new list holds no null and no duplicate. RegisterSpawnables dereferences its entries
  // without a test and relies on that.
  spawnablePrefabs = std::move(spawnables);
  RegisterSpawnables();

  auto* grid = GetGameObject().GetComponent<Porvane::GridManager>();
  if (!grid) grid = GetGameObject().AddComponent<Porvane::GridManager>();
  // Without a game instance the grid falls back to the 3D layout, XZ.
  const bool is2D = gameInstance && gameInstance->dimensionType == DimensionType::Dimension2D;
  grid->axisMode = is2D ? Porvane::EAxisMode::XY : Porvane::EAxisMode::XZ;

  // The hooks run last, so they find the templates registered and the grid in place.
  DevExtUtils::InvokeInstanceDevExtMethods(this, "Init");
}

void BaseGameNetworkManager::RegisterSpawnables() {
  for (Engine::GameObject* prefab : spawnablePrefabs) {
    auto* identity = prefab->GetComponent<Engine::NetworkIdentity>();
    // The template stays in spawnablePrefabs but gets no factory, and the rest of the list is
    // still registered.
    if (!identity) {
      log.Warning("a spawnable template without a network identity cannot be spawned: " + prefab->Name());
      continue;
    }
    RegisterSpawnableIdentity(*prefab, *identity);
  }
}

// ---- spawning for spawn areas and summons ---------------------------------------------------------

void BaseGameNetworkManager::RegisterSpawnableTemplate(BaseGameEntity& asset) {
  Engine::GameObject* prefab = &asset.GetGameObject();
  for (Engine::GameObject* held : spawnablePrefabs)
    if (held == prefab) return;
  // The template is added before its identity is checked, so a repeated call for one without an
  // identity returns early above and does not log the warning again.
  spawnablePrefabs.push_back(prefab);
  auto* identity = prefab->GetComponent<Engine::NetworkIdentity>();
  if (!identity) {
    log.Warning("a spawnable template without a network identity cannot be spawned: " + prefab->Name());
    return;
  }
  RegisterSpawnableIdentity(*prefab, *identity);
}

// A template whose identity names no asset is known by the name its entity id is made of (its
// root's, the same on every peer loading the same content), so the ids saves keep stay as they
// were; left at 0, every such template would share one id and a client would build whichever
// registered last.
void BaseGameNetworkManager::RegisterSpawnableIdentity(Engine::GameObject& prefab, Engine::NetworkIdentity& identity) {
  if (identity.AssetId() == 0) {
    const Engine::Transform* root = &prefab.GetTransform();
    while (root->Parent()) root = root->Parent();
    identity.SetAssetId(root->GetGameObject().Name());
  }
  // The factory captures a Ref by value instead of a raw pointer because it may run long after
  // this call. If the template has been destroyed by then, it yields null instead of copying a
  // dead object.
  Engine::Ref<Engine::GameObject> source(&prefab);
  RegisterTemplate(identity.AssetId(), [source](Engine::World& /*world*/) -> Engine::GameObject* {
    return source ? Engine::Instantiate(*source) : nullptr;
  });
}

void BaseGameNetworkManager::SpawnOwnedByServer(BaseGameEntity& entity) {
  Engine::GameObject& object = entity.GetGameObject();
  // The object is activated before it is spawned, so an instance prepared while inactive goes onto
  // the network active. If Spawn fails, the object is neither destroyed nor deactivated; only the
  // warning tells of it.
  object.SetActive(true);
  if (!Spawn(object)) log.Warning("could not spawn " + object.Name() + " on the network");
}

// ---- registries -----------------------------------------------------------------------------

std::vector<INetPlayerCharacter*> BaseGameNetworkManager::GetPlayerCharacters() const {
  std::vector<INetPlayerCharacter*> out;
  // An entry whose entity is gone is passed over, not removed, so the result can be shorter than
  // the registry. Removal is left to UnregisterPlayerCharacter and Clean.
  for (const auto& [connection, entry] : State().playerCharacters)
    if (INetPlayerCharacter* character = entry.Live()) out.push_back(character);
  return out;
}

bool BaseGameNetworkManager::TryGetPlayerCharacter(Engine::ConnectionId connectionId,
                                                   INetPlayerCharacter*& character) const {
  // The output is cleared first, so a failed lookup never leaves the caller's old pointer in
  // place. An entry whose entity is gone counts as not found.
  character = nullptr;
  const auto& map = State().playerCharacters;
  auto it = map.find(connectionId);
  if (it != map.end()) character = it->second.Live();
  return character != nullptr;
}

bool BaseGameNetworkManager::TryGetPlayerCharacterById(const std::string& id, INetPlayerCharacter*& character) const {
  character = nullptr;
  const auto& map = State().playerCharactersById;
  auto it = map.find(id);
  if (it != map.end()) character = it->second.Live();
  return character != nullptr;
}

bool BaseGameNetworkManager::TryGetPlayerCharacterByName(const std::string& characterName,
                                                         INetPlayerCharacter*& character) const {
  character = nullptr;
  // The name index holds connection ids, not characters, so this takes two lookups: name to
  // connection, then connection to live character. The match is exact, including case.
  const auto& names = State().connectionIdsByCharacterName;
  auto it = names.find(characterName);
  return it != names.end() && TryGetPlayerCharacter(it->second, character);
}

// On success the pointer refers to the stored party itself: changes made through it change the
// registry, and it must not be kept past the entry's removal, for example by Clean.
bool BaseGameNetworkManager::TryGetParty(int32_t id, PartyData*& party) const {
  auto& map = State().parties;
  auto it = map.find(id);
  party = it == map.end() ? nullptr : &it->second;
  return party != nullptr;
}

bool BaseGameNetworkManager::TryGetGuild(int32_t id, GuildData*& guild) const {
  auto& map = State().guilds;
  auto it = map.find(id);
  guild = it == map.end() ? nullptr : &it->second;
  return guild != nullptr;
}

bool BaseGameNetworkManager::TryGetGuild(int32_t id, IGuildRecord*& guild) {
  // A GuildData pointer variable cannot bind to a reference to an IGuildRecord pointer, so the
  // other overload fills a local, which is then converted. On failure the caller's pointer becomes
  // null.
  GuildData* found = nullptr;
  const bool ok = TryGetGuild(id, found);
  guild = found;
  return ok;
}

void BaseGameNetworkManager::RegisterPlayerCharacter(INetPlayerCharacter* character) {
  if (!character || !IsServer()) return;
  Engine::NetworkBehaviour& entity = character->NetworkEntity();
  // The Ref tests whether the entity is still alive and is stored with the raw character pointer,
  // so that later lookups can tell when the entity has gone.
  const Engine::Ref<Engine::NetworkBehaviour> live(&entity);
  if (!live) return;
  const Engine::ConnectionId connection = entity.OwnerConnectionId();
  if (!IsConnected(connection)) return;
  GameNetworkState& state = State();
  // A connection has one character at a time. To register another, the first has to go through
  // UnregisterPlayerCharacter.
  if (state.playerCharacters.count(connection)) return;
  const RegisteredPlayerCharacter entry{character, live};
  state.playerCharacters[connection] = entry;
  // The id and name entries overwrite those of an earlier character. If connection 5 and then
  // connection 7 register the same name, the name leads to 7, and when 5 leaves,
  // UnregisterPlayerCharacter sees 7 there and keeps the entry.
  state.playerCharactersById[character->Id()] = entry;
  state.connectionIdsByCharacterName[character->CharacterName()] = connection;
}

void BaseGameNetworkManager::UnregisterPlayerCharacter(Engine::ConnectionId connectionId) {
  // Done before the early return, so the chat state of a connection that never had a registered
  // character is dropped too.
  chatLines_.Forget(connectionId);
  GameNetworkState& state = State();
  auto it = state.playerCharacters.find(connectionId);
  if (it == state.playerCharacters.end()) return;
  // A copy, because the entry is still needed for the comparisons below after CloseStorage, which
  // the derived manager implements, has run.
  const RegisteredPlayerCharacter entry = it->second;
  INetPlayerCharacter* character = entry.Live();
  // Storage is closed while the character is still in all three registries, so the implementation
  // can still look it up.
  if (character) CloseStorage(*character);
  // The entries under the character's name and id go only while they still name this
  // connection: a later character of the same name or id keeps its own.
  if (character) {
    auto name = state.connectionIdsByCharacterName.find(character->CharacterName());
    if (name != state.connectionIdsByCharacterName.end() && name->second == connectionId)
      state.connectionIdsByCharacterName.erase(name);
    // Entries in this registry carry no connection id, so the character pointer decides whether
    // the entry is still this one's.
    auto byId = state.playerCharactersById.find(character->Id());
    if (byId != state.playerCharactersById.end() && byId->second.character == entry.character)
      state.playerCharactersById.erase(byId);
  } else {
    // The entity is gone: its texts cannot be asked, so the entries pointing to it go.
    std::erase_if(state.connectionIdsByCharacterName, [&](const auto& e) { return e.second == connectionId; });
    std::erase_if(state.playerCharactersById, [&](const auto& e) { return e.second.character == entry.character; });
  }
  // Erased by key, not through the iterator found above: CloseStorage may have changed the map
  // since, and erasing a key that is no longer there does nothing.
  state.playerCharacters.erase(connectionId);
}

void BaseGameNetworkManager::Clean() {
  // The hooks run first, while the registries still hold their contents.
  DevExtUtils::InvokeInstanceDevExtMethods(this, "Clean");
  GameNetworkState& state = State();
  state.playerCharacters.clear();
  state.playerCharactersById.clear();
  state.buildingEntities.clear();
  state.connectionIdsByCharacterName.clear();
  state.parties.clear();
  state.guilds.clear();
  state.updatingPartyMembers.clear();
  state.updatingGuildMembers.clear();
  OnlineCharacterTimes::Of(GetWorld()).Clear();
  state.clientParty.reset();
  state.clientGuild.reset();
  // The two groups are emptied in place, so references handed out by ClientFoundCharacters and
  // ClientFriends stay valid. The party and guild are destroyed instead, and their accessors
  // return null afterwards.
  state.clientFoundCharacters.ClearMembers();
  state.clientFriends.ClearMembers();
  state.currentMapInfo = nullptr;
}

// ---- the layer's lifecycle ---------------------------------------------------------------------

void BaseGameNetworkManager::OnStartServer() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnStartServer");
  NetGameManager::OnStartServer();
}

void BaseGameNetworkManager::OnStopServer() {
  // The registries are emptied before the layer's own stop runs, so code reached from that stop
  // finds no characters, parties or guilds.
  Clean();
  NetGameManager::OnStopServer();
}

void BaseGameNetworkManager::OnStartClient() {
  // The cast passes the manager as its layer base type, the parameter type these hooks are called
  // with.
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnStartClient", {static_cast<Engine::NetGameManager*>(this)});
  NetGameManager::OnStartClient();
}

void BaseGameNetworkManager::OnStopClient() {
  // A host keeps its registries until its server side stops.
  if (!IsServer()) Clean();
  NetGameManager::OnStopClient();
}

void BaseGameNetworkManager::OnPeerConnected(Engine::ConnectionId connection) {
  NetGameManager::OnPeerConnected(connection);
  // Only the new connection is sent the current map, after the layer has handled its arrival.
  SendMapInfo(connection);
}

void BaseGameNetworkManager::OnClientDisconnected(const Engine::DisconnectInfo& info) {
  NetGameManager::OnClientDisconnected(info);
  // What came with the reason: the server's text when it turned this client away.
  const std::string extraData = ClientRefusal().code != Engine::RefusalCode::None ? ClientRefusal().text : "";
  // The dialog is optional: without one registered, the disconnect is handled with no message
  // shown. The extra text is empty unless the server refused this client.
  if (auto* dialog = GetWorld().Single<IDisconnectDialog>()) dialog->ShowDisconnectDialog(info.reason, extraData);
}

void BaseGameNetworkManager::OnClientOnlineSceneLoaded() {
  // The layer finishes its own scene handling before the hooks run, and the scene's entities are
  // registered after both.
  NetGameManager::OnClientOnlineSceneLoaded();
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnClientOnlineSceneLoaded");
  // A host registers them in its server's spawn sequence.
  if (!IsServer()) RegisterEntities();
}

}  // namespace Varkendel
