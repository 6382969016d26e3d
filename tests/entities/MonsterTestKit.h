#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "definitions/core/GameDataKinds.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/JunkItem.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/MapInfo.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/drops/ItemDropEntity.h"
#include "entities/drops/ItemDropKinds.h"
#include "entities/monster/MonsterActivityComponent.h"
#include "entities/monster/MonsterCharacterEntity.h"
#include "entities/monster/MonsterEntityKinds.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "entities/player/PlayerEntityKinds.h"
#include "support/DestinationRecordingMovement.h"
#include "support/EntityTemplates.h"
#include "support/FakeMonsterRewardGroups.h"
#include "support/HostClientWorlds.h"
#include "support/LoopbackSpawnNetwork.h"
#include "support/NamedRecord.h"
#include "support/ObserverGate.h"
#include "support/RecordingRewardRule.h"
#include "support/ScriptedActionModel.h"

namespace MonsterTest {

using Varkendel::BasePlayerCharacterEntity;
using Varkendel::MonsterActivityComponent;
using Varkendel::MonsterCharacterEntity;

constexpr int32_t kCharacterLayer = 9;

// A host and a client with the monster tests' records: a wolf of 100 HP that bites within 2
// units (aggressive, seeing 10 units) and always drops five pelts (a stack holds three), a
// fighter class of 200 HP for the players, a pelt the
// wolf may drop, a plain map (players and monsters are enemies), the recording reward rule,
// scripted random draws on the host and the reward groups' stand-in. Monsters carry a recording
// movement, an observer gate and (unless `activity` is off) the behaviour; players a recording
// movement. Both have a sphere collider on the character layer and a scripted action model.
class MonsterWorlds {
 public:
  std::unique_ptr<MonsterCharacter> wolf = TestSupport::Named<MonsterCharacter>("Wolf");
  std::unique_ptr<PlayerCharacter> fighter = TestSupport::Named<PlayerCharacter>("Fighter");
  std::unique_ptr<JunkItem> pelt = TestSupport::Named<JunkItem>("Pelt");
  MapInfo map;
  TestSupport::RecordingRewardRule rule;
  bool activity = true;
  // Applied to every monster's behaviour and entity as it is built, on both peers.
  std::function<void(MonsterActivityComponent&)> configureActivity;
  std::function<void(MonsterCharacterEntity&)> configureMonster;
  std::function<void(BasePlayerCharacterEntity&)> configurePlayer;
  TestSupport::EntityTemplate monsterTemplate{"Wolf", [this](Engine::GameObject& go) {
                                                auto* monster = go.AddComponent<MonsterCharacterEntity>();
                                                monster->characterDatabase = wolf.get();
                                                if (configureMonster) configureMonster(*monster);
                                                go.AddComponent<TestSupport::DestinationRecordingMovement>();
                                                go.AddComponent<TestSupport::ScriptedActionModel>();
                                                go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
                                                go.AddComponent<TestSupport::ObserverGate>();
                                                if (!activity) return;
                                                auto* behaviour = go.AddComponent<MonsterActivityComponent>();
                                                if (configureActivity) configureActivity(*behaviour);
                                              }};
  TestSupport::EntityTemplate playerTemplate{"Fighter", [this](Engine::GameObject& go) {
                                               auto* player = go.AddComponent<Varkendel::PlayerCharacterEntity>();
                                               if (configurePlayer) configurePlayer(*player);
                                               go.AddComponent<TestSupport::DestinationRecordingMovement>();
                                               go.AddComponent<TestSupport::ScriptedActionModel>();
                                               go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
                                             }};
  TestSupport::EntityTemplate dropTemplate{
      "ItemDrop", [](Engine::GameObject& go) { go.AddComponent<Varkendel::ItemDropEntity>(); }};
  TestSupport::HostClientWorlds worlds{{monsterTemplate, playerTemplate, dropTemplate}};
  std::unique_ptr<TestSupport::FakeMonsterRewardGroups> groups;
  Engine::ScriptedRandom* random = nullptr;

