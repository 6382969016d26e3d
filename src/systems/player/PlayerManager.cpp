/*
 * Holds the player's current car and avatar and answers look-ups about cars, parts, opponents and
 * the live character. Awake settles which instance survives and publishes it under its interfaces;
 * Start then sorts the car database into club-and-class lists and prepares the network templates.
 * SetCurrentVehicleAndAvatar turns the saved choices into records, and the opponent choice depends
 * on both that car and those lists. Health, magic and wallet queries look for the spawned
 * character through the player controller on each call.
 */
#include "systems/player/PlayerManager.h"

#include <algorithm>

#include "base/loaders/ResourcesHolder.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/FirstInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/scene/Resources.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/types/VehicleEntity.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "systems/player/IPlayerController.h"

namespace GameAssets::Scripts::Managers {

namespace {

const Engine::Logger& Log() {
  static const Engine::Logger log{"PlayerManager"};
  return log;
}

// Two neighbouring slots per club, so the class must be 0 or 1 to stay within its own club: club 3
// with class 1 gives 3 * 2 + 1 = 7. Callers check the result against the size of the array.
constexpr size_t ListIndex(Data::RacingClubType club, Data::VehicleSubClassType subClass) {
  return static_cast<size_t>(club) * 2 + static_cast<size_t>(subClass);
}

}  // namespace

// ---- creation ---------------------------------------------------------------------------------

void PlayerManager::Awake() {
  Engine::World& world = GetWorld();
  // A later instance leaves before it registers or creates anything. The single slot set next is
  // what IsFirstInstance compares against in Start and OnDestroy.
  if (!Engine::KeepFirstInstance(*this)) return;
  world.RegisterSingle(this);
  RegisterSeams();
  // Only an object without a parent is marked persistent here; a parented one depends on its
  // parent to survive a scene load.
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  {
    Engine::World::Scope scope(world);  // the stored settings are the current world's
    _showFuelHelp = Progress::GameData::GetFuelHelp();
    _showDamageHelp = Progress::GameData::GetDamageHelp();
  }
  vehicleHandler = GetGameObject().AddComponent<Loaders::ResourcesHolder>();
  characterHandler = GetGameObject().AddComponent<Loaders::ResourcesHolder>();
}

void PlayerManager::Start() {
  // A duplicate can still get this far, and must not add the templates to the game instance a
  // second time.
  if (!IsFirstInstance()) return;
  BuildClubClassLists();
  RegisterNetworkTemplates();
}

namespace {
// A template's network identity is named after the template, as every peer loads it.
void NameIdentity(Engine::GameObject& prototype, const std::string& name) {
  auto* identity = prototype.GetComponent<Engine::NetworkIdentity>();
  // An identity that already has an asset id keeps it; only 0 counts as unnamed.
  if (identity && identity->AssetId() == 0) identity->SetAssetId(name);
}
}  // namespace

void PlayerManager::RegisterNetworkTemplates() {
  Engine::World& world = GetWorld();
  // Empty entries, prefabs that fail to load and prefabs without a vehicle entity are skipped, so
  // one bad record doesn't stop the rest. The identity is named before the entity joins the
  // registry.
  for (const Data::VehicleData* car : vehiclesDataBase) {
    Engine::GameObject* prototype = car ? Engine::Resources::Load(world, car->entityPrefabName) : nullptr;
    auto* entity = prototype ? prototype->GetComponent<Varkendel::VehicleEntity>() : nullptr;
    if (!entity) continue;
    NameIdentity(*prototype, car->entityPrefabName);
    Varkendel::GameInstance::AddVehicleEntities(std::vector<Varkendel::VehicleEntity*>{entity});
  }
  for (const Data::AvatarData* avatar : avatarsDataBase) {
    Engine::GameObject* prototype = avatar ? Engine::Resources::Load(world, avatar->entityPrefabName) : nullptr;
    auto* entity = prototype ? prototype->GetComponent<Varkendel::CharacterEntity>() : nullptr;
    if (!entity) continue;
    NameIdentity(*prototype, avatar->entityPrefabName);
    Varkendel::GameInstance::AddCharacterEntities(std::vector<Varkendel::BaseCharacterEntity*>{entity});
  }
}

void PlayerManager::OnDestroy() {
  // A duplicate never registered the interfaces, so it has nothing to take back. The test reads
  // the single slot and therefore has to come before that slot is released.
  if (!IsFirstInstance()) return;
  UnregisterSeams();
  GetWorld().UnregisterSingle(this);
}

// Publishes the manager once per interface, since other systems look up the interface and not this
// class. The last four go to helper members, because the manager doesn't inherit those interfaces
// itself. An interface added here needs its counterpart in UnregisterSeams.
void PlayerManager::RegisterSeams() {
  Engine::World& world = GetWorld();
  world.RegisterSingle<IPlayerManager>(this);
  world.RegisterSingle<ICarPlayerManager>(this);
  world.RegisterSingle<IRacePlayerManager>(this);
  world.RegisterSingle<IPlayerCharacterState>(this);
  world.RegisterSingle<IWorldStreamingPlayer>(this);
  world.RegisterSingle<Property::IVisitingPlayer>(this);
  world.RegisterSingle<Interface::IMenuPlayerManager>(this);
  world.RegisterSingle<Economy::IWalletPlayer>(this);
  world.RegisterSingle<Varkendel::IPlayerSpawnPoints>(this);
  world.RegisterSingle<Varkendel::ICharacterMovementMasks>(this);
  world.RegisterSingle<Progress::IProfilePlayer>(&profileSeam_);
  world.RegisterSingle<Interface::IGaragePlayerManager>(&garageSeam_);
  world.RegisterSingle<Varkendel::IVehicleExitRules>(&exitRules_);
  world.RegisterSingle<Interface::IServicePlayer>(&serviceSeam_);
}

// The helpers are members and die with the manager, so their entries have to go as well, or the
// world would keep pointers to destroyed objects.
void PlayerManager::UnregisterSeams() {
  Engine::World& world = GetWorld();
  world.UnregisterSingle<IPlayerManager>(this);
  world.UnregisterSingle<ICarPlayerManager>(this);
  world.UnregisterSingle<IRacePlayerManager>(this);
  world.UnregisterSingle<IPlayerCharacterState>(this);
  world.UnregisterSingle<IWorldStreamingPlayer>(this);
  world.UnregisterSingle<Property::IVisitingPlayer>(this);
  world.UnregisterSingle<Interface::IMenuPlayerManager>(this);
  world.UnregisterSingle<Economy::IWalletPlayer>(this);
  world.UnregisterSingle<Varkendel::IPlayerSpawnPoints>(this);
  world.UnregisterSingle<Varkendel::ICharacterMovementMasks>(this);
  world.UnregisterSingle<Progress::IProfilePlayer>(&profileSeam_);
  world.UnregisterSingle<Interface::IGaragePlayerManager>(&garageSeam_);
  world.UnregisterSingle<Varkendel::IVehicleExitRules>(&exitRules_);
  world.UnregisterSingle<Interface::IServicePlayer>(&serviceSeam_);
}

// ---- lists and look-ups -------------------------------------------------------------------------

void PlayerManager::BuildClubClassLists() {
  // Emptied first, so a repeated call doesn't enter cars twice. Null records and cars whose index
  // falls outside the array are left out, which means the lists hold no null entries.
  for (auto& list : clubClassData) list.clear();
  for (Data::VehicleData* car : vehiclesDataBase) {
    if (!car) continue;
    const size_t index = ListIndex(car->racingClubType, car->subClass);
    if (index < clubClassData.size()) clubClassData[index].push_back(car);
  }
  listsBuilt_ = true;
}

const std::vector<Data::VehicleData*>& PlayerManager::ClubClassList(Data::RacingClubType club,
                                                                    Data::VehicleSubClassType subClass) const {
  // The result is a reference, so a combination out of range needs an empty list that outlives the
  // call.
  static const std::vector<Data::VehicleData*> none;
  const size_t index = ListIndex(club, subClass);
  return index < clubClassData.size() ? clubClassData[index] : none;
}

Data::VehicleData* PlayerManager::VehicleDataByIndex(int32_t entityIndex) const {
  // The index is a field of the record, not its position in the database; with duplicates the
  // first match wins.
  for (Data::VehicleData* car : vehiclesDataBase)
    if (car && car->entityIndex == entityIndex) return car;
  return nullptr;
}

Data::AvatarData* PlayerManager::AvatarDataByIndex(int32_t entityIndex) const {
  for (Data::AvatarData* avatar : avatarsDataBase)
    if (avatar && avatar->entityIndex == entityIndex) return avatar;
  return nullptr;
}

// Searches twice: first for the active part, then for the default. With active 7 absent and
// default 1 present, the first loop fails, a line is logged and part 1 is returned. The result is
// null only when neither index is in the list, so callers have to allow for that.
template <class Part>
Part* PlayerManager::FindPart(const std::vector<Part*>& parts, int32_t active, int32_t defaultIndex,
                              const char* kind) const {
  for (Part* part : parts)
    if (part && part->entityIndex == active) return part;
  Log().Info(std::string("Couldn't find ") + kind + " data");
  for (Part* part : parts)
    if (part && part->entityIndex == defaultIndex) return part;
  Log().Info(std::string("Couldn't find ") + kind + " data and default data, result NULL");
  return nullptr;
}

Data::EngineCustomizationData* PlayerManager::GetEngineData(int32_t vehicleIndex, int32_t defaultIndex) {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  // The vehicle index selects the saved choice, not the part. Without a data holder the active
  // index is 0, which is searched for like any other before the default.
  return FindPart(engineData, holder ? holder->GetEngineActive(vehicleIndex) : 0, defaultIndex, "ENGINE");
}
Data::TurboCustomizationData* PlayerManager::GetTurboData(int32_t vehicleIndex, int32_t defaultIndex) {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  return FindPart(turboData, holder ? holder->GetTurboActive(vehicleIndex) : 0, defaultIndex, "TURBO");
}
Data::PaintCustomizationData* PlayerManager::GetPaintData(int32_t vehicleIndex, int32_t defaultIndex) {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  return FindPart(paintData, holder ? holder->GetPaintActive(vehicleIndex) : 0, defaultIndex, "PAINT");
}
Data::PaintCustomizationData* PlayerManager::GetVinylData(int32_t vehicleIndex, int32_t defaultIndex) {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  return FindPart(vinylData, holder ? holder->GetVinylActive(vehicleIndex) : 0, defaultIndex, "VINYL");
}
Data::WheelCustomizationData* PlayerManager::GetWheelsData(int32_t vehicleIndex, int32_t defaultIndex) {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  return FindPart(wheelsData, holder ? holder->GetWheelsActive(vehicleIndex) : 0, defaultIndex, "WHEELS");
}

void PlayerManager::SetCurrentVehicleAndAvatar() {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  // A missing holder or an index unknown to the database clears the record instead of keeping the
  // previous one.
  currentVehicleData = holder ? VehicleDataByIndex(holder->GetVehicleActive()) : nullptr;
  currentAvatarData = holder ? AvatarDataByIndex(holder->GetAvatarActive()) : nullptr;
  // Comes last so that the map update runs with both new records in place.
  if (LocationsManager* locations = LocationsManager::Instance()) locations->UpdateMapData();
}

int32_t PlayerManager::CurrentVehicleIndex() const { return currentVehicleData ? currentVehicleData->entityIndex : 0; }

// ---- opponents ------------------------------------------------------------------------------------

std::string PlayerManager::GetOpponentVehicle(int32_t racer) const {
  const std::vector<Data::VehicleData*>* list = nullptr;
  if (currentVehicleData) list = &ClubClassList(currentVehicleData->racingClubType, currentVehicleData->subClass);
  // Also reached with no current car at all, in which case the name returned is empty.
  if (!list || list->empty()) {
    // Nothing to race against in the car's club and class: the player's own car stands in.
    Log().Warning("No opponent car in the current car's club and class; the player's car is used");
    return currentVehicleData ? currentVehicleData->entityPrefabName : std::string();
  }
  const auto count = static_cast<int32_t>(list->size());
  // Racer numbers start at 1. In a list of 3, racer 2 gets entry 1, while racer 4 or 0 gets a
  // random entry. The list isn't filtered, so the player's own model can come up as an opponent.
  const Data::VehicleData* car = count < racer || racer < 1
                                     ? (*list)[static_cast<size_t>(Engine::Random::Range(0, count))]
                                     : (*list)[static_cast<size_t>(racer - 1)];
  return car ? car->entityPrefabName : std::string();
}

std::string PlayerManager::GetRandomAiDriver() const {
  if (aiDriverModels.empty()) {
    Log().Warning("No AI driver models are set; the AI car drives without a driver model");
    return {};
  }
  return aiDriverModels[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(aiDriverModels.size())))];
}

