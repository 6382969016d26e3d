/*
 * Runs GameInstance through its life in a small world: waking creates the default records and
 * empties some registries, and the first world step loads the database. Loading registers each
 * listed record under its id, validates it and lets it register whatever it refers to. The
 * registries are reached through static functions but belong to the current world, so each test
 * starts with a new one. Tests build records, configure an instance while it is asleep, step once
 * and then inspect registries, counters and log.
 */
#include <gtest/gtest.h>

#include "base/utils/DevExtUtils.h"
#include "data/GameDataTestTypes.h"
#include "definitions/core/GameDataConst.h"
#include "definitions/core/GameDatabase.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/ResourcesFolderGameDatabase.h"
#include "definitions/items/ItemExtension.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "kinds/models/EquipmentEntity.h"
#include "net/save/DefaultGameSaveSystem.h"

namespace Varkendel {
namespace {

using namespace Testing;

class GameInstanceTest : public ::testing::Test {
 protected:
  // Records outlive the world that registers them.
  std::vector<std::unique_ptr<Engine::DataAsset>> records;
  Engine::World world;
  // Makes this world the one that the static GameInstance functions work on.
  Engine::World::Scope scope{world};

  // The fixture owns the record and the caller gets a plain pointer, valid until the test ends.
  // The id follows from the name, so two records made with one name collide on purpose.
  template <class T>
  T* Make(const std::string& name) {
    auto r = Named<T>(name);
    T* raw = r.get();
    records.push_back(std::move(r));
    return raw;
  }

  // On return the component has woken, so its defaults exist, but no game data is loaded until the
  // next world.Step. Without the inactive phase, waking would happen inside AddComponent, before
  // configure could set a field.
  template <class T = GameInstance>
  T* MakeInstance(const std::function<void(T&)>& configure = {}) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "GameInstance");
    go->SetActive(false);  // authored fields are set before the component wakes
    T* gi = go->template AddComponent<T>();
    if (configure) configure(*gi);
    go->SetActive(true);
    return gi;
  }

  // A spawnable template whose root carries a T.
  template <class T>
  T* MakeTemplate(const std::string& name, const std::function<void(T&)>& configure = {}) {
    auto& store = world.Service<Engine::ContentStore>();
    // The lambda keeps its own copy of configure, because the store holds on to it after this
    // function returns.
    store.RegisterTemplate(name, [configure](Engine::GameObject& root) {
      T* c = root.AddComponent<T>();
      if (configure) configure(*c);
    });
    return Engine::Resources::Load<T>(world, name);
  }
};

// Waking alone has to supply all these defaults, so the world is never stepped. Ids are compared
// to the letter, since records are looked up by them.
TEST_F(GameInstanceTest, MakesTheDefaultRecordsWithTheirAngleBracketIds) {
  // The sessions' library makes its local-file save system the default.
  Varkendel::DefaultGameSaveSystem::RegisterKind();
  GameInstance* gi = MakeInstance();
  EXPECT_EQ(GameInstance::Instance(), gi);
  ASSERT_NE(gi->DefaultArmorType(), nullptr);
  EXPECT_EQ(gi->DefaultArmorType()->Id(), "<UNKNOW_ARMOR>");
  EXPECT_EQ(gi->DefaultArmorType()->EntityName(), "Unknow Armor");
  EXPECT_EQ(gi->DefaultWeaponType()->Id(), "<UNKNOW_WEAPON>");
  EXPECT_EQ(gi->DefaultWeaponType()->EntityName(), "Unknow Weapon");
  ASSERT_NE(gi->DefaultWeaponItem(), nullptr);
  EXPECT_EQ(gi->defaultWeaponItem->Id(), "<DEFAULT_WEAPON>");
  EXPECT_EQ(gi->defaultWeaponItem->EntityName(), "Default Weapon");
  EXPECT_TRUE(ItemExtension::IsWeapon(gi->defaultWeaponItem));
  EXPECT_EQ(gi->DefaultWeaponItem()->GetWeaponType(), gi->DefaultWeaponType());
  EXPECT_EQ(gi->DefaultDamageElement()->Id(), "<DEFAULT_DAMAGE>");
  EXPECT_EQ(gi->DefaultDamageElement()->EntityName(), "Physical");
  EXPECT_NE(dynamic_cast<Varkendel::DefaultGameSaveSystem*>(gi->SaveSystem()), nullptr);
  EXPECT_NE(gi->GameplayRule(), nullptr);
  EXPECT_NE(gi->GMCommands(), nullptr);
  EXPECT_NE(dynamic_cast<ResourcesFolderGameDatabase*>(gi->GameDatabase()), nullptr);
  EXPECT_EQ(gi->GetNetworkSetting()->networkPort, 7770);
  EXPECT_EQ(gi->GetSocialSystemSetting()->maxPartyMember, 8);
  // Waking also moves the object into the persistent scene.
  EXPECT_TRUE(gi->GetGameObject().GetScene() == &world.PersistentScene());
}

