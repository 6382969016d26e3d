/*
 * Checks a game network manager on a host peer and a client peer joined by a connection, then the
 * start and stop sequence of a manager in a world of its own. The fixture starts both peers and
 * notes the two connection ids, and the registry tests register characters under those ids and
 * look them up by connection, id and name. Two spawn tests register templates on both peers, spawn
 * on the host, then step the shared clock until the client holds an object with the same object
 * id. The last test collects extension hooks and start events in one static list, so their
 * relative order can be compared in a single check.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/SpawnAreaEntity.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/net/NetworkIdentity.h"
#include "net/NetworkBehaviourExtensions.h"
#include "net/interest/GridManager.h"
#include "support/EntityTemplates.h"
#include "support/GameManagerWorlds.h"
#include "support/LoopbackSpawnNetwork.h"

namespace Varkendel {
namespace {

using TestSupport::GameManagerWorlds;
using TestSupport::TestPlayerCharacter;

// The result of the try call is dropped, so a miss is seen as null, which is also what the pointer
// starts as. ById and ByName report a miss the same way.
INetPlayerCharacter* ByConnection(BaseGameNetworkManager& m, Engine::ConnectionId c) {
  INetPlayerCharacter* found = nullptr;
  m.TryGetPlayerCharacter(c, found);
  return found;
}
INetPlayerCharacter* ById(BaseGameNetworkManager& m, const std::string& id) {
  INetPlayerCharacter* found = nullptr;
  m.TryGetPlayerCharacterById(id, found);
  return found;
}
// The name lookup may give a different character than the id lookup: two registered characters can
// share a name, and the name then leads to the one registered later.
INetPlayerCharacter* ByName(BaseGameNetworkManager& m, const std::string& name) {
  INetPlayerCharacter* found = nullptr;
  m.TryGetPlayerCharacterByName(name, found);
  return found;
}

// GoogleTest builds a new fixture for each test, so the peers, their registries and the recorded
// calls start afresh and no test depends on another's characters.
class Registries : public ::testing::Test {
 protected:
  // A failed ASSERT here also skips the test body, so the bodies can use the peers without
  // checking them. The connection ids are read after Start, once there are connections to ask
  // about.
  void SetUp() override {
    ASSERT_TRUE(worlds.Start());
    remote = worlds.ClientConnection();
    own = host().ClientConnectionId();
  }
  TestSupport::TestGameNetworkManager& host() { return *worlds.host.manager; }

  GameManagerWorlds worlds;
  // The client peer's connection as the host sees it. A character owned by it stands for a remote
  // player, while one owned by own stands for the host's local player.
  Engine::ConnectionId remote = Engine::kNoConnection;
  Engine::ConnectionId own = Engine::kNoConnection;
};

TEST_F(Registries, FirstRegistrationWinsAndTheNameIndexIsLastWins) {
  Engine::World::Scope scope(worlds.host.world);
  // Ann and Bob share a connection on purpose, to meet the rule of one character per connection.
  // The twin shares only Ann's name and has the other connection, so it tests the name index
  // alone.
  TestPlayerCharacter* ann = worlds.host.SpawnCharacter("a", "Ann", remote);
  TestPlayerCharacter* bob = worlds.host.SpawnCharacter("b", "Bob", remote);
  TestPlayerCharacter* twin = worlds.host.SpawnCharacter("c", "Ann", own);
  ASSERT_TRUE(ann && bob && twin);
  host().RegisterPlayerCharacter(ann);
  host().RegisterPlayerCharacter(bob);  // the connection has its character already
  EXPECT_EQ(ByConnection(host(), remote), ann);
  EXPECT_EQ(ById(host(), "a"), ann);
  // A refused registration leaves no trace in any index: Bob is missing by id and by name, not
  // just by connection.
  EXPECT_EQ(ById(host(), "b"), nullptr);
  EXPECT_EQ(ByName(host(), "Bob"), nullptr);

  host().RegisterPlayerCharacter(twin);
  // The twin takes over the name entry, but Ann stays registered under her connection and id, so
  // the count below is 2: Ann and the twin.
  EXPECT_EQ(ByName(host(), "Ann"), twin);
  EXPECT_EQ(host().GetPlayerCharacters().size(), 2u);

  // A character whose owner is not connected here (never spawned: no owner) is refused.
  Engine::GameObject* loose = Engine::GameObject::Create(worlds.host.world, "Loose");
  auto* stray = loose->AddComponent<TestPlayerCharacter>();
  stray->id = "s";
  stray->characterName = "Stray";
  host().RegisterPlayerCharacter(stray);
  EXPECT_EQ(ById(host(), "s"), nullptr);
  // Null is ignored rather than registered, and the count of 2 also covers the refused stray.
  host().RegisterPlayerCharacter(nullptr);
  EXPECT_EQ(host().GetPlayerCharacters().size(), 2u);

  // Leaving closes the storage and keeps the name entry of the later character of that name.
  host().UnregisterPlayerCharacter(remote);
  // The whole list is compared, so this also shows that the registrations above recorded no call
  // and that the storage was closed once, under the character's id.
  EXPECT_EQ(host().calls, (std::vector<std::string>{"CloseStorage a"}));
  EXPECT_EQ(ByConnection(host(), remote), nullptr);
  EXPECT_EQ(ById(host(), "a"), nullptr);
  EXPECT_EQ(ByName(host(), "Ann"), twin);

  // A connection without a character is ignored: the list keeps its one entry, so no second
  // storage close is made.
  host().UnregisterPlayerCharacter(12345);
  EXPECT_EQ(host().calls.size(), 1u);

  // Object ids from requests become entities of the asked kind.
  TestPlayerCharacter* found = nullptr;
  EXPECT_TRUE(NetworkBehaviourExtensions::TryGetEntityByObjectId(host(), twin->ObjectId(), found));
  EXPECT_EQ(found, twin);
  BaseGameEntity* entity = nullptr;
  // The same object id fails when asked for as a BaseGameEntity. The type of the out pointer takes
  // part in the lookup, so an id that exists is not enough.
  EXPECT_FALSE(NetworkBehaviourExtensions::TryGetEntityByObjectId(host(), twin->ObjectId(), entity));
  EXPECT_FALSE(NetworkBehaviourExtensions::TryGetEntityByObjectId(host(), 99999, found));
  // The pointer still held the twin from the successful call, so null here proves that a failed
  // lookup clears it instead of leaving the old entity behind.
  EXPECT_EQ(found, nullptr);
}

// On a host, server and client share one manager and one state. Stopping the client half must
// therefore leave alone what the running server still uses, and the cleaning waits for StopServer.
TEST_F(Registries, ServerStopCleansWhileAHostsClientStopKeeps) {
  Engine::World::Scope scope(worlds.host.world);
  GameNetworkState& state = host().State();
  // The character is owned by the host's own connection, the one the client stop concerns, so it
  // is the registration most exposed to being dropped too early.
  TestPlayerCharacter* ann = worlds.host.SpawnCharacter("a", "Ann", own);
  host().RegisterPlayerCharacter(ann);
  // The server's tables and the client's own party and guild are separate objects with the same
  // ids. Both sides are filled because emptying one does not empty the other.
  state.parties.emplace(3, PartyData(3, "a"));
  state.guilds.emplace(4, GuildData(4, "G", "a"));
  state.clientParty = std::make_unique<PartyData>(3, "a");
  state.clientGuild = std::make_unique<GuildData>(4, "G", "a");
  state.clientFriends.AddMember(SocialCharacterData{"f", "Friend", 1, 1, 0, 0, 0, 0});
  state.clientFoundCharacters.AddMember(SocialCharacterData{"x", "Found", 1, 1, 0, 0, 0, 0});
  BaseGameNetworkManager::NotifyOnlineCharacter("a");

  host().StopClient();
  EXPECT_EQ(ByConnection(host(), own), ann);
  EXPECT_EQ(state.parties.size(), 1u);
  EXPECT_NE(BaseGameNetworkManager::ClientParty(), nullptr);

  host().StopServer();
  EXPECT_TRUE(host().GetPlayerCharacters().empty());
  EXPECT_EQ(ById(host(), "a"), nullptr);
  EXPECT_EQ(ByName(host(), "Ann"), nullptr);
  EXPECT_TRUE(state.parties.empty());
  EXPECT_TRUE(state.guilds.empty());
  EXPECT_FALSE(BaseGameNetworkManager::IsCharacterOnline("a"));
  EXPECT_EQ(BaseGameNetworkManager::ClientParty(), nullptr);
  EXPECT_EQ(BaseGameNetworkManager::ClientGuild(), nullptr);
  // The accessor returns the state's own object, so a caller sees the emptied group and not a
  // detached one.
  EXPECT_EQ(&BaseGameNetworkManager::ClientFriends(), &state.clientFriends);
  // A cleaned group goes back to id 1, not 0, and loses its members. The found characters follow
  // the same rule.
  EXPECT_EQ(BaseGameNetworkManager::ClientFriends().id, 1);
  EXPECT_EQ(BaseGameNetworkManager::ClientFriends().CountMember(), 0);
  EXPECT_EQ(BaseGameNetworkManager::ClientFoundCharacters().id, 1);
  EXPECT_EQ(BaseGameNetworkManager::ClientFoundCharacters().CountMember(), 0);
}

TEST_F(Registries, AGuildIsFoundByTheRulesThroughTheTable) {
  Engine::World::Scope scope(worlds.host.world);
  host().State().guilds.emplace(4, GuildData(4, "G", "a"));
  // Set after the guild is stored, so reading 3 through the interface below shows that the record
  // reflects the guild in the manager's table.
  host().State().guilds.at(4).skillPoint = 3;
  IGuildTable* table = IGuildTable::Current();
  // With the host's world in scope, the current guild table is the host's manager itself seen
  // through its interface, not a separate object.
  ASSERT_EQ(table, static_cast<IGuildTable*>(&host()));
  IGuildRecord* guild = nullptr;
  ASSERT_TRUE(table->TryGetGuild(4, guild));
  EXPECT_EQ(guild->SkillPoint(), 3);
  // Guild 5 does not exist. The pointer held guild 4 until now, so the null check shows that a
  // miss resets it.
  EXPECT_FALSE(table->TryGetGuild(5, guild));
  EXPECT_EQ(guild, nullptr);
}

// Logs the manager's extension hooks and the layer's own lifecycle events in one list.
class HookLoggingManager : public TestSupport::TestGameNetworkManager {
 public:
  // One list for all instances of the class, made on first use. It outlives any single test, so a
  // test that compares it must clear it first.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  // The hooks are added for the type, not for one manager. The once flag keeps a second call in
  // the same process, such as a repeated test run, from adding them again and logging each step
  // twice.
  static void RegisterHooks() {
    static std::once_flag once;
    std::call_once(once, [] {
      DevExtUtils::AddInstance<HookLoggingManager>("Init", &HookLoggingManager::NoteInit);
      DevExtUtils::AddInstance<HookLoggingManager>("Clean", &HookLoggingManager::NoteClean);
      DevExtUtils::AddInstance<HookLoggingManager>("OnStartServer", &HookLoggingManager::NoteStartServer);
      DevExtUtils::AddInstance<HookLoggingManager>("RegisterServerMessages", &HookLoggingManager::NoteServerMessages);
      DevExtUtils::AddInstance<HookLoggingManager>("RegisterClientMessages", &HookLoggingManager::NoteClientMessages);
      DevExtUtils::AddInstance<HookLoggingManager>("OnStartClient", &HookLoggingManager::NoteStartClient);
    });
  }

 private:
  void NoteInit() { Log().push_back("Init"); }
  void NoteClean() { Log().push_back("Clean"); }
  void NoteStartServer() { Log().push_back("OnStartServer"); }
  void NoteServerMessages() { Log().push_back("RegisterServerMessages"); }
  void NoteClientMessages() { Log().push_back("RegisterClientMessages"); }
  // This hook is handed a manager as its argument. A wrong one is logged with a question mark, so
  // it shows up as a mismatch in the final list.
  void NoteStartClient(Engine::NetGameManager* client) {
    Log().push_back(client == this ? "OnStartClient(this)" : "OnStartClient(?)");
  }
};

// Spawn areas and summons reach the network through the world's spawn network: in the running
// game that is the game network manager itself.
TEST_F(Registries, TheManagerSpawnsATemplateOwnedByTheServerOnEveryPeer) {
  TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
  // Component types stay registered after a test ends, and the next test needs this one too.
  // Looking first lets the two run in either order without registering it twice.
  if (!Engine::ComponentTypes::Find(std::type_index(typeid(BaseGameEntity))))
    Engine::ComponentTypes::Register<BaseGameEntity>("BaseGameEntity");
  const TestSupport::EntityTemplate marker{"SpawnMarker",
                                           [](Engine::GameObject& go) { go.AddComponent<BaseGameEntity>(); }};
  // Both peers register the template: the host to spawn it, the client to build its own object
  // when the spawn reaches it.
  for (TestSupport::GameManagerPeer* peer : {&worlds.host, &worlds.client}) {
    Engine::World::Scope scope(peer->world);
    ISpawnNetwork* network = peer->world.Single<ISpawnNetwork>();
    ASSERT_EQ(network, static_cast<ISpawnNetwork*>(peer->manager));
    EXPECT_EQ(network->GameManager(), peer->manager);
    auto* prototype = marker.BuildPrototype(peer->world)->GetComponent<BaseGameEntity>();
    network->RegisterSpawnableTemplate(*prototype);
    network->RegisterSpawnableTemplate(*prototype);  // a second registration keeps the first
  }
  Engine::GameObject* made = nullptr;
  {
    Engine::World::Scope scope(worlds.host.world);
    made = marker.Build(worlds.host.world);
    // Switched off before spawning, so that finding it active afterwards proves the spawn switched
    // it on.
    made->SetActive(false);
    worlds.host.world.Single<ISpawnNetwork>()->SpawnOwnedByServer(*made->GetComponent<BaseGameEntity>());
  }
  EXPECT_TRUE(made->ActiveSelf());
  const Engine::NetworkIdentity* identity = made->GetComponent<Engine::NetworkIdentity>();
  // Object id 0 means not spawned. This is an ASSERT because the client lookup below would be
  // pointless with that id.
  ASSERT_NE(identity->ObjectId(), 0u);
  EXPECT_EQ(identity->OwnerConnectionId(), Engine::kNoConnection) << "owned by the server";
  // The spawn reaches the client only as the clock advances, so the lookup is retried for at most
  // 30 steps instead of being checked once.
  EXPECT_TRUE(worlds.clock.StepUntil(
      [&] { return worlds.client.manager->FindSpawned<BaseGameEntity>(identity->ObjectId()) != nullptr; }, 30));
}

// The shipped templates' identities name no asset: each is known apart by the name its entity id
// is made of, so a client builds the template its server spawned, not whichever registered last,
// and the entity ids saves keep stay as they were.
TEST_F(Registries, TemplatesWhoseIdentityNamesNoAssetAreKnownApartByName) {
  TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
  if (!Engine::ComponentTypes::Find(std::type_index(typeid(BaseGameEntity))))
    Engine::ComponentTypes::Register<BaseGameEntity>("BaseGameEntity");
  // Builds a template under a switched-off holder in the prototype scene. The object is parented
  // before its components are added, and its own active flag is left alone; only the holder is
  // off.
  const auto prototype = [](Engine::World& world, const std::string& name) {
    Engine::Scene& prototypes = world.Service<Engine::ContentStore>().PrototypeScene();
    Engine::GameObject* holder = Engine::GameObject::Create(world, "<" + name + ">", &prototypes);
    holder->SetActive(false);
    Engine::GameObject* go = Engine::GameObject::Create(world, name, &prototypes);
    go->GetTransform().SetParent(&holder->GetTransform(), false);
    // No asset id is set here, which is the case under test. The lifecycle test below does set one
    // for its templates.
    go->AddComponent<Engine::NetworkIdentity>();
    return go->AddComponent<BaseGameEntity>();
  };
  BaseGameEntity* wolf = nullptr;
  for (TestSupport::GameManagerPeer* peer : {&worlds.host, &worlds.client}) {
    Engine::World::Scope scope(peer->world);
    BaseGameEntity* wolfTemplate = prototype(peer->world, "Wolf");
    BaseGameEntity* benchTemplate = prototype(peer->world, "Bench");
    // Read before registering, so the comparison below would catch a registration that alters the
    // id.
    const int32_t wolfEntityId = wolfTemplate->EntityId();  // as saves keep it
    peer->manager->RegisterSpawnableTemplate(*wolfTemplate);
    peer->manager->RegisterSpawnableTemplate(*benchTemplate);
    EXPECT_EQ(wolfTemplate->EntityId(), wolfEntityId) << "registering changes no entity id";
    EXPECT_NE(wolfTemplate->GetGameObject().GetComponent<Engine::NetworkIdentity>()->AssetId(),
              benchTemplate->GetGameObject().GetComponent<Engine::NetworkIdentity>()->AssetId());
    // Wolf is registered first and Bench last, so a client that took the latest template would
    // build a Bench. The host's Wolf is kept because the copy is made in the host's world.
    if (peer == &worlds.host) wolf = wolfTemplate;
  }
  uint32_t id = 0;
  {
    Engine::World::Scope scope(worlds.host.world);
    Engine::GameObject* made = Engine::Instantiate(wolf->GetGameObject());
    made->SetActive(false);
    host().SpawnOwnedByServer(*made->GetComponent<BaseGameEntity>());
    id = made->GetComponent<Engine::NetworkIdentity>()->ObjectId();
  }
  ASSERT_NE(id, 0u);
  BaseGameEntity* onClient = nullptr;
  // The lambda stores the lookup result as well as testing it, so onClient is set once the wait
  // succeeds.
  ASSERT_TRUE(worlds.clock.StepUntil(
      [&] { return (onClient = worlds.client.manager->FindSpawned<BaseGameEntity>(id)) != nullptr; }, 30));
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test: \"Wolf(Clone)\" gives 0 and passes, while a name starting with \"Bench\" gives npos and
  // fails.
  EXPECT_EQ(onClient->GetGameObject().Name().rfind("Wolf", 0), 0u) << onClient->GetGameObject().Name();
}

// Uses a bare world instead of the fixture, so that nothing has started a manager before the hooks
// and templates are in place.
TEST(GameNetworkManagerLifecycle, HooksRunInOrderAndInitAddsNothingTwice) {
  HookLoggingManager::RegisterHooks();
  HookLoggingManager::Log().clear();
  Engine::World world;
  Engine::World::Scope scope(world);
  // The 2D setting is what the XY axis mode of the grid is checked against further down.
  GameInstance* instance = TestSupport::GameInstanceBuilder().Dimension2D().Build(world);
  // A character template in the registry, also configured on the layer by hand, and the item-drop
  // template.
  auto makeTemplate = [&](const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->SetActive(false);
    go->AddComponent<Engine::NetworkIdentity>()->SetAssetId(name);
    return go;
  };
  Engine::GameObject* monster = makeTemplate("Monster");
  Engine::GameObject* drop = makeTemplate("Drop");
  // Monster can be reached in two ways, through this registry and through spawnablePrefabs below,
  // so Init could add it twice. Drop is reached only through the item-drop setting, so Init has to
  // add it.
  GameInstance::CharacterEntities().TryAdd(1, monster->AddComponent<BaseCharacterEntity>());
  instance->itemDropEntityPrefab = drop->AddComponent<BaseItemDropEntity>();

  Engine::GameObject* object = Engine::GameObject::Create(world, "Manager");
  auto* first = object->AddComponent<HookLoggingManager>();
  EXPECT_EQ(BaseGameNetworkManager::Instance(), first);
  auto* manager = Engine::GameObject::Create(world, "Manager2")->AddComponent<HookLoggingManager>();
  EXPECT_EQ(BaseGameNetworkManager::Instance(), manager);  // the manager created last is in use
  manager->spawnablePrefabs = {monster};
  // The start events write to the same list as the hooks, which lets the final comparison place
  // them among the hooks and not merely confirm that they fired.
  manager->onServerStarted.Add([] { HookLoggingManager::Log().push_back("server started"); });
  manager->onClientStarted.Add([] { HookLoggingManager::Log().push_back("client started"); });

  ASSERT_TRUE(manager->StartOfflineHost());
  // Starting the host has already run Init once. This second run must leave the prefab list, with
  // Monster still first, and the single grid component as they are.
  manager->Init();
  EXPECT_EQ(manager->spawnablePrefabs, (std::vector<Engine::GameObject*>{monster, drop}));
  EXPECT_EQ(manager->GetGameObject().GetComponents<Porvane::GridManager>().size(), 1u);
  EXPECT_EQ(manager->GetGameObject().GetComponent<Porvane::GridManager>()->axisMode, Porvane::EAxisMode::XY);
  EXPECT_TRUE(manager->HasTemplate(monster->GetComponent<Engine::NetworkIdentity>()->AssetId()));
  EXPECT_EQ(manager->offlineScene, instance->HomeSceneName());
  // The server's start initialised the template registry, and with it the interest grid.
  EXPECT_NE(Porvane::GridManager::Grid(world), nullptr);

  manager->StopClient();
  manager->StopServer();
  // The second Init is the explicit call above, and the two stops together give one Clean. The
  // list is shared by both managers, so it also shows that the unused first one logged nothing.
  EXPECT_EQ(
      HookLoggingManager::Log(),
      (std::vector<std::string>{"Init", "RegisterServerMessages", "OnStartServer", "server started",
                                "RegisterClientMessages", "OnStartClient(this)", "client started", "Init", "Clean"}));
}

}  // namespace
}  // namespace Varkendel
