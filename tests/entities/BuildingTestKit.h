/*
 * Puts building pieces and players into a host world and a client world and hands the host's copy
 * back to the test. The constructor fills both peers with the same item and character records;
 * Start then brings the peers up and lays the ground, so it has to succeed before a piece or
 * player is made. Build sends a save record through the fake building network, while Spawn and
 * SpawnPlayer build a template and spawn it through the host's own manager. These paths return
 * only once the client has its copy or the wait has failed. OnHost and OnClient then run an action
 * in one world and step the shared clock so its effects can reach the other.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/physics/GameLayers.h"
#include "definitions/items/BuildingItem.h"
#include "definitions/items/JunkItem.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextHash.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/PlayerTestKit.h"
#include "entities/building/BuildingEntityKinds.h"
#include "entities/building/BuildingManager.h"
#include "entities/building/CampFireEntity.h"
#include "entities/building/DoorEntity.h"
#include "entities/building/GameBuildingEntity.h"
#include "entities/building/PlacementDetector.h"
#include "entities/building/StorageEntity.h"
#include "entities/building/WorkbenchEntity.h"
#include "entities/warp/GameWarpPortalEntity.h"
#include "entities/warp/WarpPortalKinds.h"
#include "support/FakeBuildingNetwork.h"
#include "support/HostClientWorlds.h"
#include "support/LoopbackSpawnNetwork.h"
#include "support/NamedRecord.h"

namespace BuildingTest {

using Varkendel::BasePlayerCharacterEntity;
using Varkendel::GameBuildingEntity;

// A host and a client over an in-process pair with the building pieces of the game's content in
// small: a wall, a storage box anyone may use, a lockable door, a campfire burning wood into
// charcoal and a workbench making planks of wood. Every piece is a 1x1x1 box on the building
// layer; the host stands on a ground box on the terrain layer whose top is at y 0.1, and the
// building manager's 1x1x1 detector template tests a 0.9 box around the piece and a 0.8x0.4x0.8
// box below it. A player of the client is the builder; the host's building services are the kit's
// stand-in.
class BuildingWorlds {
 public:
  // The kit owns these records, and the worlds and templates hold plain pointers to them. Members
  // are destroyed in reverse order of declaration, so the records must stay declared above the
  // worlds to outlive them.
  std::unique_ptr<PlayerCharacter> fighter = TestSupport::Named<PlayerCharacter>("Builder");
  std::unique_ptr<JunkItem> wood = TestSupport::Named<JunkItem>("Wood");
  std::unique_ptr<JunkItem> charcoal = TestSupport::Named<JunkItem>("Charcoal");
  std::unique_ptr<JunkItem> plank = TestSupport::Named<JunkItem>("Plank");
  std::unique_ptr<BuildingItem> wallItem = TestSupport::Named<BuildingItem>("WallItem");
  // Set before Start: applied to every campfire and wall built on either peer.
  std::vector<Varkendel::ConvertItem> convertItems;
  // The wall template's function reads these three fields each time it runs, not when the kit is
  // constructed. Start runs it for the registered wall, so a later change would leave that wall
  // with the old values while newly built walls get the new ones.
  std::vector<ItemAmount> wallDrops;
  bool wallDependsOnParent = false;
  float wallLifeTime = 0;

  TestSupport::EntityTemplate playerTemplate{"Builder", [](Engine::GameObject& go) {
                                               go.AddComponent<Varkendel::PlayerCharacterEntity>();
                                               go.AddComponent<TestSupport::RecordingMovement>();
                                               go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
                                             }};
  TestSupport::EntityTemplate dropTemplate{
      "ItemDrop", [](Engine::GameObject& go) { go.AddComponent<Varkendel::ItemDropEntity>(); }};
  // Captures this, as the campfire and workbench templates do, so the kit must stay at one address
  // for as long as the templates are used.
  TestSupport::EntityTemplate wallTemplate{"Wall", [this](Engine::GameObject& go) {
                                             auto* wall = go.AddComponent<GameBuildingEntity>();
                                             wall->droppingItems = wallDrops;
                                             wall->destroyWhenParentDestroyed = wallDependsOnParent;
                                             wall->lifeTime = wallLifeTime;
                                             go.AddComponent<Engine::BoxCollider>();
                                           }};
  TestSupport::EntityTemplate storageTemplate{"StorageBox", [](Engine::GameObject& go) {
                                                auto* box = go.AddComponent<Varkendel::StorageEntity>();
                                                box->storage = Storage{100, 4};
                                                box->canUseByEveryone = true;
                                                box->lockable = true;
                                                box->blockType = Varkendel::BuildingBlockType::Furniture1X1X1Floor;
                                                go.AddComponent<Engine::BoxCollider>();
                                              }};
  TestSupport::EntityTemplate doorTemplate{"Door", [](Engine::GameObject& go) {
                                             go.AddComponent<Varkendel::DoorEntity>()->lockable = true;
                                             go.AddComponent<Engine::BoxCollider>();
                                           }};
  // The campfire takes whatever convertItems holds when the piece is built; with the list left
  // empty it has nothing to convert.
  TestSupport::EntityTemplate campFireTemplate{"CampFire", [this](Engine::GameObject& go) {
                                                 auto* fire = go.AddComponent<Varkendel::CampFireEntity>();
                                                 fire->storage = Storage{100, 2};
                                                 fire->convertItems = convertItems;
                                                 go.AddComponent<Engine::BoxCollider>();
                                               }};
  // One craft takes 1 wood and yields 2 planks, so 3 wood would cover three crafts and give 6
  // planks.
  TestSupport::EntityTemplate workbenchTemplate{"Workbench", [this](Engine::GameObject& go) {
                                                  auto* bench = go.AddComponent<Varkendel::WorkbenchEntity>();
                                                  bench->blockType = Varkendel::BuildingBlockType::CraftingStation;
                                                  ItemCraft craft;
                                                  craft.craftingItem = plank.get();
                                                  craft.amount = 2;
                                                  craft.craftRequirements = {ItemAmount{wood.get(), 1}};
                                                  bench->itemCrafts = {craft};
                                                  go.AddComponent<Engine::BoxCollider>();
                                                }};
  TestSupport::EntityTemplate portalTemplate{"Portal", [](Engine::GameObject& go) {
                                               go.AddComponent<Varkendel::GameWarpPortalEntity>();
                                               go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
                                             }};
  // Initialised from the templates above, so it must stay declared after them: members are
  // initialised in order of declaration, whatever order a constructor uses.
  TestSupport::HostClientWorlds worlds{{playerTemplate, dropTemplate, wallTemplate, storageTemplate, doorTemplate,
                                        campFireTemplate, workbenchTemplate, portalTemplate}};
  // Made in the constructor from the host's world and manager. Being declared after the worlds, it
  // is destroyed before them.
  std::unique_ptr<TestSupport::FakeBuildingNetwork> network;
  // Null until Start has made the wall item's template; it points to that host-side template and
  // not to a wall standing in the world.
  GameBuildingEntity* wallPrefab = nullptr;
  // Frames after a request: more than the synced fields' send interval of 0.1 s.
  static constexpr int kSyncFrames = 9;

  // Component kinds are registered first, before any template is built. Records are filled next,
  // then handed to both peers, and the fake network comes last because it needs the host's world
  // and manager.
  BuildingWorlds() {
    Varkendel::RegisterPlayerEntityKinds();
    Varkendel::RegisterItemDropKinds();
    Varkendel::RegisterBuildingEntityKinds();
    Varkendel::RegisterWarpPortalKinds();
    TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
    // The component registry is reached through static calls and outlives a single kit, so a
    // second test in the same process may find the collider already there. The lookup keeps it
    // from being registered twice.
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::SphereCollider))))
      Engine::ComponentTypes::Register<Engine::SphereCollider>("SphereCollider");
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::BoxCollider))))
      Engine::ComponentTypes::Register<Engine::BoxCollider>("BoxCollider");
    wood->maxStack = 20;
    charcoal->maxStack = 20;
    plank->maxStack = 20;
    fighter->stats.baseStats.hp = 100;
    // The static GameInstance calls below take no peer argument, so the scope decides which peer's
    // data they fill. Without it both rounds would miss their own world.
    for (TestSupport::GamePeer* peer : {&worlds.host, &worlds.client}) {
      Engine::World::Scope scope(peer->world);
      peer->gameInstance->conversationDistance = 3;
      peer->gameInstance->interactableDistance = 2;
      peer->gameInstance->correctionDistance = 1;
      // Both peers receive pointers to the same record objects, so a change a test makes to a
      // record is seen by host and client alike.
      Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{fighter.get()});
      Varkendel::GameInstance::AddItems(
          std::vector<BaseItem*>{wood.get(), charcoal.get(), plank.get(), wallItem.get()});
      peer->gameInstance->buildingManager = MakeBuildingManager(peer->world);
    }
    network = std::make_unique<TestSupport::FakeBuildingNetwork>(worlds.host.world, *worlds.host.manager);
    // The key is the hash of the template's name, and Build puts the same hash into the record's
    // entityId; the two must be computed alike or the network can't match a record to its
    // template. The player, drop and portal templates are not added here, as they are no pieces
    // built from a record.
    for (const TestSupport::EntityTemplate* t :
         {&wallTemplate, &storageTemplate, &doorTemplate, &campFireTemplate, &workbenchTemplate})
      network->AddTemplate(*t, Engine::TextHash32(t->name));
  }

  // Starts both peers; the host gets its item drop template, the ground and the wall item's
  // template (a registered, inactive wall).
  bool Start() {
    // On failure nothing below has run: wallPrefab is still null and the wall item has no building
    // entity.
    if (!worlds.Start()) return false;
    Engine::World::Scope scope(worlds.host.world);
    Engine::GameObject* drop = dropTemplate.BuildPrototype(worlds.host.world);
    worlds.host.gameInstance->itemDropEntityPrefab = drop->GetComponent<Varkendel::ItemDropEntity>();
    Engine::GameObject* ground = Engine::GameObject::Create(worlds.host.world, "Ground");
    ground->SetLayer(Varkendel::GameLayers::Terrain);
    // The box is 1 high and centred at y -0.4, so its top lies at -0.4 + 0.5 = 0.1. A 1x1x1 piece
    // resting on it has its centre at y 0.6.
    ground->GetTransform().SetPosition({0, -0.4f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
    // The item's template lives in the content's prototype scene, as registry templates do.
    Engine::GameObject* wallObject = Engine::GameObject::Create(
        worlds.host.world, wallTemplate.name, &worlds.host.world.Service<Engine::ContentStore>().PrototypeScene());
    // Switched off before any component is added, so the template is at no point an active wall.
    wallObject->SetActive(false);
    wallObject->AddComponent<Engine::NetworkIdentity>()->SetAssetId(wallTemplate.name);
    // Runs the same function as for walls that get built, so the template carries the drops,
    // parent rule and life time the test has set.
    wallTemplate.fill(*wallObject);
    auto* wall = wallObject->GetComponent<GameBuildingEntity>();
    this->wallPrefab = wall;
    wallItem->buildingEntity = wall;
    Varkendel::GameInstance::AddBuildingEntities(std::vector<Varkendel::BuildingEntity*>{wall});
    worlds.clock.StepFrames(2);
    return true;
  }

  // A living builder of the client at `position` (the host's copy returned).
  BasePlayerCharacterEntity* SpawnPlayer(const Engine::Vector3& position, const std::string& id,
                                         uint32_t* objectId = nullptr) {
    // The client's connection becomes the owner, which makes this the client's own player. Null
    // means the spawn failed or the client did not get its copy in time.
    auto* player = SpawnAt<BasePlayerCharacterEntity>(playerTemplate, position, worlds.ClientConnection(), objectId);
    if (!player) return nullptr;
    Engine::World::Scope scope(worlds.host.world);
    player->characterDatabases = {fighter.get()};
    player->SetId(id);
    player->SetCharacterName(id);
    // The user id differs from the character id on purpose of telling them apart: id "ann" gives
    // user id "user-ann".
    player->SetUserId("user-" + id);
    player->SetDataId(fighter->DataId());
    player->SetLevel(1);
    // The character data and level have to be set before the caches are made, and MaxHp is read
    // after that, so the player starts with full hp for its level.
    player->ForceMakeCaches();
    player->SetCurrentHp(player->MaxHp());
    // The fake network keeps this pointer in its viewers, so the player is among those it
    // considers from here on.
    network->viewers.push_back(player);
    return player;
  }

  // A piece of the template made by the host's building services from a record at `position`,
  // built by `creator`; on both peers once it returns (the host's copy returned).
  template <class T = GameBuildingEntity>
  T* Build(const TestSupport::EntityTemplate& t, const Engine::Vector3& position, const std::string& id,
           const std::string& creator = "builder", const std::string& parentId = "") {
    Varkendel::BuildingSaveData record;
    record.id = id;
    record.parentId = parentId;
    // Must equal the key the constructor registered the template under.
    record.entityId = Engine::TextHash32(t.name);
    record.currentHp = 100;
    record.position = position;
    record.rotation = Engine::Quaternion::identity;
    record.creatorId = creator;
    Varkendel::IBuildingEntity* made = nullptr;
    {
      // The scope covers just the creation and ends before the clock steps, so the host's world is
      // not left current while both worlds advance.
      Engine::World::Scope scope(worlds.host.world);
      made = network->CreateBuildingEntity(record);
    }
    // The cast gives null both when the network made nothing and when the piece is not a T, for
    // example Build<DoorEntity> with the storage template.
    auto* piece = dynamic_cast<T*>(made);
    if (!piece) return nullptr;
    const uint32_t objectId = piece->ObjectId();
    // The client's copy is looked up as a T as well, so a piece that arrives with another type
    // counts as not arrived and ends in null.
    if (!worlds.clock.StepUntil([&] { return worlds.client.Find<T>(objectId) != nullptr; })) return nullptr;
    worlds.clock.StepFrames(2);
    return piece;
  }

  // Runs `fn` with the host's world current, then steps a few frames.
  // A server entity of the template at `position`, owned by nobody, on both peers (the host's copy).
  template <class T>
  T* Spawn(const TestSupport::EntityTemplate& t, const Engine::Vector3& position) {
    // Goes round the building record, so unlike Build it sets no id, parent, creator or hp; use
    // Build where a test depends on those.
    return SpawnAt<T>(t, position, Engine::kNoConnection, nullptr);
  }

  // The scope closes before the frames are stepped. The frames that follow give a synced field
  // changed by fn time to be sent, so a test can look at the client right after the call.
  template <class F>
  void OnHost(F fn) {
    {
      Engine::World::Scope scope(worlds.host.world);
      fn();
    }
    worlds.clock.StepFrames(kSyncFrames);
  }
  // The mirror of OnHost, for requests the client sends: the same frames let the host handle the
  // request and its changes travel back.
  template <class F>
  void OnClient(F fn) {
    {
      Engine::World::Scope scope(worlds.client.world);
      fn();
    }
    worlds.clock.StepFrames(kSyncFrames);
  }

  // Lists the types in the order the host's game manager stored them. Nothing is cleared, so
  // messages from earlier steps of a test are still in the result.
  std::vector<GameMessage::Type> Codes() const {
    std::vector<GameMessage::Type> codes;
    for (const auto& m : worlds.host.gameManager->messages) codes.push_back(m.type);
    return codes;
  }

 private:
  // The building manager of a peer, its 1x1x1 and floor-furniture detector template made inactive.
  static Engine::GameObject* MakeBuildingManager(Engine::World& world) {
    Engine::GameObject* detectors = Engine::GameObject::Create(world, "Detectors1X1");
    detectors->SetActive(false);
    detectors->AddComponent<Varkendel::PlacementDetector>();
    auto* box = detectors->AddComponent<Engine::BoxCollider>();
    // Slightly smaller than the piece: its half size is 0.45 against 0.5, which leaves a gap of
    // 0.05 on each side, so a piece placed flush against a neighbour does not overlap it.
    box->SetSize({0.9f, 0.9f, 0.9f});
    box->SetIsTrigger(true);
    Engine::GameObject* below = Engine::GameObject::Create(world, "Stability");
    below->GetTransform().SetParent(&detectors->GetTransform(), false);
    // With a height of 0.4 this box spans y -0.8 to -0.4 from the piece's centre, reaching 0.3
    // below its bottom face at -0.5. For a piece centred at y 0.6 that is -0.2 to 0.2, which meets
    // the ground's top at 0.1, while the 0.9 box starts at 0.15 and clears it.
    below->GetTransform().SetLocalPosition({0, -0.6f, 0});
    below->AddComponent<Varkendel::PlacementDetector>();
    auto* under = below->AddComponent<Engine::BoxCollider>();
    under->SetSize({0.8f, 0.4f, 0.8f});
    under->SetIsTrigger(true);
    Engine::GameObject* go = Engine::GameObject::Create(world, "BuildingManager");
    auto* manager = go->AddComponent<Varkendel::BuildingManager>();
    // Both block types share one detector object, so a change to its boxes alters the placement
    // test of both.
    manager->block1X1 = detectors;
    manager->furniture1X1X1_floor = detectors;
    return go;
  }

  // Shared by Spawn and SpawnPlayer. The position is set before the object is spawned, so it is
  // already in place when the spawn goes out.
  template <class T>
  T* SpawnAt(const TestSupport::EntityTemplate& t, const Engine::Vector3& position, Engine::ConnectionId owner,
             uint32_t* objectId) {
    Engine::GameObject* go = t.Build(worlds.host.world);
    go->GetTransform().SetPosition(position);
    {
      Engine::World::Scope scope(worlds.host.world);
      if (!worlds.host.manager->Spawn(*go, owner)) return nullptr;
    }
    // The id is read after the spawn and handed out before the wait, so a caller still has it when
    // the client's copy fails to appear and null is returned.
    const uint32_t id = go->GetComponent<Engine::NetworkIdentity>()->ObjectId();
    if (objectId) *objectId = id;
    if (!worlds.clock.StepUntil([&] { return worlds.client.Find<T>(id) != nullptr; })) return nullptr;
    worlds.clock.StepFrames(2);
    return go->GetComponent<T>();
  }
};

}  // namespace BuildingTest