TEST_F(GameInstanceTest, AnAuthoredWeaponIsKeptAndANonWeaponReplaced) {
  auto* sword = Make<Item>("Sword");
  // The item type makes this a weapon; the rock leaves it unset and is replaced.
  sword->itemType = LegacyItemType::Weapon;
  auto* rock = Make<Item>("Rock");
  GameInstance* gi = MakeInstance<GameInstance>([&](GameInstance& g) { g.defaultWeaponItem = sword; });
  EXPECT_EQ(gi->defaultWeaponItem, sword);

  // A second instance in the same world would destroy itself, so the rock case gets a world of its
  // own, made current by the inner scope.
  Engine::World other;
  Engine::World::Scope otherScope(other);
  Engine::GameObject* go = Engine::GameObject::Create(other, "GameInstance");
  go->SetActive(false);
  auto* gi2 = go->AddComponent<GameInstance>();
  gi2->defaultWeaponItem = rock;
  go->SetActive(true);
  EXPECT_EQ(gi2->defaultWeaponItem->Id(), GameDataConst::DEFAULT_WEAPON_ID);
}

TEST_F(GameInstanceTest, ASecondInstanceDestroysItself) {
  GameInstance* first = MakeInstance();
  first->startGold = 11;
  // The Ref turns false once its object is destroyed, so it can be tested after the step, where a
  // raw pointer would dangle.
  Engine::Ref<Engine::GameObject> second(&MakeInstance()->GetGameObject());
  world.Step(1.0f / 60);
  EXPECT_FALSE(second);
  EXPECT_EQ(GameInstance::Instance(), first);
  EXPECT_EQ(first->startGold, 11);
}

TEST_F(GameInstanceTest, StartingEmptiesOnlyTheRegistriesMarkedSo) {
  auto* item = Make<Item>("Apple");
  auto* faction = Make<Faction>("Rangers");
  // Both records are registered before any instance exists. Waking then clears the item registry
  // but leaves the factions alone.
  GameInstance::AddItems(std::vector<BaseItem*>{item});
  GameInstance::AddFactions(std::vector<Faction*>{faction});
  MakeInstance();
  EXPECT_FALSE(GameInstance::Items().ContainsKey(item->DataId()));
  EXPECT_TRUE(GameInstance::Factions().ContainsKey(faction->DataId()));
}

class HookedGameInstance : public GameInstance {
 public:
  // Starts as true, so the later check for false passes only if the hook really ran and found no
  // default weapon.
  bool hookSawDefaultWeapon = true;
  int hookRuns = 0;
  int awakeRuns = 0;
  void OnLoaded() {
    ++hookRuns;
    hookSawDefaultWeapon = Items().ContainsKey(defaultWeaponItem->DataId());
  }
  void OnAwake() { ++awakeRuns; }
};