// The fallback is a member, so the returned reference stays valid as long as the manager does.
const Data::AiData& PlayerManager::AiTuning() const { return aiData ? *aiData : defaultAiData_; }

// ---- the player's character -------------------------------------------------------------------

Varkendel::CharacterEntity* PlayerManager::PlayerCharacter() const {
  // Asked afresh on each call and not cached, so a character that spawns or goes away is noticed
  // at once.
  const IPlayerController* controller = IPlayerController::Instance(GetWorld());
  return controller ? controller->PlayerCharacterEntity() : nullptr;
}

int32_t PlayerManager::CurrentHp() const {
  // The spawned character takes precedence over the loaded record, and 0 is the answer when
  // neither exists.
  if (const Varkendel::CharacterEntity* character = PlayerCharacter()) return character->CurrentHp();
  return playerCharacterData ? playerCharacterData->CurrentHp() : 0;
}

int32_t PlayerManager::CurrentMp() const {
  if (const Varkendel::CharacterEntity* character = PlayerCharacter()) return character->CurrentMp();
  return playerCharacterData ? playerCharacterData->CurrentMp() : 0;
}

bool PlayerManager::RidesVehicle() const {
  const Varkendel::CharacterEntity* character = PlayerCharacter();
  return character && character->PassengingVehicleEntity() != nullptr;
}

Economy::IWalletLiveCharacter* PlayerManager::PlayerCharacterEntity() {
  // One adapter member is pointed at the current character again on each call. Callers get its
  // address and don't own it; a pointer kept from an earlier call follows whatever character the
  // latest call found.
  liveWallet_.character = PlayerCharacter();
  return liveWallet_.character ? &liveWallet_ : nullptr;
}

Economy::IWalletCharacter* PlayerManager::PlayerCharacterData() {
  // Updated even when there is no record, so the adapter doesn't hold on to the previous one.
  recordWallet_.record = playerCharacterData;
  return playerCharacterData ? &recordWallet_ : nullptr;
}

}  // namespace GameAssets::Scripts::Managers
