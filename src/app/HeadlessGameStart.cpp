/*
 * Assembles the game's parts in a world without a window: content and texts, managers, controls,
 * the network session and screens, each group by its own call. The parts find one another through
 * the world or through their Instance lookups, so most steps open a World::Scope on the given
 * world first. LoadProfile needs the DataHolder that CreateManagers makes, and ProbeWallet needs
 * the economy manager from there as well. The probes and descriptions return text for the caller
 * to print.
 */
#include "app/HeadlessGameStart.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/GameKinds.h"
#include "app/HeadlessWorldParts.h"
#include "base/text/TranslationManager.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/driving/AvatarData.h"
#include "definitions/driving/CustomizationData.h"
#include "definitions/driving/LocationData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/VehicleData.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/scene/Resources.h"
#include "engine/services/Localization.h"
#include "engine/ui/TermLookup.h"
#include "engine/util/NumberText.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/BaseGameEntityComponent.h"
#include "net/lan/NetworkManager.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"
#include "progress/map/ScreenMarker.h"
#include "progress/save/DataHolder.h"
#include "progress/save/DefaultGameData.h"
#include "progress/save/GameData.h"
#include "screens/bindings/GameCameraScreens.h"
#include "screens/garage/AvatarSelectionMenu.h"
#include "screens/garage/CrossPromoScreen.h"
#include "screens/garage/PropertyCustomizationScreen.h"
#include "screens/garage/PropertyPurchaseScreen.h"
#include "screens/garage/StoreScreen.h"
#include "screens/garage/VehicleCustomizationMenu.h"
#include "screens/garage/VehicleDataUi.h"
#include "screens/garage/VehiclePartScreens.h"
#include "screens/garage/VehicleSelectionMenu.h"
#include "screens/menus/HowToPlayScreen.h"
#include "screens/menus/OptionsScreen.h"
#include "screens/menus/PauseScreen.h"
#include "screens/menus/PhotoModeScreen.h"
#include "screens/menus/ProgressScreen.h"
#include "screens/menus/RefuelVehicleScreen.h"
#include "screens/menus/RepairVehicleScreen.h"
#include "screens/service/MedicalEvacuationScreen.h"
#include "screens/service/VehicleEvacuationScreen.h"
#include "systems/economy/AdvertisementManager.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/RaceInformationHud.h"
#include "systems/events/RaceInformationLapTimes.h"
#include "systems/events/RaceStandings.h"
#include "systems/events/VehicleEventScreen.h"
#include "systems/lan_spawn/PlayerSpawnRoutines.h"
#include "systems/map_services/GameMapServices.h"
#include "systems/player/PlayerManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/NotificationUi.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/framework/UserInfoPanel.h"
#include "ui/input/PlayerInputManager.h"
#include "ui/player/IMenuPlayerManager.h"

