/*
 * Hits a harvestable node in a host world and checks the damage, the yield, the experience and
 * what becomes of the node afterwards. HarvestWorlds sets up the records, templates and ground; a
 * test adjusts its public members, calls Start, spawns a node and a player, and lands blows
 * through Hit. The results are read from the player's items, the drops on the host, the recorded
 * rewards and the node itself. The destruction test runs with a client, while the tests of scene
 * nodes run on an offline host. Several checks depend on simulated time, where the node's delay of
 * 2 seconds and the respawn delay of 3 add up to 5.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "definitions/core/GameDataKinds.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/JunkItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/stats/Harvestable.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/drops/ItemDropEntity.h"
#include "entities/drops/ItemDropKinds.h"
#include "entities/harvestable/HarvestableEntity.h"
#include "entities/harvestable/HarvestableEntityKinds.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "entities/player/PlayerEntityKinds.h"
#include "support/DestinationRecordingMovement.h"
#include "support/EntityTemplates.h"
#include "support/HostClientWorlds.h"
#include "support/LoopbackSpawnNetwork.h"
#include "support/NamedRecord.h"
#include "support/RecordingHarvestableSpawnArea.h"
#include "support/RecordingRewardRule.h"

namespace {

using Varkendel::BasePlayerCharacterEntity;
using Varkendel::CombatAmountType;
using Varkendel::HarvestableCollectType;
using Varkendel::HarvestableEntity;
using RewardKind = TestSupport::FakeGameNetworkManager::RewardKind;

// Put on the ground box by the constructor. The harvestable layer below is also handed to each
// peer's game instance.
constexpr int32_t kTerrainLayer = 19;
constexpr int32_t kHarvestableLayer = 16;

// A host and a client with an oak (100 HP) that a pickaxe (harvest damage 5, effectiveness 2)
// turns into logs (0.5 per damage, 3 exp per damage), and a sword the oak does not list. The host
// has terrain under the origin; a twig is a pickaxe of harvest damage 0.5.
class HarvestWorlds {
 public:
  // The records come before the templates and worlds because members are destroyed in reverse
  // order: the worlds, which hold raw pointers to these records, go first.
  std::unique_ptr<Harvestable> oak = TestSupport::Named<Harvestable>("Oak");
  std::unique_ptr<WeaponType> pickType = TestSupport::Named<WeaponType>("PickType");
  std::unique_ptr<WeaponType> swordType = TestSupport::Named<WeaponType>("SwordType");
  std::unique_ptr<WeaponItem> pickaxe = TestSupport::Named<WeaponItem>("Pickaxe");
  std::unique_ptr<WeaponItem> twig = TestSupport::Named<WeaponItem>("Twig");
  std::unique_ptr<WeaponItem> sword = TestSupport::Named<WeaponItem>("Sword");
  std::unique_ptr<JunkItem> log = TestSupport::Named<JunkItem>("Log");
  std::unique_ptr<JunkItem> stone = TestSupport::Named<JunkItem>("Stone");
  std::unique_ptr<PlayerCharacter> fighter = TestSupport::Named<PlayerCharacter>("Fighter");
  TestSupport::RecordingRewardRule rule;
  // The node template reads this and maxHp each time it builds a node, so a test sets them right
  // after construction, before Start and before any spawn.
  HarvestableCollectType collectType = HarvestableCollectType::CollectToInventory;
  int32_t maxHp = 100;
  // The lambda captures this, so the object has to stay where it was constructed for as long as
  // the template is used.
  TestSupport::EntityTemplate nodeTemplate{"Oak", [this](Engine::GameObject& go) {
                                             auto* node = go.AddComponent<HarvestableEntity>();
                                             node->harvestable = oak.get();
                                             node->collectType = collectType;
                                             node->maxHp = maxHp;
                                             go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
                                           }};
  TestSupport::EntityTemplate playerTemplate{"Fighter", [](Engine::GameObject& go) {
                                               go.AddComponent<Varkendel::PlayerCharacterEntity>();
                                               go.AddComponent<TestSupport::DestinationRecordingMovement>();
                                             }};
  TestSupport::EntityTemplate dropTemplate{
      "ItemDrop", [](Engine::GameObject& go) { go.AddComponent<Varkendel::ItemDropEntity>(); }};
  // Built from the three templates, so it must be declared after them.
  TestSupport::HostClientWorlds worlds{{nodeTemplate, playerTemplate, dropTemplate}};
  Engine::GameObject* terrain = nullptr;

  HarvestWorlds() {
    Varkendel::RegisterGameDataKinds();
    Varkendel::RegisterPlayerEntityKinds();
    Varkendel::RegisterItemDropKinds();
    Varkendel::RegisterHarvestableEntityKinds();
    TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
    // Each test, and each row of some tests, constructs another HarvestWorlds in the same process,
    // so the collider type may already be registered by an earlier one.
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::SphereCollider))))
      Engine::ComponentTypes::Register<Engine::SphereCollider>("SphereCollider");
    pickaxe->weaponType = pickType.get();
    // Equal ends leave no random spread, so the tests can expect exact numbers.
    pickaxe->harvestDamageAmount.baseAmount = MinMaxFloat{5, 5};
    twig->weaponType = pickType.get();
    twig->harvestDamageAmount.baseAmount = MinMaxFloat{0.5f, 0.5f};
    sword->weaponType = swordType.get();
    sword->harvestDamageAmount.baseAmount = MinMaxFloat{5, 5};
    // A stack of 50 holds the 5 logs of one hit with room to spare, so the stack size never
    // decides where the logs go.
    log->maxStack = 50;
    stone->maxStack = 50;
    oak->expPerDamage = 3;
    // A pickaxe hit deals 5 x 2 = 10 damage, which gives 10 x 0.5 = 5 logs and 10 x 3 = 30 exp.
    // The twig deals 0.5 x 2 = 1, which gives half a log, too little for an item, but still 3 exp.
    // With a single entry in the drop list the yield is always the log.
    oak->harvestEffectivenesses = {HarvestEffectiveness{pickType.get(), 2.0f, {ItemDropByWeight{log.get(), 0.5f, 1}}}};
    fighter->stats.baseStats.hp = 200;
    for (TestSupport::GamePeer* peer : {&worlds.host, &worlds.client}) {
      // The static GameInstance calls below act on the current world, so each peer registers the
      // records under its own scope. Both peers share the same records and the same reward rule.
      Engine::World::Scope scope(peer->world);
      peer->gameInstance->gameplayRule = &rule;
      peer->gameInstance->harvestableLayer.Set(kHarvestableLayer);
      // The destruction test expects this value added to the node's own delay, so changing it
      // changes the times checked there.
      peer->gameInstance->harvestableDestroyRespawnDelay = 3;
      Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{fighter.get()});
      Varkendel::GameInstance::AddItems(
          std::vector<BaseItem*>{pickaxe.get(), twig.get(), sword.get(), log.get(), stone.get()});
    }
    Engine::World::Scope scope(worlds.host.world);
    terrain = Engine::GameObject::Create(worlds.host.world, "Terrain");
    terrain->SetLayer(kTerrainLayer);
    auto* ground = terrain->AddComponent<Engine::BoxCollider>();
    // The box is 1 high and centred half a unit down, so its top lies at y = 0. It reaches 100
    // units from the origin along x and z, which the registration test relies on when it puts a
    // node at 500.
    ground->SetSize({200, 1, 200});
    ground->SetCenter({0, -0.5f, 0});
  }

  // Starts host and client (or an offline host alone) and gives the host its drop template.
  bool Start(bool withClient = true) {
    // Exactly one of the two starts runs, and a failure returns false before the drop prefab is
    // built. The prefab goes to the host alone, since the server is what creates drops.
    if (withClient ? !worlds.Start() : !StartOffline()) return false;
    Engine::World::Scope scope(worlds.host.world);
    Engine::GameObject* prefab = dropTemplate.BuildPrototype(worlds.host.world);
    worlds.host.gameInstance->itemDropEntityPrefab = prefab->GetComponent<Varkendel::ItemDropEntity>();
    return true;
  }

  // Owned by no connection and placed by the template's defaults over the terrain. A caller that
  // needs the client's copy passes objectId to look it up later.
  HarvestableEntity* SpawnNode(uint32_t* objectId = nullptr) {
    return worlds.Spawn<HarvestableEntity>(nodeTemplate, Engine::kNoConnection, objectId);
  }
  // A living fighter carrying `carried` (one of each), owned by the host's own client.
  BasePlayerCharacterEntity* SpawnPlayer(const std::vector<const BaseItem*>& carried = {}) {
    BasePlayerCharacterEntity* player = nullptr;
    // An offline host builds the player in its own world and spawns it through its manager
    // directly, still owned by the host's own connection. A refused spawn leaves player null, and
    // the caller gets null.
    if (offline_) {
      Engine::World::Scope scope(worlds.host.world);
      Engine::GameObject* go = playerTemplate.Build(worlds.host.world);
      if (worlds.host.manager->Spawn(*go, worlds.HostOwnConnection()))
        player = go->GetComponent<BasePlayerCharacterEntity>();
    } else {
      player = worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.HostOwnConnection());
    }
    if (!player) return nullptr;
    Engine::World::Scope scope(worlds.host.world);
    // The database is assigned before the data id that refers to a record in it.
    player->characterDatabases = {fighter.get()};
    player->SetId("harvester");
    player->SetDataId(fighter->DataId());
    player->SetLevel(1);
    std::vector<CharacterItemPtr> items;
    for (const BaseItem* item : carried) items.push_back(CharacterItem::Create(*item, 1, 1));
    player->SetNonEquipItems(items);
    // Max hp comes from the fighter record and the level set above, so the caches are rebuilt
    // before it is read; then the player is filled to full health.
    player->ForceMakeCaches();
    player->SetCurrentHp(player->MaxHp());
    return player;
  }
  // One hit with `weapon` (none: no weapon record) carrying `carried` damage by itself.
  void Hit(HarvestableEntity& node, Varkendel::BaseGameEntity* attacker, const BaseItem* weapon, float carried = 0) {
    Engine::World::Scope scope(worlds.host.world);
    Varkendel::DamageAmounts amounts;
    // This amount counts when there is no weapon record. The hit test passes 7 in each row: the
    // row without a weapon deals 7, while the pickaxe rows deal 10 from the harvest damage
    // instead.
    amounts[nullptr] = MinMaxFloat{carried, carried};
    // The local pointer keeps the record alive during ApplyDamage, which is given a raw pointer,
    // or null when there is no weapon.
    CharacterItemPtr record = weapon ? CharacterItem::Create(*weapon, 1, 1) : nullptr;
    node.ApplyDamage(node.GetTransform().Position(), attacker, amounts, record.get(), nullptr, 0);
  }
  int32_t Carried(const BasePlayerCharacterEntity& player, const BaseItem& item) const {
    // Adds up the stacks of this item and skips empty slots, which hold null.
    int32_t amount = 0;
    for (size_t i = 0; i < player.NonEquipItems().Count(); ++i)
      if (const CharacterItemPtr& stack = player.NonEquipItems()[i]; stack && stack->dataId == item.DataId())
        amount += stack->amount;
    return amount;
  }
  // The amount of `item` lying on the host's ground.
  int32_t Dropped(const BaseItem& item) const {
    int32_t amount = 0;
    // The spawned list also contains nodes and players; the typed lookup gives null for those, so
    // just the item drops are counted.
    for (const auto& [id, identity] : worlds.host.manager->Spawned())
      if (auto* drop = worlds.host.Find<Varkendel::ItemDropEntity>(id))
        for (const CharacterItemPtr& stack : drop->DropItems())
          if (stack && stack->dataId == item.DataId()) amount += stack->amount;
    return amount;
  }
  int32_t Rewarded(RewardKind kind) const {
    // Sums the rewards of one kind, so a reward given twice shows up as a doubled total and none
    // at all as 0.
    int32_t amount = 0;
    for (const auto& reward : worlds.host.gameManager->rewards)
      if (reward.kind == kind) amount += reward.amount;
    return amount;
  }

 private:
  bool StartOffline() {
    // Set before the host starts, so SpawnPlayer takes the offline route from then on.
    offline_ = true;
    Engine::World::Scope scope(worlds.host.world);
    return worlds.host.manager->StartOfflineHost();
  }
  bool offline_ = false;
};

// One harvesting hit per row: what it deals, what the harvester carries or finds dropped beside
// it, and the exp and notices it gets.
TEST(HarvestHitTest, TheWeaponTypePicksDamageYieldAndExp) {
  struct Row {
    const char* name;
    int weapon;  // 0 pickaxe, 1 twig, 2 sword, 3 no weapon record
    bool characterAttacker;
    HarvestableCollectType collect;
    bool fullInventory;
    int32_t damage;
    int32_t carried;
    int32_t dropped;
    int32_t exp;
    int32_t notifiedItems;
  };
  // The sword is a weapon of a type the oak does not list, so it deals 0 instead of falling back
  // to the 7 carried by the hit. An attacker that is no character still deals the full 10 damage,
  // but no logs or exp are given. Logs dropped on the ground bring exp without an item notice.
  const Row rows[] = {
      {"pickaxe into the inventory", 0, true, HarvestableCollectType::CollectToInventory, false, 10, 5, 0, 30, 5},
      {"small damage yields nothing but exp", 1, true, HarvestableCollectType::CollectToInventory, false, 1, 0, 0, 3,
       0},
      {"drop to ground with room left", 0, true, HarvestableCollectType::DropToGround, false, 10, 0, 5, 30, 0},
      {"full inventory drops beside", 0, true, HarvestableCollectType::CollectToInventory, true, 10, 0, 5, 30, 0},
      {"unlisted weapon type", 2, true, HarvestableCollectType::CollectToInventory, false, 0, 0, 0, 0, 0},
      {"no weapon record", 3, true, HarvestableCollectType::CollectToInventory, false, 7, 0, 0, 0, 0},
      {"attacker is no character", 0, false, HarvestableCollectType::CollectToInventory, false, 10, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // New worlds for each row, so hit points, items and rewards start from nothing.
    HarvestWorlds w;
    w.collectType = row.collect;
    ASSERT_TRUE(w.Start());
    {
      Engine::World::Scope scope(w.worlds.host.world);
      w.worlds.host.gameInstance->inventorySystem =
          row.fullInventory ? InventorySystem::LimitSlots : InventorySystem::Simple;
      // With one slot in all and a stone already in it, the logs have nowhere to go and must fall
      // to the ground. In the other rows the simple system sets no such limit.
      w.worlds.host.gameInstance->baseSlotLimit = 1;
    }
    HarvestableEntity* node = w.SpawnNode();
    BasePlayerCharacterEntity* player =
        w.SpawnPlayer(row.fullInventory ? std::vector<const BaseItem*>{w.stone.get()} : std::vector<const BaseItem*>{});
    ASSERT_TRUE(node && player);
    // Starts empty, so the comparison below also fails if the event never fires. Even the sword's
    // 0 damage is expected to be reported as normal damage.
    std::optional<CombatAmountType> result;
    node->onReceivedDamage.Add([&](const Engine::Vector3&, Varkendel::IGameEntity*, CombatAmountType type, int32_t,
                                   const CharacterItem*, const BaseSkill*, int16_t) { result = type; });
    const BaseItem* weapons[] = {w.pickaxe.get(), w.twig.get(), w.sword.get(), nullptr};
    // The node stands in as its own attacker: it is a game entity but not a character.
    Varkendel::BaseGameEntity* attacker =
        row.characterAttacker ? static_cast<Varkendel::BaseGameEntity*>(player) : node;
    w.Hit(*node, attacker, weapons[row.weapon], 7);

    EXPECT_EQ(result, CombatAmountType::NormalDamage);
    EXPECT_EQ(node->CurrentHp(), 100 - row.damage);
    EXPECT_EQ(w.Carried(*player, *w.log), row.carried);
    EXPECT_EQ(w.Dropped(*w.log), row.dropped);
    EXPECT_EQ(w.Rewarded(RewardKind::Exp), row.exp);
    EXPECT_EQ(w.Rewarded(RewardKind::Item), row.notifiedItems);
    const bool rewarded = !w.rule.given.empty();
    // Rows 0 and 1 use the weapon type listed by the oak. The reward rule must be consulted for
    // these when a character attacks, and not otherwise, even if no item comes out of it.
    EXPECT_EQ(rewarded, row.characterAttacker && row.weapon <= 1);
    if (rewarded) {
      EXPECT_EQ(w.rule.given.front().type, RewardGivenType::Harvestable);
    }
  }
}

// The last hit destroys the node on every peer once; it is removed after its delay and its area
// is asked for a replacement after the delay plus the game's respawn delay.
TEST(HarvestDestroyTest, TheLastHitDestroysOnEveryPeerOnceAndAsksTheAreaForAReplacement) {
  HarvestWorlds w;
  // One pickaxe hit deals exactly 10, so the first blow is the last.
  w.maxHp = 10;
  ASSERT_TRUE(w.Start());
  uint32_t id = 0;
  HarvestableEntity* node = w.SpawnNode(&id);
  BasePlayerCharacterEntity* player = w.SpawnPlayer();
  ASSERT_TRUE(node && player);
  // The scope covers just the creation of the area and ends with the lambda, so the steps that
  // follow run without a current world left over from it.
  auto* area = [&] {
    Engine::World::Scope scope(w.worlds.host.world);
    return Engine::GameObject::Create(w.worlds.host.world, "Grove")
        ->AddComponent<TestSupport::RecordingHarvestableSpawnArea>();
  }();
  node->SetSpawnArea(*area, {0, 0, 0});
  HarvestableEntity* mirror = w.worlds.client.Find<HarvestableEntity>(id);
  ASSERT_NE(mirror, nullptr);

  w.Hit(*node, player, w.pickaxe.get());
  EXPECT_TRUE(node->IsDestroyed());
  EXPECT_EQ(node->CurrentHp(), 0);
  w.Hit(*node, player, w.pickaxe.get());  // before its removal: no second destruction, no yield
  // The node's own 2 seconds plus the game's 3. The list has a single entry, so the second hit did
  // not ask the area again.
  EXPECT_EQ(area->spawnDelays, std::vector<float>{2.0f + 3.0f});
  // The yield of one hit: 30 exp and 5 logs. If the second blow had counted, this would be 60 and
  // 10.
  EXPECT_EQ(w.Rewarded(RewardKind::Exp), 30);
  EXPECT_EQ(w.Carried(*player, *w.log), 5);

  // The destruction reaches the client some frames later, so the test waits for the animation to
  // begin, for at most 120 frames. Once it has begun, the client's collider must be off.
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return mirror->DestroyAnimationStep() > 0; }, 120));
  EXPECT_FALSE(mirror->GetGameObject().GetComponent<Engine::SphereCollider>()->Enabled());
  // One second is enough for the animation to reach its last step and still falls short of the 2
  // seconds after which the node is removed, so mirror can be read here.
  w.worlds.clock.StepSeconds(1.0f);
  EXPECT_EQ(mirror->DestroyAnimationStep(), HarvestableEntity::DESTROY_ANIMATION_STEPS);
  // Removal ends the life of the client's copy, so from here on both peers are asked by id and the
  // old pointers are not used.
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return w.worlds.client.Find<HarvestableEntity>(id) == nullptr; }, 240));
  EXPECT_EQ(w.worlds.host.Find<HarvestableEntity>(id), nullptr);
}

// A node placed in the scene comes back under its object id, refilled, at its spawn position
// after its two delays; one whose terrain went away stays gone, and one stopped by its removal
// does not come back.
TEST(HarvestSceneRespawnTest, ASceneNodeComesBackOnlyWhileItsGroundHolds) {
  for (const bool groundLost : {false, true}) {
    SCOPED_TRACE(groundLost ? "ground lost" : "ground holds");
    HarvestWorlds w;
    w.maxHp = 10;
    // Offline host, so the whole respawn can be followed in one world.
    ASSERT_TRUE(w.Start(false));
    Engine::World::Scope scope(w.worlds.host.world);
    Engine::GameObject* go = w.nodeTemplate.Build(w.worlds.host.world);
    // The scene id is set before Spawn. It marks the node as placed in the scene, and such a node
    // returns by itself instead of asking a spawn area.
    go->GetComponent<Engine::NetworkIdentity>()->SetSceneId(77);
    go->GetTransform().SetPosition({3, 0, 3});
    ASSERT_TRUE(w.worlds.host.manager->Spawn(*go));
    auto* node = go->GetComponent<HarvestableEntity>();
    const uint32_t id = node->ObjectId();
    BasePlayerCharacterEntity* player = w.SpawnPlayer();
    ASSERT_NE(player, nullptr);
    w.Hit(*node, player, w.pickaxe.get());
    ASSERT_TRUE(node->IsDestroyed());
    // At 2.5 seconds the node's own delay of 2 has passed, but the respawn at 5 has not come. The
    // object is inactive rather than destroyed, so go and node stay usable.
    w.worlds.clock.StepSeconds(2.5f);
    EXPECT_FALSE(go->ActiveSelf());
    // Taken away between removal and respawn, so the node was on good ground when it was hit and
    // the loss is noticed when it tries to return.
    if (groundLost) w.worlds.host.world.DestroyImmediate(w.terrain);
    // Brings the total to 5.5 seconds, past the respawn time of 5.
    w.worlds.clock.StepSeconds(3.0f);
    EXPECT_EQ(go->ActiveSelf(), !groundLost);
    // The remaining checks describe a node that came back, which does not happen without ground.
    if (groundLost) continue;
    EXPECT_FALSE(node->IsDestroyed());
    EXPECT_EQ(node->ObjectId(), id);
    EXPECT_EQ(node->CurrentHp(), 10);
    EXPECT_EQ(go->GetTransform().Position(), (Engine::Vector3{3, 0, 3}));
    EXPECT_TRUE(go->GetComponent<Engine::SphereCollider>()->Enabled()) << "it can be harvested again";
  }
}

TEST(HarvestSceneRespawnTest, ANodeDestroyedForGoodStopsItsRespawnRoutine) {
  HarvestWorlds w;
  w.maxHp = 10;
  ASSERT_TRUE(w.Start(false));
  Engine::World::Scope scope(w.worlds.host.world);
  Engine::GameObject* go = w.nodeTemplate.Build(w.worlds.host.world);
  go->GetComponent<Engine::NetworkIdentity>()->SetSceneId(78);
  ASSERT_TRUE(w.worlds.host.manager->Spawn(*go));
  BasePlayerCharacterEntity* player = w.SpawnPlayer();
  ASSERT_NE(player, nullptr);
  w.Hit(*go->GetComponent<HarvestableEntity>(), player, w.pickaxe.get());
  w.worlds.clock.StepSeconds(2.5f);
  // Destroyed at 2.5 seconds, while the node is inactive and its respawn is still pending. After
  // this call go must not be used, so the test searches the world instead.
  w.worlds.host.world.DestroyImmediate(go);
  w.worlds.clock.StepSeconds(4.0f);  // the routine would have run by now
  // By now 6.5 seconds have passed, beyond the respawn time of 5, and no node may have come back.
  EXPECT_TRUE(w.worlds.host.world.FindObjectsOfType<HarvestableEntity>(true).empty());
}

// Registration checks the ground: a scene node on no terrain is removed at once; the registry
// holds the node by its kind.
TEST(HarvestRegistrationTest, ASceneNodeOffTheTerrainIsRemovedWhenItIsRegistered) {
  for (const bool onTerrain : {true, false}) {
    SCOPED_TRACE(onTerrain ? "on terrain" : "floating far off");
    HarvestWorlds w;
    ASSERT_TRUE(w.Start(false));
    Engine::World::Scope scope(w.worlds.host.world);
    Engine::GameObject* go = w.nodeTemplate.Build(w.worlds.host.world);
    go->GetComponent<Engine::NetworkIdentity>()->SetSceneId(79);
    // The ground reaches 100 units from the origin, so 1 lies on it and 500 is far outside.
    go->GetTransform().SetPosition(onTerrain ? Engine::Vector3{1, 0, 1} : Engine::Vector3{500, 0, 500});
    ASSERT_TRUE(w.worlds.host.manager->Spawn(*go));
    auto* node = go->GetComponent<HarvestableEntity>();
    // Spawning alone leaves the floating node in place; this registration is what checks the
    // ground under it.
    Varkendel::GameInstance::AddHarvestableEntities(std::vector<Varkendel::DamageableEntity*>{node});
    // A short wait, well below the 2 second delay of a harvested node, so the removal seen here is
    // not the ordinary one after a last hit.
    w.worlds.clock.StepFrames(2);
    EXPECT_EQ(node->IsDestroyed(), !onTerrain);
    EXPECT_EQ(go->ActiveSelf(), onTerrain);
    // Expected in both cases: the kind stays registered under the oak's data id even when the node
    // that brought it was removed.
    EXPECT_TRUE(Varkendel::GameInstance::Harvestables().ContainsKey(w.oak->DataId()));
  }
}

}  // namespace