TEST_F(GameInstanceTest, LoadedGameDataHookRunsBeforeTheDefaultsAndTheCallbackAfter) {
  // Hooks are registered by class and name, and this must happen before MakeInstance, because the
  // Awake hook already fires inside it.
  DevExtUtils::DeclareBase<HookedGameInstance, GameInstance>();
  DevExtUtils::AddInstance<HookedGameInstance>("LoadedGameData", &HookedGameInstance::OnLoaded);
  DevExtUtils::AddInstance<HookedGameInstance>("Awake", &HookedGameInstance::OnAwake);
  bool callbackSawDefaultWeapon = false;
  HookedGameInstance* gi = MakeInstance<HookedGameInstance>([&](HookedGameInstance& g) {
    // Captures g by reference, which holds because the world keeps the component alive through the
    // step. The weapon is read when the callback runs, not when it is set.
    g.SetOnGameDataLoadedCallback([&g, &callbackSawDefaultWeapon] {
      callbackSawDefaultWeapon = GameInstance::Items().ContainsKey(g.defaultWeaponItem->DataId());
    });
  });
  EXPECT_EQ(gi->awakeRuns, 1);
  // Waking and loading are separate stages: the Awake hook has run once, yet nothing is loaded
  // until the first step.
  EXPECT_FALSE(gi->IsGameDataLoaded());
  world.Step(1.0f / 60);  // first frame: the load
  EXPECT_TRUE(gi->IsGameDataLoaded());
  EXPECT_EQ(gi->hookRuns, 1);
  EXPECT_FALSE(gi->hookSawDefaultWeapon);
  EXPECT_TRUE(callbackSawDefaultWeapon);
  EXPECT_TRUE(GameInstance::WeaponTypes().ContainsKey(gi->DefaultWeaponType()->DataId()));
}

// Only the class is listed; the rest must be reached through PrepareRelatesData: mage to skill,
// skill to staff, staff to element, and mage to robe.
TEST_F(GameInstanceTest, OneListedPlayerClassBringsInTheWholeClosure) {
  auto* element = Make<DamageElement>("Fire");
  auto* skill = Make<TestSkill>("Fireball");
  auto* staff = Make<TestItem>("Staff");
  auto* robe = Make<TestItem>("Robe");
  staff->skills = {skill};  // a cycle: the skill refers back to the staff
  staff->elements = {element};
  skill->items = {staff};
  auto& store = world.Service<Engine::ContentStore>();
  // The content store owns this record, unlike those from Make, and that is how the default
  // database finds it.
  auto* mage = store.Add("Mage", std::make_unique<TestPlayerClass>());
  mage->skills = {skill};
  mage->items = {staff, robe};

  MakeInstance();  // the packaged-resources database: the store lists the class only
  world.Step(1.0f / 60);

  EXPECT_TRUE(GameInstance::Characters().ContainsKey(mage->DataId()));
  EXPECT_TRUE(GameInstance::PlayerCharacters().ContainsKey(mage->DataId()));
  // A player class goes into both the character and the player character registry, and each of
  // them validates and prepares it on its own.
  EXPECT_EQ(mage->counts.validates, 2);  // once per registry
  EXPECT_EQ(mage->counts.prepares, 2);
  EXPECT_TRUE(GameInstance::Skills().ContainsKey(skill->DataId()));
  EXPECT_TRUE(GameInstance::Items().ContainsKey(staff->DataId()));
  EXPECT_TRUE(GameInstance::Items().ContainsKey(robe->DataId()));
  EXPECT_TRUE(GameInstance::DamageElements().ContainsKey(element->DataId()));
  // The mage is prepared twice and the staff points back to the skill, yet the skill is prepared
  // once: an id that is already taken ends the visit, which also stops the cycle.
  EXPECT_EQ(skill->counts.prepares, 1);
  EXPECT_EQ(staff->counts.validates, 1);
  EXPECT_EQ(staff->counts.prepares, 1);
  EXPECT_EQ(GameInstance::Items().Count(), 3u);  // staff, robe, default weapon
}

