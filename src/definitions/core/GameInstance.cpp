/*
 * Sets up the game data of a world and answers questions about it. Awake puts the instance into
 * the world's single slots, creates defaults for settings left unset and prepares the registries;
 * Start then lets the database load, which ends in LoadedGameData, where the default records,
 * pools, portals, npcs and shop items are added and the loaded flag is raised. The remaining
 * methods compute results from the settings, such as layer masks and the home scene. Records that
 * fail to register are remembered in a service of the world, so the load can go on without them.
 */
#include "definitions/core/GameInstance.h"

#include <mutex>
#include <unordered_set>

#include "base/utils/DevExtUtils.h"
#include "definitions/core/DefaultGMCommands.h"
#include "definitions/core/GameDataConst.h"
#include "definitions/core/ResourcesFolderGameDatabase.h"
#include "definitions/items/Item.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/skills/DefaultGameplayRule.h"
#include "engine/core/FirstInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Varkendel {

namespace {

// Built at first use, so logging does not depend on the order in which the program's static
// objects are initialised.
const Engine::Logger& DataLog() {
  static const Engine::Logger log{"GameInstance"};
  return log;
}

// Records whose registration failed in a world, so later references skip them quietly.
class FailedRecords : public Engine::WorldService {
 public:
  explicit FailedRecords(Engine::World&) {}
  // Holds bare addresses that are only compared, never followed, so records of unrelated types can
  // share the set.
  std::unordered_set<const void*> records;
};

}  // namespace

GameInstance::GameInstance() { RegisterOwnHooks(); }

// The constructor calls this for each instance, so the hooks exist before Awake invokes them. The
// once flag keeps a second instance from adding the same two hooks again.
void GameInstance::RegisterOwnHooks() {
  static std::once_flag once;
  std::call_once(once, [] {
    DevExtUtils::AddInstance<GameInstance>("Awake", &GameInstance::DevExtAwake, DevExtAccess::Protected);
    DevExtUtils::AddInstance<GameInstance>("LoadedGameData", &GameInstance::DevExtLoadedGameData,
                                           DevExtAccess::Protected);
  });
}

// Null without a current world, and also before an Awake has registered the instance, so callers
// have to check the result.
GameInstance* GameInstance::Instance() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? world->Single<GameInstance>() : nullptr;
}

ItemTypeFilter GameInstance::DefaultDismantleFilter() {
  ItemTypeFilter filter;
  filter.includeArmor = true;
  filter.includeWeapon = true;
  filter.includeShield = true;
  return filter;
}

void GameInstance::Awake() {
  Engine::World& world = GetWorld();
  // Comes before anything is registered or created, so an instance that is turned away leaves the
  // slots alone and makes no defaults.
  if (!Engine::KeepFirstInstance(*this)) return;
  // The same object fills three slots, one for each type it is looked up by. A slot still held by
  // another instance is emptied before this one takes it.
  if (GameInstance* stale = world.Single<GameInstance>(); stale && stale != this) world.UnregisterSingle(stale);
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  world.RegisterSingle(this);
  if (auto* stale = world.Single<IEntityGameInstance>(); stale && stale != this) world.UnregisterSingle(stale);
  world.RegisterSingle<IEntityGameInstance>(this);
  if (auto* stale = world.Single<IGameplaySettings>(); stale && stale != this) world.UnregisterSingle(stale);
  world.RegisterSingle<IGameplaySettings>(this);

  // Own takes over a created object and returns a plain pointer, so the members set below are
  // never deleted by this class.
  GameRegistries& registries = world.Service<GameRegistries>();
  defaultArmorType_ = registries.Own(ArmorType::GenerateDefaultArmorType());
  defaultWeaponType_ = registries.Own(WeaponType::GenerateDefaultWeaponType());
  // The authored item stays only if it passes both tests, because DefaultWeaponItem() casts to
  // IWeaponItem and would return null for an item of another class. The weapon type has to exist
  // by now, since the generated item is made from it.
  if (!ItemExtension::IsWeapon(defaultWeaponItem) || !dynamic_cast<IWeaponItem*>(defaultWeaponItem))
    defaultWeaponItem = registries.Own(Item::GenerateDefaultItem(defaultWeaponType_));
  if (!defaultDamageElement) {
    auto element = std::make_unique<DamageElement>();
    element->SetName(GameDataConst::DEFAULT_DAMAGE_ID);
    element->entityName = GameDataConst::DEFAULT_DAMAGE_TITLE;
    element->damageHitEffects = defaultDamageHitEffects;
    defaultDamageElement = registries.Own(std::move(element));
  }
  // MakeDefault may return nothing, so unlike the settings that follow, the save system can still
  // be null after Awake.
  if (!saveSystem)
    if (std::unique_ptr<BaseGameSaveSystem> made = BaseGameSaveSystem::MakeDefault())
      saveSystem = registries.Own(std::move(made));
  if (!gameplayRule) gameplayRule = registries.Own(std::make_unique<DefaultGameplayRule>());
  if (!gmCommands) gmCommands = registries.Own(std::make_unique<DefaultGMCommands>());
  if (!gameDatabase) gameDatabase = registries.Own(std::make_unique<ResourcesFolderGameDatabase>());
  if (!networkSetting) networkSetting = registries.Own(std::make_unique<NetworkSetting>());
  if (!socialSystemSetting) socialSystemSetting = registries.Own(std::make_unique<SocialSystemSetting>());
  // Role indexes are one byte, so a guild's role table holds at most 255 roles.
  constexpr size_t kMaxGuildMemberRoles = 255;
  // With 300 roles, those at index 0 to 254 stay and the last 45 are dropped. The cut is made in
  // the settings record itself, so others who read that record see it too.
  if (socialSystemSetting->guildMemberRoles.size() > kMaxGuildMemberRoles) {
    DataLog().Error("the social settings hold " + std::to_string(socialSystemSetting->guildMemberRoles.size()) +
                    " guild roles; a guild has at most " + std::to_string(kMaxGuildMemberRoles) +
                    ", the rest are dropped");
    socialSystemSetting->guildMemberRoles.resize(kMaxGuildMemberRoles);
  }

  // Holds layer indexes, not mask bits, for the lookup in IsIgnoreRaycastLayer. A layer listed
  // twice ends up in the set once.
  ignoreRaycastLayersValues_.clear();
  for (const LayerRef& layer : ignoreRaycastLayers) ignoreRaycastLayersValues_.insert(layer.LayerIndex());

  // Runs before the hooks, so that what a hook registers is not cleared away again.
  registries.ClearForNewInstance();
  DevExtUtils::InvokeInstanceDevExtMethods(this, "Awake");
}