  // `makeHost` (when set) makes the host's manager (GamePeer).
  explicit MonsterWorlds(const TestSupport::GamePeer::ManagerFactory& makeHost = {})
      : worlds{{monsterTemplate, playerTemplate, dropTemplate}, makeHost} {
    Varkendel::RegisterGameDataKinds();
    Varkendel::RegisterPlayerEntityKinds();
    Varkendel::RegisterItemDropKinds();
    Varkendel::RegisterMonsterEntityKinds();
    TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::SphereCollider))))
      Engine::ComponentTypes::Register<Engine::SphereCollider>("SphereCollider");
    // A summon is a copy of the monster template's prototype, so its test parts must copy too.
    RegisterCopy<TestSupport::DestinationRecordingMovement>("DestinationRecordingMovement");
    RegisterCopy<TestSupport::ScriptedActionModel>("ScriptedActionModel");
    RegisterCopy<TestSupport::ObserverGate>("ObserverGate");
    wolf->stats.baseStats.hp = 100;
    wolf->stats.baseStats.atkSpeed = 1;
    wolf->characteristic = MonsterCharacteristic::Aggressive;
    wolf->visualRange = 10;
    wolf->wanderMoveSpeed = 1;
    wolf->damageInfo.damageType = DamageType::Melee;
    wolf->damageInfo.hitDistance = 2;
    wolf->damageInfo.hitFov = 360;
    wolf->damageAmount.amount.baseAmount = MinMaxFloat{10, 10};
    fighter->stats.baseStats.hp = 200;
    fighter->stats.baseStats.atkSpeed = 1;
    pelt->maxStack = 3;
    wolf->randomItems = {ItemDrop{pelt.get(), 5, 1.0f}};
    wolf->maxDropItems = 1;
    for (TestSupport::GamePeer* peer : {&worlds.host, &worlds.client}) {
      Engine::World::Scope scope(peer->world);
      peer->gameInstance->gameplayRule = &rule;
      peer->gameInstance->characterLayer.Set(kCharacterLayer);
      peer->gameInstance->itemLootLockDuration = 5;
      peer->gameManager->mapInfo = &map;
      Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{wolf.get(), fighter.get()});
      Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{pelt.get()});
    }
    groups = std::make_unique<TestSupport::FakeMonsterRewardGroups>(worlds.host.world);
    auto scripted = std::make_unique<Engine::ScriptedRandom>();
    random = scripted.get();
    worlds.host.world.SetRandom(std::move(scripted));
  }

  bool Start() {
    if (!worlds.Start()) return false;
    SetDropPrefab();
    return true;
  }
  // The host alone as a dedicated server, as its manager starts one (no client of its own, no
  // client world joined): `start` starts it.
  bool StartDedicated(const std::function<bool(Engine::NetGameManager&)>& start) {
    {
      Engine::World::Scope scope(worlds.host.world);
      if (!start(*worlds.host.manager)) return false;
    }
    SetDropPrefab();
    return true;
  }
  void SetDropPrefab() {
    Engine::World::Scope scope(worlds.host.world);
    Engine::GameObject* prefab = dropTemplate.BuildPrototype(worlds.host.world);
    worlds.host.gameInstance->itemDropEntityPrefab = prefab->GetComponent<Varkendel::ItemDropEntity>();
  }

  // A wolf at `position`, owned by nobody, on both peers (the host's copy returned).
  MonsterCharacterEntity* SpawnMonster(const Engine::Vector3& position, uint32_t* objectId = nullptr) {
    return SpawnAt<MonsterCharacterEntity>(monsterTemplate, position, Engine::kNoConnection, objectId);
  }
  // A living fighter at `position` owned by `owner` (the host's copy returned).
  BasePlayerCharacterEntity* SpawnPlayer(const Engine::Vector3& position, Engine::ConnectionId owner,
                                         const std::string& id, uint32_t* objectId = nullptr) {
    auto* player = SpawnAt<BasePlayerCharacterEntity>(playerTemplate, position, owner, objectId);
    if (!player) return nullptr;
    Engine::World::Scope scope(worlds.host.world);
    player->characterDatabases = {fighter.get()};
    player->SetId(id);
    player->SetDataId(fighter->DataId());
    player->SetLevel(1);
    player->ForceMakeCaches();
    player->SetCurrentHp(player->MaxHp());
    return player;
  }

  // One hit of `damage` from `attacker` (none: a hit from nothing) on the host.
  void Hit(Varkendel::DamageableEntity& target, Varkendel::BaseGameEntity* attacker, float damage) {
    Engine::World::Scope scope(worlds.host.world);
    Varkendel::DamageAmounts amounts;
    amounts[nullptr] = MinMaxFloat{damage, damage};
    target.ApplyDamage(target.GetTransform().Position(), attacker, amounts, nullptr, nullptr, 0);
  }

  static TestSupport::DestinationRecordingMovement* MovementOf(Varkendel::BaseGameEntity& entity) {
    return entity.GetGameObject().GetComponent<TestSupport::DestinationRecordingMovement>();
  }
  static int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

 private:
  template <class T>
  static void RegisterCopy(const char* name) {
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(T)))) Engine::ComponentTypes::Register<T>(name);
  }
  template <class T>
  T* SpawnAt(const TestSupport::EntityTemplate& t, const Engine::Vector3& position, Engine::ConnectionId owner,
             uint32_t* objectId) {
    Engine::GameObject* go = t.Build(worlds.host.world);
    go->GetTransform().SetPosition(position);
    {
      Engine::World::Scope scope(worlds.host.world);
      if (!worlds.host.manager->Spawn(*go, owner)) return nullptr;
    }
    const uint32_t id = go->GetComponent<Engine::NetworkIdentity>()->ObjectId();
    if (objectId) *objectId = id;
    if (!worlds.clock.StepUntil([&] { return worlds.client.Find<T>(id) != nullptr; })) return nullptr;
    return go->GetComponent<T>();
  }
};

}  // namespace MonsterTest