TEST_F(GameInstanceTest, AnExplicitDatabaseRegistersWhatItsTemplateReaches) {
  auto* skill = Make<TestSkill>("Dash");
  auto* boots = Make<TestItem>("Boots");
  auto* runner = Make<TestPlayerClass>("Runner");
  runner->skills = {skill};
  runner->items = {boots};
  // The template leads to its class, and the class to the skill and the boots, so none of those
  // three is listed in the database.
  TestPlayerEntity* player =
      MakeTemplate<TestPlayerEntity>("PlayerRunner", [runner](TestPlayerEntity& e) { e.playerClass = runner; });
  TestMonsterEntity* wolf = MakeTemplate<TestMonsterEntity>("Wolf");
  ASSERT_NE(player, nullptr);
  auto* db = Make<GameDatabase>("Db");
  // The null is skipped and the repeated template is not prepared again.
  db->playerCharacterEntities = {player, nullptr, player};
  db->monsterCharacterEntities = {wolf};

  MakeInstance<GameInstance>([db](GameInstance& g) { g.gameDatabase = db; });
  world.Step(1.0f / 60);

  // Entities are keyed by AssetId, data records by DataId.
  EXPECT_TRUE(GameInstance::CharacterEntities().ContainsKey(player->AssetId()));
  EXPECT_TRUE(GameInstance::PlayerCharacterEntities().ContainsKey(player->AssetId()));
  EXPECT_TRUE(GameInstance::MonsterCharacterEntities().ContainsKey(wolf->AssetId()));
  // Although it sits in two registries, the entity is prepared once, while a player class record
  // is prepared once per registry.
  EXPECT_EQ(player->prepares, 1);
  EXPECT_TRUE(GameInstance::PlayerCharacters().ContainsKey(runner->DataId()));
  EXPECT_TRUE(GameInstance::Skills().ContainsKey(skill->DataId()));
  EXPECT_TRUE(GameInstance::Items().ContainsKey(boots->DataId()));
}

// An object placed in a scene is no template to spawn from, so it stays out of the registries, but
// a player entity must still bring in the data it refers to.
TEST_F(GameInstanceTest, SceneObjectsArePreparedButNotStored) {
  MakeInstance();
  Engine::GameObject* placed = Engine::GameObject::Create(world, "PlacedPlayer");
  auto* player = placed->AddComponent<TestPlayerEntity>();
  auto* neutral = Engine::GameObject::Create(world, "PlacedNpc")->AddComponent<TestNeutralCharacterEntity>();
  EXPECT_TRUE(player->IsSceneObject());
  GameInstance::AddCharacterEntities(std::vector<BaseCharacterEntity*>{player, neutral});
  EXPECT_EQ(player->prepares, 1);
  // An entity that is neither player nor monster is not even prepared.
  EXPECT_EQ(neutral->prepares, 0);
  EXPECT_EQ(GameInstance::CharacterEntities().Count(), 0u);
  EXPECT_EQ(GameInstance::PlayerCharacterEntities().Count(), 0u);
}

