/*
 * Declares the component through which the game reaches its settings, its default records and its
 * data registries. The settings are public fields, authored on the component or given defaults in
 * Awake, while the registries belong to the current world and are reached through static
 * functions. Loading goes from Awake to Start, on to the database's LoadData and back into
 * LoadedGameData, after which IsGameDataLoaded() is true. The registration templates are declared
 * in the class, and the .inl files at the end are included once the class is complete.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "base/physics/IGameplaySettings.h"
#include "base/utils/GameSettings.h"
#include "base/utils/SceneReferences.h"
#include "definitions/core/BaseGMCommands.h"
#include "definitions/core/BaseGameDatabase.h"
#include "definitions/core/BaseGameSaveSystem.h"
#include "definitions/core/GameInstanceTypes.h"
#include "definitions/core/GameRegistries.h"
#include "definitions/core/NetworkSetting.h"
#include "definitions/core/NewCharacterSetting.h"
#include "definitions/core/NpcDatabase.h"
#include "definitions/core/SocialSystemSetting.h"
#include "definitions/core/WarpPortalDatabase.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/CashShopDatabase.h"
#include "definitions/items/EquipmentModel.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/skills/GuildSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/BaseCharacter.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/Harvestable.h"
#include "definitions/stats/ItemAmount.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/BaseMapInfo.h"
#include "definitions/world/BaseNpcDialog.h"
#include "definitions/world/Faction.h"
#include "definitions/world/NpcDialogGraph.h"
#include "definitions/world/Quest.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "kinds/entity/IEntityGameInstance.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

// The one component per game process that owns the game data: it makes the default records and
// settings when it is created and fills the registries from its database on its first frame.
// Registering a record registers everything it refers to.
class GameInstance : public Engine::Behaviour, public IEntityGameInstance, public IGameplaySettings {
 public:
  // Only registers the hooks. Settings are first read in Awake, so they can still be filled in
  // between construction and Awake.
  GameInstance();

  // What entities read of the instance.
  GameInstance* AsGameInstance() override { return this; }
  // Null until Awake has run, unless a rule was authored on the component.
  BaseGameplayRule* EntityGameplayRule() const override { return gameplayRule; }
  bool IsDimension2D() const override { return dimensionType == DimensionType::Dimension2D; }
  // A template cannot be virtual, so this override is the way to the static AddPoolingObjects for
  // code that knows only the interface.
  void AddEntityPoolingObjects(const std::vector<IPoolDescriptorCollection*>& collections) override {
    AddPoolingObjects(collections);
  }

  // The live instance of the current world, or null.
  static GameInstance* Instance();

  // ---- settings (authored on the component) --------------------------------------------------
  std::function<void()> onGameDataLoaded;
  // Read through IsDimension2D() by entities; any value other than Dimension2D counts as not 2D
  // there.
  DimensionType dimensionType = DimensionType::Dimension3D;
  // The pointers among the settings are plain ones that this class never deletes. If this one and
  // the next three are null, Awake fills them in, the save system only if a default can be made.
  BaseGameSaveSystem* saveSystem = nullptr;
  BaseGameplayRule* gameplayRule = nullptr;
  BaseGMCommands* gmCommands = nullptr;
  NetworkSetting* networkSetting = nullptr;
  // Awake makes no default for the prefabs and scene objects from here to npcQuestIndicator, so
  // they stay null or empty unless authored, and users have to allow for that.
  BaseItemDropEntity* itemDropEntityPrefab = nullptr;
  WarpPortalEntity* warpPortalEntityPrefab = nullptr;
  Engine::GameObject* defaultControllerPrefab = nullptr;
  Engine::GameObject* serverCharacterPrefab = nullptr;
  std::vector<Engine::GameObject*> owningCharacterObjects;
  std::vector<Engine::GameObject*> owningCharacterMiniMapObjects;
  std::vector<Engine::GameObject*> nonOwningCharacterMiniMapObjects;
  std::vector<Engine::GameObject*> monsterCharacterMiniMapObjects;
  std::vector<Engine::GameObject*> npcMiniMapObjects;
  Engine::GameObject* owningCharacterUI = nullptr;
  Engine::GameObject* nonOwningCharacterUI = nullptr;
  Engine::GameObject* monsterCharacterUI = nullptr;
  Engine::GameObject* npcUI = nullptr;
  Engine::GameObject* npcQuestIndicator = nullptr;
  // Awake replaces it with a generated item if it is not a weapon or its class does not implement
  // IWeaponItem.
  BaseItem* defaultWeaponItem = nullptr;
  // If null, Awake makes an element with the id and title from GameDataConst and gives it
  // defaultDamageHitEffects. An authored element keeps the effects it has.
  DamageElement* defaultDamageElement = nullptr;
  // Pooled by LoadedGameData in either case, even when an authored damage element does not use
  // them.
  std::vector<GameEffect*> defaultDamageHitEffects;
  // Best read through ExpTree(), which makes sure that there is at least one entry; the field
  // itself may be empty.
  std::vector<int32_t> expTree;
  // If null, Awake puts a ResourcesFolderGameDatabase here, so Start has something to load from.
  BaseGameDatabase* gameDatabase = nullptr;
  // Optional, as is npcDatabase: LoadedGameData adds no portals or npcs from a null one.
  WarpPortalDatabase* warpPortalDatabase = nullptr;
  NpcDatabase* npcDatabase = nullptr;
  // Made by Awake if null. An authored record can be changed by Awake, which shortens its
  // guildMemberRoles to 255 entries.
  SocialSystemSetting* socialSystemSetting = nullptr;
  CurrentPositionSaveMode currentPositionSaveMode = CurrentPositionSaveMode::UseCurrentPosition;
  float itemAppearDuration = 60;
  float itemLootLockDuration = 5;
  float dealingRequestDuration = 5;
  float pickUpItemDistance = 1;
  float dropDistance = 1;
  float conversationDistance = 1;
  float localChatDistance = 10;
  float combatTextDistance = 20;
  static constexpr uint8_t kDefaultMaxEquipWeaponSet = 2;
  uint8_t maxEquipWeaponSet = kDefaultMaxEquipWeaponSet;
  // Starts with armor, weapon and shield switched on; the other parts of the filter keep their own
  // defaults.
  ItemTypeFilter dismantleFilter = DefaultDismantleFilter();
  bool canRefineItemByPlayer = false;
  bool canDismantleItemByPlayer = false;
  bool canRepairItemByPlayer = false;
  // Slots are limited only with LimitSlots; see IsLimitInventorySlot().
  InventorySystem inventorySystem = InventorySystem::Simple;
  int16_t baseSlotLimit = 0;
  Storage playerStorage;
  Storage guildStorage;
  float minSummonDistance = 2;
  float maxSummonDistance = 3;
  float minFollowSummonerDistance = 5;
  float maxFollowSummonerDistance = 10;
  float petDeadLockDuration = 60;
  float petUnSummonLockDuration = 30;
  float joinInstanceMapDistance = 20;
  // Handed to the pool when loading ends, so a change made after that does not add the new effect
  // to the pool.
  GameEffect* levelUpEffect = nullptr;
  // May stay null, since Awake makes no default; HasNewCharacterSetting() tells whether there is
  // one.
  NewCharacterSetting* newCharacterSetting = nullptr;
  int32_t startGold = 0;
  std::vector<ItemAmount> startItems;
  SceneRef homeScene;
  // Optional: when it is not set, a mobile platform gets homeScene too.
  SceneRef homeMobileScene;
  int32_t minCharacterNameLength = 2;
  int32_t maxCharacterNameLength = 16;
  uint8_t maxCharacterSaves = 5;
  // With Mobile, HomeSceneName picks the mobile scene on any platform, provided that one is set.
  TestInEditorMode testInEditorMode = TestInEditorMode::Standalone;
  // The source from which the shop registry is rebuilt at the end of a load; null leaves the shop
  // empty.
  CashShopDatabase* cashShopDatabase = nullptr;
  Engine::GameObject* layerManager = nullptr;
  Engine::GameObject* buildingManager = nullptr;
  float harvestableDestroyRespawnDelay = 20;
  Engine::AssetReference globalCannotBuildMaterial;
  BuildingEntity* buildingRemover = nullptr;
  Engine::GameObject* centerNodPreview = nullptr;
  float correctionDistance = 1;
  float interactableDistance = 1;
  TagRef playerTag, monsterTag, npcTag, itemDropTag, buildingTag, harvestableTag;
  // A LayerRef gives an index for comparing and a mask for combining. The mask methods use four of
  // these layers; buildingPreviewLayer is in none of them unless it is also listed in
  // ignoreRaycastLayers.
  LayerRef characterLayer, itemDropLayer, buildingLayer, buildingPreviewLayer, harvestableLayer;
  // Used in two ways: the masks read this list on each call, while IsIgnoreRaycastLayer looks in a
  // set of indexes that Awake filled from it. A change after Awake reaches the masks at once, but
  // the set only through SetIgnoreRaycastLayersValues.
  std::vector<LayerRef> ignoreRaycastLayers;
  GameSettings gameSettings;

  // The body of a template has to be visible wherever it is used, which is why the header ends by
  // including .inl files.
  template <class V>
  void Fields(V& v);

  // ---- accessors ------------------------------------------------------------------------------
  DimensionType GetDimensionType() const { return dimensionType; }
  // Can be null even after Awake, when no default save system could be made.
  BaseGameSaveSystem* SaveSystem() const { return saveSystem; }
  BaseGameplayRule* GameplayRule() const { return gameplayRule; }
  BaseGMCommands* GMCommands() const { return gmCommands; }
  // Inside this class the plain name GameDatabase means this method and hides the record class of
  // that name; write the type as BaseGameDatabase here. The Get prefix on the next two methods
  // avoids the same clash with their return types.
  BaseGameDatabase* GameDatabase() const { return gameDatabase; }
  NetworkSetting* GetNetworkSetting() const { return networkSetting; }
  SocialSystemSetting* GetSocialSystemSetting() const { return socialSystemSetting; }
  DamageElement* DefaultDamageElement() const { return defaultDamageElement; }
  const std::vector<GameEffect*>& DefaultDamageHitEffects() const { return defaultDamageHitEffects; }
  bool IsLimitInventorySlot() const { return inventorySystem == InventorySystem::LimitSlots; }
  // On a mobile platform (or imitating one) the mobile home scene when set, else the home scene.
  std::string HomeSceneName() const { return HomeSceneName(false); }
  // The form without an argument passes false, so there only testInEditorMode can lead to the
  // mobile scene. Callers that know the platform should use this one.
  std::string HomeSceneName(bool mobilePlatform) const;
  // A one-element table {0} is stored and kept when there is none (an empty table counts as none).
  std::vector<int32_t>& ExpTree();
  // Takes a pointer so that null can mean no change. The table is copied, so the caller keeps its
  // own.
  void SetExpTree(const std::vector<int32_t>* tree);
  ArmorType* DefaultArmorType() const { return defaultArmorType_; }
  // Changes the pointer only: the type is not registered by this call, and the one generated in
  // Awake still belongs to the registries.
  void SetDefaultArmorType(ArmorType* type) { defaultArmorType_ = type; }
  WeaponType* DefaultWeaponType() const { return defaultWeaponType_; }
  // LoadedGameData registers whichever type is set when it runs. One set later has to be
  // registered separately.
  void SetDefaultWeaponType(WeaponType* type) { defaultWeaponType_ = type; }
  // The cast is made on each call and gives null for a missing item or one whose class does not
  // implement IWeaponItem, which can happen before Awake has checked the item.
  IWeaponItem* DefaultWeaponItem() const { return dynamic_cast<IWeaponItem*>(defaultWeaponItem); }
  bool HasNewCharacterSetting() const { return newCharacterSetting != nullptr; }
  const std::set<int32_t>& IgnoreRaycastLayersValues() const { return ignoreRaycastLayersValues_; }
  void SetIgnoreRaycastLayersValues(std::set<int32_t> values) { ignoreRaycastLayersValues_ = std::move(values); }
  // Stored as a number, 1 for on and 0 for off. GetAimAssist takes any value other than 1 as off.
  void SetAimAssist(bool on) { gameSettings.SetAimAssistSettings(on ? 1 : 0); }
  bool GetAimAssist() const { return gameSettings.AimAssistSettings() == 1; }

  // ---- layer masks ----------------------------------------------------------------------------
  int32_t MixWithIgnoreRaycastLayers(int32_t mask) const;
  // In a mask, bit n stands for layer n. A mask made by leaving layers out has its high bits set
  // and is usually negative as an int32_t, so test its bits and do not compare it by size.
  int32_t GetTargetLayerMask() const override;
  // An index such as 8, not a mask bit such as 256; the two must not be mixed when filtering hits.
  int32_t CharacterLayer() const override { return characterLayer.LayerIndex(); }
  int32_t ItemDropLayer() const override { return itemDropLayer.LayerIndex(); }
  // Expects a layer index. Before Awake the set is empty, so the answer is false for any layer.
  bool IsIgnoreRaycastLayer(int32_t layer) const override { return ignoreRaycastLayersValues_.count(layer) > 0; }
  // Unlike the detection masks below, this one names the wanted layers directly, so
  // ignoreRaycastLayers has no effect on it.
  int32_t GetDamageableLayerMask() const;
  int32_t GetBuildLayerMask() const;
  int32_t GetItemDropGroundDetectionLayerMask() const;
  int32_t GetMonsterSpawnGroundDetectionLayerMask() const;
  int32_t GetHarvestableSpawnGroundDetectionLayerMask() const;
  int32_t GetAreaSkillGroundDetectionLayerMask() const;

  // ---- loading --------------------------------------------------------------------------------
  // Called by the database once its lists are registered.
  void LoadedGameData();
  // Replaces an earlier callback. It is called at the end of LoadedGameData, so one set after the
  // load does not run by itself; check IsGameDataLoaded() first.
  void SetOnGameDataLoadedCallback(std::function<void()> callback) { onGameDataLoaded = std::move(callback); }
  // Every registered map's Id in registration order, without empty ids and repeats.
  std::vector<std::string> GetGameMapIds() const;
  // Stays false when the load throws before LoadedGameData gets to its end, even though some
  // records may be registered by then.
  bool IsGameDataLoaded() const { return gameDataLoaded_; }

  // ---- registries (of the current world) ------------------------------------------------------
  static GameRegistries& Registries() { return GameRegistries::Current(); }
  // Each of these functions looks up the current world's registries when called and returns a
  // reference to the live table. Do not keep the reference across a change of world.
  static Registry<int32_t, Attribute*>& Attributes() { return Registries().attributes; }
  static Registry<int32_t, BaseItem*>& Items() { return Registries().items; }
  static Registry<int32_t, Harvestable*>& Harvestables() { return Registries().harvestables; }
  static Registry<int32_t, ArmorType*>& ArmorTypes() { return Registries().armorTypes; }
  static Registry<int32_t, WeaponType*>& WeaponTypes() { return Registries().weaponTypes; }
  static Registry<int32_t, BaseCharacter*>& Characters() { return Registries().characters; }
  static Registry<int32_t, PlayerCharacter*>& PlayerCharacters() { return Registries().playerCharacters; }
  static Registry<int32_t, MonsterCharacter*>& MonsterCharacters() { return Registries().monsterCharacters; }
  static Registry<int32_t, BaseSkill*>& Skills() { return Registries().skills; }
  static Registry<int32_t, BaseNpcDialog*>& NpcDialogs() { return Registries().npcDialogs; }
  static Registry<int32_t, Quest*>& Quests() { return Registries().quests; }
  static Registry<int32_t, GuildSkill*>& GuildSkills() { return Registries().guildSkills; }
  static Registry<int32_t, DamageElement*>& DamageElements() { return Registries().damageElements; }
  static Registry<int32_t, EquipmentSet*>& EquipmentSets() { return Registries().equipmentSets; }
  static Registry<int32_t, BuildingEntity*>& BuildingEntities() { return Registries().buildingEntities; }
  static Registry<int32_t, BaseCharacterEntity*>& CharacterEntities() { return Registries().characterEntities; }
  static Registry<int32_t, BasePlayerCharacterEntity*>& PlayerCharacterEntities() {
    return Registries().playerCharacterEntities;
  }
  static Registry<int32_t, BaseMonsterCharacterEntity*>& MonsterCharacterEntities() {
    return Registries().monsterCharacterEntities;
  }
  static Registry<int32_t, BaseItemDropEntity*>& ItemDropEntities() { return Registries().itemDropEntities; }
  static Registry<int32_t, HarvestableEntity*>& HarvestableEntities() { return Registries().harvestableEntities; }
  static Registry<int32_t, VehicleEntity*>& VehicleEntities() { return Registries().vehicleEntities; }
  static Registry<int32_t, WarpPortalEntity*>& WarpPortalEntities() { return Registries().warpPortalEntities; }
  static Registry<int32_t, NpcEntity*>& NpcEntities() { return Registries().npcEntities; }
  // This table, the next one and MapInfos have text keys. The first two hold a whole list by value
  // under each key, where the others hold a pointer to one record.
  static Registry<std::string, std::vector<WarpPortal>>& MapWarpPortals() { return Registries().mapWarpPortals; }
  static Registry<std::string, std::vector<Npc>>& MapNpcs() { return Registries().mapNpcs; }
  static Registry<std::string, BaseMapInfo*>& MapInfos() { return Registries().mapInfos; }
  static Registry<int32_t, Faction*>& Factions() { return Registries().factions; }
  static PoolDescriptorSet& PoolingObjectPrefabs() { return Registries().poolingObjectPrefabs; }
  // Cleared and refilled from cashShopDatabase at the end of a load, keyed by DataId, so items
  // added before that are lost.
  static Registry<int32_t, CashShopItem*>& CashShopItems() { return Registries().cashShopItems; }

  // ---- registration ---------------------------------------------------------------------------
  // Each adder takes a sequence (or a pointer to one; null registers nothing) of records or of
  // the element records that name one (ItemAmount and the like: their `item`, `skill` or
  // `damageElement`). A record whose Validate or PrepareRelatesData throws is logged, skipped
  // and left out of the registry; the rest of the load goes on.
  template <class R, class T>
  static bool AddGameData(Registry<int32_t, R*>& registry, T* record);
  template <class R, class Seq>
  static void AddManyGameData(Registry<int32_t, R*>& registry, const Seq& records);
  // R is the kind the registry stores and T the type the caller has, so an entity of a derived
  // type can go into a registry of its base.
  template <class R, class T>
  static bool AddGameEntity(Registry<int32_t, R*>& registry, T* entity);
  // The same, registering `value` (the entity seen as the registry's kind).
  template <class R, class T>
  static bool AddGameEntityAs(Registry<int32_t, R*>& registry, T* entity, R* value);
  template <class R, class Seq>
  static void AddManyGameEntity(Registry<int32_t, R*>& registry, const Seq& entities);

// Each use declares two templates of one name: a reference form, whose body is defined outside the
// class, and a pointer form that does nothing on null and otherwise forwards to the first.
#define VARKENDEL_SEQUENCE_ADDER(Name) \
  template <class Seq>                 \
  static void Name(const Seq& seq);    \
  template <class Seq>                 \
  static void Name(const Seq* seq) {   \
    if (seq) Name(*seq);               \
  }
  // A name added to this list also needs a body for its reference form, or calls to it will not
  // link.
  VARKENDEL_SEQUENCE_ADDER(AddAttributes)
  VARKENDEL_SEQUENCE_ADDER(AddItems)
  VARKENDEL_SEQUENCE_ADDER(AddHarvestables)
  VARKENDEL_SEQUENCE_ADDER(AddSkills)
  VARKENDEL_SEQUENCE_ADDER(AddNpcDialogs)
  VARKENDEL_SEQUENCE_ADDER(AddQuests)
  VARKENDEL_SEQUENCE_ADDER(AddGuildSkills)
  VARKENDEL_SEQUENCE_ADDER(AddCharacters)
  VARKENDEL_SEQUENCE_ADDER(AddArmorTypes)
  VARKENDEL_SEQUENCE_ADDER(AddWeaponTypes)
  VARKENDEL_SEQUENCE_ADDER(AddDamageElements)
  VARKENDEL_SEQUENCE_ADDER(AddEquipmentSets)
  VARKENDEL_SEQUENCE_ADDER(AddFactions)
  VARKENDEL_SEQUENCE_ADDER(AddMapInfos)
  VARKENDEL_SEQUENCE_ADDER(AddCharacterEntities)
  VARKENDEL_SEQUENCE_ADDER(AddItemDropEntities)
  VARKENDEL_SEQUENCE_ADDER(AddHarvestableEntities)
  VARKENDEL_SEQUENCE_ADDER(AddVehicleEntities)
  VARKENDEL_SEQUENCE_ADDER(AddBuildingEntities)
  VARKENDEL_SEQUENCE_ADDER(AddWarpPortalEntities)
  VARKENDEL_SEQUENCE_ADDER(AddNpcEntities)
  VARKENDEL_SEQUENCE_ADDER(AddMapWarpPortals)
  VARKENDEL_SEQUENCE_ADDER(AddMapNpcs)
  VARKENDEL_SEQUENCE_ADDER(AddPoolingObjects)
  VARKENDEL_SEQUENCE_ADDER(AddPoolingWeaponLaunchEffects)
#undef VARKENDEL_SEQUENCE_ADDER

  // Records skipped because their Validate or PrepareRelatesData threw, this world.
  static size_t FailedRecordCount();

 protected:
  // Creates the defaults but loads no records. Code that runs in another object's Awake can
  // therefore not count on the registries being filled.
  void Awake() override;
  // Logs a standard exception from the load and does not pass it on, so IsGameDataLoaded() is the
  // way to learn whether the load got through.
  void Start() override;
  // Gives up the GameInstance slot only if this object holds it, so that another live instance is
  // not unregistered.
  void OnDestroy() override;

  // The empty methods answering the instance's own hooks; add-ons register further ones.
  void DevExtAwake() {}
  // Both methods are empty, but RegisterOwnHooks takes their addresses and registers them by name,
  // so they cannot be removed or renamed without changing it as well.
  void DevExtLoadedGameData() {}

 private:
  // Static because the initializer of dismantleFilter calls it while the object is still being
  // built.
  static ItemTypeFilter DefaultDismantleFilter();
  static void RegisterOwnHooks();
  // Logs and remembers a record whose registration failed; true when it had failed before.
  static bool IsFailed(const void* record);
  // Remembers the record's address in the current world; recording the same one again logs again
  // but does not raise the count.
  static void RecordFailed(const void* record, const std::string& what, const std::string& id, const std::string& step,
                           const std::string& error);
  template <class T>
  static std::string DescribeId(T* record);
  // Runs before the loaded flag is raised, so the shop is ready for the loaded callback.
  void FillCashShopItems();

  // Both default types are null until Awake generates them. The registries own them, so they are
  // not deleted together with the instance.
  ArmorType* defaultArmorType_ = nullptr;
  WeaponType* defaultWeaponType_ = nullptr;
  std::set<int32_t> ignoreRaycastLayersValues_;
  bool gameDataLoaded_ = false;
};

}  // namespace Varkendel

#include "definitions/core/GameInstanceAdders.inl"
#include "definitions/core/GameInstanceFields.inl"