void GameInstance::OnDestroy() {
  Engine::World& world = GetWorld();
  if (world.Single<GameInstance>() == this) world.UnregisterSingle(this);
  world.UnregisterSingle<IEntityGameInstance>(this);
  world.UnregisterSingle<IGameplaySettings>(this);
}

void GameInstance::Start() {
  // Awake makes the default database only after its first-instance check, so an instance turned
  // away there can arrive here without one.
  if (!gameDatabase) return;
  try {
    // With GameDatabase the try also covers LoadedGameData and the onGameDataLoaded callback, so a
    // standard exception thrown by the callback is logged as a failed load too.
    gameDatabase->LoadData(*this);
  } catch (const std::exception& e) {
    // The registries hold what was registered before the failure; the load is not complete.
    DataLog().Error(std::string("Game data load failed: ") + e.what());
  }
}

void GameInstance::LoadedGameData() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "LoadedGameData");
  // The default item and type come from the settings or from Awake and need not be in the
  // database's lists, so they are registered here.
  AddItems(std::vector<BaseItem*>{defaultWeaponItem});
  AddWeaponTypes(std::vector<WeaponType*>{defaultWeaponType_});
  AddPoolingObjects(std::vector<GameEffect*>{levelUpEffect});
  AddPoolingObjects(defaultDamageHitEffects);
  if (warpPortalDatabase) AddMapWarpPortals(warpPortalDatabase->maps);
  if (npcDatabase) AddMapNpcs(npcDatabase->maps);
  FillCashShopItems();
  // Raised before the callback runs, so code in the callback already sees IsGameDataLoaded() as
  // true and the shop filled.
  gameDataLoaded_ = true;
  if (onGameDataLoaded) onGameDataLoaded();
  // Nothing to collect: what the load used temporarily was freed as it went out of scope.
}

void GameInstance::FillCashShopItems() {
  auto& shop = CashShopItems();
  // Cleared before the null check, so without a shop database the registry ends up empty instead
  // of keeping older items.
  shop.Clear();
  if (!cashShopDatabase) return;
  for (CashShopItem* item : cashShopDatabase->cashStopItems)
    if (item) shop.TryAdd(item->DataId(), item);
}

// Repeats are judged by the map's own Id, not by the registry key. Maps with the ids "a", "", "b"
// and "a" give "a", "b": the set only tests for repeats, while the vector keeps the order.
std::vector<std::string> GameInstance::GetGameMapIds() const {
  std::vector<std::string> ids;
  std::unordered_set<std::string> seen;
  for (const auto& [key, map] : MapInfos()) {
    if (!map) continue;
    std::string id = map->Id();
    if (id.empty() || !seen.insert(id).second) continue;
    ids.push_back(std::move(id));
  }
  return ids;
}