TEST_F(GameInstanceTest, ASecondRecordWithTheSameIdIsNeverValidated) {
  auto* first = Make<TestItem>("Sword");
  // The same name gives the same id, so the first record in list order wins and this one is never
  // touched.
  auto* second = Make<TestItem>("Sword");
  auto* db = Make<GameDatabase>("Db");
  db->items = {first, second, nullptr};
  MakeInstance<GameInstance>([db](GameInstance& g) { g.gameDatabase = db; });
  // Opened after the instance is made, so only messages from the load are counted. The duplicate
  // must be dropped without a warning.
  Engine::LogCapture log;
  world.Step(1.0f / 60);
  EXPECT_EQ(GameInstance::Items().Find(first->DataId()), first);
  EXPECT_EQ(first->counts.validates, 1);
  EXPECT_EQ(second->counts.validates, 0);
  EXPECT_EQ(second->counts.prepares, 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(GameInstanceTest, AThrowingRecordIsLoggedSkippedAndTheLoadFinishes) {
  auto* broken = Make<TestItem>("Cursed");
  broken->throwInValidate = true;
  auto* element = Make<DamageElement>("Ice");
  auto* halfway = Make<TestItem>("Halfway");
  halfway->elements = {element};
  halfway->throwInPrepare = true;
  auto* fine = Make<TestItem>("Fine");
  auto* db = Make<GameDatabase>("Db");
  // Covers a failure in each phase, a sound record after them, and a second listing of a record
  // that has already failed.
  db->items = {broken, halfway, fine, broken};
  bool loaded = false;
  MakeInstance<GameInstance>([&](GameInstance& g) {
    g.gameDatabase = db;
    g.SetOnGameDataLoadedCallback([&loaded] { loaded = true; });
  });
  Engine::LogCapture log;
  world.Step(1.0f / 60);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Cursed'"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Halfway'"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);  // the second listing of Cursed is skipped quietly
  // The failure is remembered, so the second listing does not validate the record again.
  EXPECT_EQ(broken->counts.validates, 1);
  EXPECT_FALSE(GameInstance::Items().ContainsKey(broken->DataId()));
  EXPECT_FALSE(GameInstance::Items().ContainsKey(halfway->DataId()));
  // The element was registered before the item threw, and it stays although the item is taken out.
  EXPECT_TRUE(GameInstance::DamageElements().ContainsKey(element->DataId()));  // itself sound
  EXPECT_TRUE(GameInstance::Items().ContainsKey(fine->DataId()));
  // Counts records, not listings: Cursed appears twice in the list but counts once, and Halfway
  // makes two.
  EXPECT_EQ(GameInstance::FailedRecordCount(), 2u);
}

TEST_F(GameInstanceTest, CashShopIsFilledAtTheEndOfTheLoadFirstIdWinning) {
  auto* gold = Make<CashShopItem>("GoldPack");
  auto* goldAgain = Make<CashShopItem>("GoldPack");
  auto* gems = Make<CashShopItem>("Gems");
  auto* shop = Make<CashShopDatabase>("Shop");
  // Four entries leave two items: the null is skipped and goldAgain loses to gold, which has the
  // same id.
  shop->cashStopItems = {gold, nullptr, goldAgain, gems};
  size_t seenByCallback = 0;
  MakeInstance<GameInstance>([&](GameInstance& g) {
    g.cashShopDatabase = shop;
    g.SetOnGameDataLoadedCallback([&] { seenByCallback = GameInstance::CashShopItems().Count(); });
  });
  world.Step(1.0f / 60);
  // The count was taken inside the callback, which shows that the shop is filled before the
  // callback runs.
  EXPECT_EQ(seenByCallback, 2u);
  EXPECT_EQ(GameInstance::CashShopItems().Find(gold->DataId()), gold);
  EXPECT_TRUE(GameInstance::CashShopItems().ContainsKey(gems->DataId()));
}

TEST_F(GameInstanceTest, MapsPortalsAndNpcs) {
  auto* town = Make<BaseMapInfo>("Town");
  town->scene.SetSceneName("TownScene");
  auto* sceneless = Make<BaseMapInfo>("Nowhere");
  auto* db = Make<GameDatabase>("Db");
  // Only a map with a scene gets an id in the list, and a repeated map adds none, so three entries
  // yield just Town.
  db->mapInfos = {town, sceneless, town};
  TestPortalEntity* portal = MakeTemplate<TestPortalEntity>("Portal");
  auto* warps = Make<WarpPortalDatabase>("Warps");
  WarpPortal a;
  a.entityPrefab = portal;
  WarpPortal b;  // no template: spawned from the instance's default later
  b.position = Engine::Vector3(1, 2, 3);
  // Two separate entries name the same town and their portals are joined into one list. The entry
  // without a map is dropped.
  warps->maps = {WarpPortals{town, {a}}, WarpPortals{nullptr, {a}}, WarpPortals{town, {b}}};
  auto* greeting = Make<BaseNpcDialog>("Hello");
  auto* npcs = Make<NpcDatabase>("Npcs");
  Npc guard;
  guard.startDialog = greeting;
  npcs->maps = {Npcs{town, {guard}}};

  GameInstance* gi = MakeInstance<GameInstance>([&](GameInstance& g) {
    g.gameDatabase = db;
    g.warpPortalDatabase = warps;
    g.npcDatabase = npcs;
  });
  EXPECT_TRUE(gi->GetGameMapIds().empty());
  world.Step(1.0f / 60);
  EXPECT_EQ(gi->GetGameMapIds(), (std::vector<std::string>{"Town"}));
  const auto* list = GameInstance::MapWarpPortals().FindSlot("Town");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);  // both entries of the map, in entry order
  EXPECT_EQ((*list)[0].entityPrefab, portal);
  // The portal without a template is kept in the list; only the template registry has nothing to
  // store for it.
  EXPECT_EQ((*list)[1].position, Engine::Vector3(1, 2, 3));
  EXPECT_TRUE(GameInstance::WarpPortalEntities().ContainsKey(portal->AssetId()));
  EXPECT_EQ(GameInstance::MapNpcs().FindSlot("Town")->size(), 1u);
  EXPECT_TRUE(GameInstance::NpcDialogs().ContainsKey(greeting->DataId()));
}

TEST_F(GameInstanceTest, PoolsHoldEachDescriptorOnce) {
  auto* effectGo = Engine::GameObject::Create(world, "Spark");
  auto* spark = effectGo->AddComponent<TestEffect>();
  auto* other = effectGo->AddComponent<TestEffect>();
  GameInstance* gi = MakeInstance<GameInstance>([&](GameInstance& g) {
    g.levelUpEffect = spark;
    // The spark is used twice, as level-up effect and as hit effect, to show that the pool keeps
    // it once.
    g.defaultDamageHitEffects = {spark, nullptr, other};
  });
  // The default element takes the list as it stands, null included; only the pool filters it,
  // which leaves spark and other.
  EXPECT_EQ(gi->DefaultDamageElement()->damageHitEffects.size(), 3u);
  world.Step(1.0f / 60);
  EXPECT_EQ(GameInstance::PoolingObjectPrefabs().Count(), 2u);

  auto* modelGo = Engine::GameObject::Create(world, "GunModel");
  auto* equipment = modelGo->AddComponent<EquipmentEntity>();
  auto* flash = modelGo->AddComponent<TestEffect>();
  // One launch effect is set and one is null, so only the flash can reach the pool.
  equipment->poolingWeaponLaunchEffects = {{nullptr, flash}, {nullptr, nullptr}};
  EquipmentModel model;
  model.model = modelGo;
  // Adding directly after the load works too. The second model has no object and is skipped, so
  // the pool grows from 2 to 3.
  GameInstance::AddPoolingWeaponLaunchEffects(std::vector<EquipmentModel>{model, EquipmentModel{}});
  EXPECT_TRUE(GameInstance::PoolingObjectPrefabs().Contains(flash));
  EXPECT_EQ(GameInstance::PoolingObjectPrefabs().Count(), 3u);
}

TEST_F(GameInstanceTest, NullSequencesRegisterNothing) {
  // A typed null pointer stands for a missing list, as opposed to an empty one. No instance is
  // made in this test: the registries work with only a current world.
  const std::vector<BaseItem*>* none = nullptr;
  GameInstance::AddItems(none);
  EXPECT_EQ(GameInstance::Items().Count(), 0u);
  // For a single null record the return value reports that nothing was added.
  EXPECT_FALSE(GameInstance::AddGameData(GameInstance::Items(), static_cast<Item*>(nullptr)));
}

}  // namespace
}  // namespace Varkendel