namespace GameAssets::Scripts::Data {

namespace {

// LoadContent uses this name twice, to keep the folder out of the content store and to find the
// tables for LoadTranslations; both must mean the same folder.
constexpr const char* kTranslationsFolder = "translations";
// The language a game starts in.
constexpr const char* kStartLanguage = "English";

// The logger is built on first use, so it does not depend on the order in which static objects of
// other sources are set up.
const Engine::Logger& StartLog() {
  static const Engine::Logger log{"Start"};
  return log;
}

// The entity of the start-up probe: a component that counts the frames its entity ran it.
class ProbeComponent : public Varkendel::BaseGameEntityComponent<Varkendel::BaseGameEntity> {
 public:
  int frames = 0;
  void EntityUpdate() override { ++frames; }
};

// The object stays inactive while its parts are added, so identity, asset id, entity and counter
// are all in place when it wakes. The asset id is the same text under which ProbeEntityRuntime
// registers this function as a template.
Engine::GameObject* MakeProbe(Engine::World& world) {
  Engine::World::Scope scope(world);
  Engine::GameObject* go = Engine::GameObject::Create(world, "EntityProbe");
  go->SetActive(false);
  go->AddComponent<Engine::NetworkIdentity>()->SetAssetId("EntityProbe");
  go->AddComponent<Varkendel::BaseGameEntity>();
  go->AddComponent<ProbeComponent>();
  go->SetActive(true);
  return go;
}

}  // namespace

// Runs in a world of its own, so the game's world is untouched and nothing of the probe outlives
// the call. The template is registered before the host starts, and the probe is spawned only on a
// running host. A failed start or spawn comes back as the returned sentence, not as an exception.
std::string HeadlessGameStart::ProbeEntityRuntime(int frames) {
  Engine::World world;
  Engine::World::Scope scope(world);
  auto* manager = Engine::GameObject::Create(world, "NetworkManager")->AddComponent<Engine::NetGameManager>();
  manager->RegisterTemplate("EntityProbe", MakeProbe);
  if (!manager->StartOfflineHost()) return "Entity runtime: the offline host did not start: " + manager->LastError();
  Engine::GameObject* probe = MakeProbe(world);
  if (!manager->Spawn(*probe)) return "Entity runtime: the probe entity was not spawned";
  // 60 frames make one second of game time. The report sets the component's own count beside the
  // number asked for, so an entity that misses frames shows as, say, 58 of 60.
  world.StepFrames(frames, 1.0f / 60.0f);
  const auto* entity = probe->GetComponent<Varkendel::BaseGameEntity>();
  const auto* counter = probe->GetComponent<ProbeComponent>();
  std::ostringstream out;
  out << "Entity runtime: entity " << entity->ObjectId() << " (template id " << entity->EntityId()
      << ") spawned on an offline host ran " << counter->frames << " of " << frames << " frames with "
      << entity->EntityComponents().size() << " component";
  // The host stops only after the text is complete, since the text reads the spawned entity, and
  // before the local world goes away.
  manager->StopHost();
  return out.str();
}

// Content and translation problems end up in the same report, so the caller has one list to look
// through. The game's kinds are registered before the folder is read.
Engine::ContentReport HeadlessGameStart::LoadContent(Engine::World& world, const std::filesystem::path& contentFolder) {
  RegisterGameKinds();
  // The translation tables belong to the localisation service, not to the content store.
  Engine::ContentReport report = world.Service<Engine::ContentStore>().LoadFolder(contentFolder, {kTranslationsFolder});
  LoadTranslations(world, contentFolder / kTranslationsFolder, report);
  return report;
}

// Problems with the tables are added to `report` as errors and the start goes on. If reading them
// throws, the function leaves before a lookup is set; if only the start language is missing, the
// error is noted and the lookup is still installed.
void HeadlessGameStart::LoadTranslations(Engine::World& world, const std::filesystem::path& folder,
                                         Engine::ContentReport& report) {
  // A content folder without tables (a test's) shows every term as itself.
  if (!std::filesystem::is_directory(folder)) return;
  // The lookup installed below keeps a reference to this service, so the service must live as long
  // as interface texts are looked up.
  Engine::Localization& texts = world.Service<Engine::Localization>();
  try {
    texts.LoadFolder(folder);
  } catch (const std::exception& e) {
    report.issues.push_back({Engine::ContentIssueLevel::Error, folder.string(), "", e.what()});
    return;
  }
  if (!texts.SetCurrentLanguage(kStartLanguage))
    report.issues.push_back({Engine::ContentIssueLevel::Error, folder.string(), "",
                             std::string("no table of the start language ") + kStartLanguage});
  // Localised texts of the interface read the same tables; a term a table lacks shows itself.
  Engine::TermLookup::Of(world).SetLookup([&texts](std::string_view term) -> std::optional<std::string> {
    std::string out;
    // An empty optional means the term was not found, which differs from a term whose translation
    // is an empty text.
    if (texts.TryGetTranslation(term, out)) return out;
    return std::nullopt;
  });
}

// The GameInstance is made last, after the registries and the profile holder, and its callback is
// set before this function returns. No frame is stepped here, so the caller decides when the
// managers first run. The returned pointer is to a component living in `world`.
Varkendel::GameInstance* HeadlessGameStart::CreateManagers(Engine::World& world) {
  Engine::World::Scope scope(world);
  // The fixed interface texts every screen reads are filled on its first frame.
  CreateFromTemplate<Interface::TranslationManager>(world, "TranslationManager");
  CreateFromTemplate<Managers::ReferenceManager>(world, "ReferenceManager");
  CreateFromTemplate<Map::MapManager>(world, "MapManager");
  CreateFromTemplate<Managers::LocationsManager>(world, "LocationsManager");
  CreateFromTemplate<Economy::EconomyManager>(world, "EconomyManager");
  CreateFromTemplate<Economy::AdvertisementManager>(world, "AdvertisementManager");
  CreateFromTemplate<Progress::DataHolder>(world, "DataHolder");
  Varkendel::GameInstance* gameInstance = CreateFromTemplate<Varkendel::GameInstance>(world, "GameInstance");
  // The description has many lines, so it is cut up and each line gets its own log entry. The
  // callback holds the world by reference and must not be called after the world is gone.
  gameInstance->SetOnGameDataLoadedCallback([&world] {
    std::istringstream lines(DescribeGameData(world));
    for (std::string line; std::getline(lines, line);) StartLog().Info(line);
  });
  return gameInstance;
}

// Kept apart from CreateManagers, so a caller can leave the player manager out or add it later.
// The record supplier in CreateSession copes with either, as it looks for the manager each time it
// is called.
void HeadlessGameStart::CreatePlayerManager(Engine::World& world) {
  Engine::World::Scope scope(world);
  CreateFromTemplate<Managers::PlayerManager>(world, "PlayerManager");
}

void HeadlessGameStart::CreateControls(Engine::World& world) {
  Engine::World::Scope scope(world);
  // Marks the object to survive scene loads; without this the controls would go away with the
  // scene in which they were made.
  const auto keep = [&world](Engine::Component& made) { world.DontDestroyOnLoad(made.GetGameObject()); };
  keep(*CreateFromTemplate<Input::PlayerInputManager>(world, "InputManager"));
  keep(*CreateFromTemplate<Bindings::GameCameraScreens>(world, "CameraScreens"));
  keep(*CreateFromTemplate<Audio::AudioManager>(world, "AudioManager"));
}

// `createManager` lets the caller supply its own network manager; when it is empty the
// "NetworkManager" template is used. Either way the manager is kept across scene loads, and the
// session refers to it and to the world, so both must outlive the session.
std::unique_ptr<SinglePlayerGameSession> HeadlessGameStart::CreateSession(Engine::World& world,
                                                                          const ManagerFactory& createManager) {
  Engine::World::Scope scope(world);
  using Avatar::LanGame::Networking::NetworkManager;
  using Avatar::LanGame::Networking::PlayerSpawnRoutines;
  auto* manager = createManager ? createManager(world) : CreateFromTemplate<NetworkManager>(world, "NetworkManager");
  Engine::GameObject& object = manager->GetGameObject();
  world.DontDestroyOnLoad(object);
  // A manager that already carries the spawn routines keeps its own; a second set is not added.
  if (!object.GetComponent<PlayerSpawnRoutines>()) object.AddComponent<PlayerSpawnRoutines>();
  // Looks up the player manager when called, not when the session is made, so the character may be
  // chosen in between. Each call fills a new record, so the session is not handed the player
  // manager's own object. The answer is null while there is no manager or no character data.
  return std::make_unique<SinglePlayerGameSession>(world, *manager, [&world]() -> std::shared_ptr<PlayerCharacterData> {
    const auto* players = world.Single<Managers::PlayerManager>();
    if (!players || !players->playerCharacterData) return nullptr;
    auto record = std::make_shared<PlayerCharacterData>();
    PlayerCharacterDataExtension::CloneTo(*players->playerCharacterData, *record);
    return record;
  });
}

// The interface manager is created before the screens, and the garage screens come last through
// their own function. Only the race HUD parts and the map services are marked here to outlive
// scene loads. A new screen that must survive them needs `keep` too, unless it sees to that
// itself.
void HeadlessGameStart::CreateScreens(Engine::World& world) {
  Engine::World::Scope scope(world);
  CreateFromTemplate<Interface::InterfaceManager>(world, "InterfaceManager");
  CreateFromTemplate<Interface::NotificationUi>(world, "Notifications");
  CreateFromTemplate<Interface::UserInfoPanel>(world, "StatsBar");
  CreateFromTemplate<Interface::StoreScreen>(world, "StoreScreen");
  CreateFromTemplate<Interface::CrossPromoScreen>(world, "CrossPromoScreen");
  CreateFromTemplate<Interface::PropertyPurchaseScreen>(world, "PropertyPurchaseScreen");
  CreateFromTemplate<Interface::PropertyCustomizationScreen>(world, "PropertyCustomizationScreen");
  CreateFromTemplate<Interface::HowToPlayScreen>(world, "HowToPlayScreen");
  CreateFromTemplate<Interface::VehicleEvacuationScreen>(world, "VehicleEvacuationScreen");
  CreateFromTemplate<Interface::MedicalEvacuationScreen>(world, "MedicalEvacuationScreen");
  CreateFromTemplate<Interface::RefuelVehicleScreen>(world, "RefuelVehicleScreen");
  CreateFromTemplate<Interface::RepairVehicleScreen>(world, "RepairVehicleScreen");
  CreateFromTemplate<Interface::VehicleEventScreen>(world, "VehicleEventScreen");
  CreateFromTemplate<Interface::PauseScreen>(world, "PauseScreen");
  CreateFromTemplate<Interface::OptionsScreen>(world, "OptionsScreen");
  CreateFromTemplate<Interface::PhotoModeScreen>(world, "PhotoModeScreen");
  CreateFromTemplate<Interface::ProgressScreen>(world, "ProgressScreen");
  // The race HUD outlives the scene loads as the event screen does: a race of the open world
  // notices the player's finish in its standings.
  const auto keep = [&world](Engine::Component& made) { world.DontDestroyOnLoad(made.GetGameObject()); };
  keep(*CreateFromTemplate<Racing::RaceInformationHud>(world, "RaceInformationHud"));
  keep(*CreateFromTemplate<Racing::RaceStandings>(world, "RaceStandings"));
  keep(*CreateFromTemplate<Racing::RaceInformationLapTimes>(world, "RaceLapTimes"));
  // The map's answers outlive the scene loads with the map itself.
  keep(*CreateFromTemplate<Map::GameMapServices>(world, "MapServices"));
  CreateFromTemplate<Map::ScreenMarker>(world, "ScreenMarker");
  CreateGarageScreens(world);
}

// Opens its own scope, so it works when called alone as well as from CreateScreens, where a scope
// on the same world is already open.
void HeadlessGameStart::CreateGarageScreens(Engine::World& world) {
  Engine::World::Scope scope(world);
  CreateFromTemplate<Interface::VehicleDataUi>(world, "VehicleDataUi");
  CreateFromTemplate<Interface::AvatarSelectionMenu>(world, "AvatarSelectionMenu");
  CreateFromTemplate<Interface::VehicleSelectionMenu>(world, "VehicleSelectionMenu");
  CreateFromTemplate<Interface::VehicleCustomizationMenu>(world, "VehicleCustomizationMenu");
  CreateFromTemplate<Interface::VehicleEngineScreen>(world, "VehicleEngineScreen");
  CreateFromTemplate<Interface::VehicleTurboScreen>(world, "VehicleTurboScreen");
  CreateFromTemplate<Interface::VehiclePaintScreen>(world, "VehiclePaintScreen");
  CreateFromTemplate<Interface::VehicleVinylScreen>(world, "VehicleVinylScreen");
  CreateFromTemplate<Interface::VehicleWheelsScreen>(world, "VehicleWheelsScreen");
}

// Tries a payment, an unaffordable payment and an income on the live profile, noting the balance
// after each. From 5000 the expected path is 4900 after paying 100, still 4900 after 4901 is
// refused, and 5000 again after earning 100. If the first payment is refused, its phrase is left
// out and the wallet ends 100 higher than it began.
std::string HeadlessGameStart::ProbeWallet(Engine::World& world) {
  Engine::World::Scope scope(world);
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  if (!economy || !holder) return "Wallet: there is no economy or no profile";
  // Reads the holder on each call, so every figure in the line is the balance at that moment and
  // not a remembered one.
  const auto cash = [holder] { return Engine::NumberText::Spaced(holder->GetPlayerCash(), 0); };
  constexpr int32_t kLittle = 100;
  std::ostringstream line;
  line << "Wallet: " << cash();
  if (economy->DeductCash(kLittle, "headless_probe")) line << ", paid " << kLittle << " -> " << cash();
  // One more than the present balance is the smallest amount the wallet cannot cover, so this
  // tests the exact edge.
  const int32_t more = holder->GetPlayerCash() + 1;
  const bool paid = economy->DeductCash(more, "headless_probe");
  const Interface::StoreScreen* store = Interface::StoreScreen::Instance();
  // The store's visibility has to be read before the close below, or the line could not tell that
  // the refusal opened it.
  line << ", " << Engine::NumberText::Spaced(more, 0) << (paid ? " paid" : " refused") << " -> " << cash()
       << (store && store->IsVisible() ? " (the store opened)" : "");
  // Puts the store away again so that later steps do not start behind an open screen. An entry
  // that is missing or has no close function is passed over.
  if (const auto* entry = Interface::ScreenInstances::Of(world).Find(Interface::ScreenType::Store);
      entry && entry->close)
    entry->close();
  economy->AddCash(kLittle);
  line << ", earned " << kLittle << " -> " << cash();
  return line.str();
}

// A new profile is made only when the first slot still bears the default name; otherwise
// `newProfileName` is ignored and the existing profile is loaded. Calling this without a
// DataHolder is an error in the order of start-up and throws, unlike the probes, which report such
// things in their text.
std::string HeadlessGameStart::LoadProfile(Engine::World& world, const std::string& newProfileName) {
  Engine::World::Scope scope(world);
  using Progress::GameData;
  Progress::DataHolder* holder = world.Single<Progress::DataHolder>();
  if (!holder) throw std::logic_error("LoadProfile: there is no DataHolder");
  // Must be read before the names are set: afterwards the slot no longer bears the default name
  // and the line would say "loaded" for a new profile.
  const bool created = GameData::GetProfile1Name() == Progress::DefaultGameData::ProfileName;
  if (created) {
    // The current name and the slot's name are set together and before LoadData, so the load
    // already runs under the new name and the next start finds the slot taken.
    GameData::SetProfileName(newProfileName);
    GameData::SetProfile1Name(newProfileName);
  }
  holder->LoadData();
  // Comes after the load because the car and avatar choice belongs to the loaded profile. Without
  // a menu player manager the profile is still loaded and described.
  if (Interface::IMenuPlayerManager* player = Interface::IMenuPlayerManager::Instance())
    player->SetCurrentVehicleAndAvatar();
  std::ostringstream line;
  line << "Profile '" << holder->ProfileName() << "' " << (created ? "created" : "loaded") << ": " << holder->playerCash
       << " cash, " << holder->playerCrypto << " crypto, car " << holder->playerVehicleIndex << ", avatar "
       << holder->playerAvatarIndex << "; " << holder->runtimeVehicleData.size() << " cars, "
       << holder->runtimePropertyData.size() << " homes, " << holder->runtimeRaceData.size() << " race and "
       << holder->runtimeParkingData.size() << " parking records";
  return line.str();
}

// Returns several lines, each ending in a newline, which the callback in CreateManagers splits for
// the log. The first part counts GameInstance's static registries; the second counts records found
// through the given world, so the two can differ in what they cover.
std::string HeadlessGameStart::DescribeGameData(Engine::World& world) {
  Engine::World::Scope scope(world);
  using Varkendel::GameInstance;
  std::ostringstream out;
  out << "Game data registered: " << GameInstance::Attributes().Count() << " attributes, "
      << GameInstance::Items().Count() << " items, " << GameInstance::WeaponTypes().Count() << " weapon types, "
      << GameInstance::ArmorTypes().Count() << " armor types, " << GameInstance::Skills().Count() << " skills, "
      << GameInstance::Characters().Count() << " character classes, " << GameInstance::DamageElements().Count()
      << " damage elements, " << GameInstance::Quests().Count() << " quests, " << GameInstance::NpcDialogs().Count()
      << " NPC dialogs, " << GameInstance::GuildSkills().Count() << " guild skills, "
      << GameInstance::MapInfos().Count() << " maps, " << GameInstance::Factions().Count() << " factions, "
      << GameInstance::CharacterEntities().Count() << " character templates, "
      << GameInstance::VehicleEntities().Count() << " vehicle templates, "
      << GameInstance::PoolingObjectPrefabs().Count() << " pooled effects, " << GameInstance::CashShopItems().Count()
      << " cash-shop offers\n";
  // Items and weapon types are also listed one by one, each with its own Id first and the
  // registry's key in brackets.
  for (const auto& [id, item] : GameInstance::Items()) out << "  item " << item->Id() << " (" << id << ")\n";
  for (const auto& [id, type] : GameInstance::WeaponTypes())
    out << "  weapon type " << type->Id() << " (" << id << ")\n";

  // The argument only carries a type and is never dereferenced, which is why null pointers are
  // passed: a null VehicleData* makes T VehicleData, and the call counts the records of that kind.
  const auto count = [&world](auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    return Engine::Resources::LoadAll<T>(world).size();
  };
  out << "Game records: " << count(static_cast<VehicleData*>(nullptr)) << " cars, "
      << count(static_cast<CustomizationData*>(nullptr)) << " parts and furniture sets, "
      << count(static_cast<AvatarData*>(nullptr)) << " avatars, " << count(static_cast<LocationData*>(nullptr))
      << " locations\n";
  // Without a locations manager this line is left out altogether, while a manager with no start
  // property prints "none".
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance())
    out << "Locations registry: " << locations->locationsData.size() << " locations, "
        << locations->propertyCustomizationsData.size() << " furniture sets, start property "
        << (locations->startProperty ? locations->startProperty->Id() : std::string("none")) << "\n";
  return out.str();
}

}  // namespace GameAssets::Scripts::Data