// The home scene is the fallback and is not tested with IsSet, so an unset one gives whatever name
// its reference holds.
std::string GameInstance::HomeSceneName(bool mobilePlatform) const {
  const bool mobile = mobilePlatform || testInEditorMode == TestInEditorMode::Mobile;
  if (mobile && homeMobileScene.IsSet()) return homeMobileScene.SceneName();
  return homeScene.SceneName();
}

// The reference is to the stored table itself: changes made through it last, and a later
// SetExpTree replaces the contents behind it.
std::vector<int32_t>& GameInstance::ExpTree() {
  if (expTree.empty()) expTree = {0};
  return expTree;
}

// Null leaves the table as it is. An empty table is accepted, and the next ExpTree() call turns it
// into {0}.
void GameInstance::SetExpTree(const std::vector<int32_t>* tree) {
  if (tree) expTree = *tree;
}

// Adds the layers to be ignored to `mask`. The result is a set of layers to leave out, which is
// why most callers take its complement. The bits are joined as unsigned so that layer 31 needs no
// signed arithmetic.
int32_t GameInstance::MixWithIgnoreRaycastLayers(int32_t mask) const {
  uint32_t bits = static_cast<uint32_t>(mask);
  for (const LayerRef& layer : ignoreRaycastLayers) bits |= static_cast<uint32_t>(layer.Mask());
  // The value 4 is bit 2, so layer 2 is ignored whatever the settings say.
  bits |= 4u;
  return static_cast<int32_t>(bits);
}

namespace {
int32_t Complement(int32_t mask) { return static_cast<int32_t>(~static_cast<uint32_t>(mask)); }
constexpr int32_t kAlwaysExcluded = 0x12;  // layers 1 and 4
}  // namespace

// Without extra ignored layers, 0x12 | 4 gives 0x16, and the complement 0xFFFFFFE9 keeps
// everything but layers 1, 2 and 4.
int32_t GameInstance::GetTargetLayerMask() const { return Complement(MixWithIgnoreRaycastLayers(kAlwaysExcluded)); }

// Lists the layers to hit instead of those to leave out, so there is no complement and the ignored
// layers play no part.
int32_t GameInstance::GetDamageableLayerMask() const {
  return characterLayer.Mask() | buildingLayer.Mask() | harvestableLayer.Mask();
}

// The building layer is not among those left out, so a new building can be aimed at an existing
// one.
int32_t GameInstance::GetBuildLayerMask() const {
  return Complement(MixWithIgnoreRaycastLayers(characterLayer.Mask() | itemDropLayer.Mask() | harvestableLayer.Mask() |
                                               kAlwaysExcluded));
}

// Buildings and harvestables stay in the mask and can serve as ground for a dropped item.
int32_t GameInstance::GetItemDropGroundDetectionLayerMask() const {
  return Complement(MixWithIgnoreRaycastLayers(characterLayer.Mask() | itemDropLayer.Mask() | kAlwaysExcluded));
}

int32_t GameInstance::GetMonsterSpawnGroundDetectionLayerMask() const {
  return Complement(MixWithIgnoreRaycastLayers(buildingLayer.Mask() | harvestableLayer.Mask() | kAlwaysExcluded));
}

// Leaves out all four object layers, so none of them is taken for ground.
int32_t GameInstance::GetHarvestableSpawnGroundDetectionLayerMask() const {
  return Complement(MixWithIgnoreRaycastLayers(characterLayer.Mask() | itemDropLayer.Mask() | buildingLayer.Mask() |
                                               harvestableLayer.Mask() | kAlwaysExcluded));
}

// Leaves out the same layers as GetBuildLayerMask, but is written separately, so a change to one
// does not reach the other.
int32_t GameInstance::GetAreaSkillGroundDetectionLayerMask() const {
  return Complement(MixWithIgnoreRaycastLayers(characterLayer.Mask() | itemDropLayer.Mask() | harvestableLayer.Mask() |
                                               kAlwaysExcluded));
}

// Asks the current world only, so a record that failed in one world is tried afresh in another.
bool GameInstance::IsFailed(const void* record) {
  return Engine::World::Current().Service<FailedRecords>().records.count(record) != 0;
}

// The address is what later checks look for; the four texts only go into the log line.
void GameInstance::RecordFailed(const void* record, const std::string& what, const std::string& id,
                                const std::string& step, const std::string& error) {
  Engine::World::Current().Service<FailedRecords>().records.insert(record);
  DataLog().Error("Skipped " + what + " '" + id + "': its " + step + " failed: " + error);
}

// Counts distinct records, since the set takes an address only once.
size_t GameInstance::FailedRecordCount() { return Engine::World::Current().Service<FailedRecords>().records.size(); }

}  // namespace Varkendel
