#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/ServiceStationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehicleSalesData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StorageService.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapComponentKinds.h"
#include "progress/map/MapManager.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "support/RecordingEconomy.h"
#include "support/RecordingPlayer.h"
#include "support/RecordingProfileViews.h"

// The game records a profile is built from, small enough to count its keys by hand. They outlive
// the worlds that use them, so a second world (a restarted game) sees the same records.
struct ProfileRecords {
  // Sole owner of the records; the other fields are plain pointers into it. Each record has its
  // own heap allocation, so those pointers stay valid when this vector grows.
  std::vector<std::unique_ptr<Engine::DataAsset>> owned;
  std::vector<GameAssets::Scripts::Data::LocationData*> locations;
  std::vector<GameAssets::Scripts::Data::PropertyCustomizationData*> furniture;
  GameAssets::Scripts::Data::PropertyCustomizationData* defaultFurniture = nullptr;
  GameAssets::Scripts::Data::LocationData* startProperty = nullptr;
  std::vector<GameAssets::Scripts::Data::VehicleData*> cars;
  std::vector<GameAssets::Scripts::Data::AvatarData*> avatars;
  std::vector<GameAssets::Scripts::Data::PaintCustomizationData*> paints;
  std::vector<GameAssets::Scripts::Data::PaintCustomizationData*> vinyls;
  std::vector<GameAssets::Scripts::Data::WheelCustomizationData*> wheels;

  // T has to derive from Engine::DataAsset, since the record is stored as one. The result is in
  // `owned` but in no typed list: the caller adds it where it belongs.
  template <class T>
  T* Make(std::string name, int32_t index) {
    auto record = std::make_unique<T>();
    record->SetName(std::move(name));
    record->entityIndex = index;
    // Taken before the move below, which leaves `record` empty.
    T* raw = record.get();
    owned.push_back(std::move(record));
    return raw;
  }

  // Unlike Make, this also appends the record to `locations`, so a caller must not add it again.
  template <class T>
  T* Event(std::string name, int32_t index, int32_t level, GameAssets::Scripts::Data::EventPriceTier price) {
    T* event = Make<T>(std::move(name), index);
    event->eventLevel = level;
    event->eventUnlockPrice = price;
    locations.push_back(event);
    return event;
  }

  // Two homes (one free), one place of each service kind, two races (one free) and one parking
  // event, three furniture sets, two cars, three avatars and two parts of each buyable kind:
  // a save writes 4 + 2 x 9 + 3 + 2 x 2 + 6 + 4 + 3 x 27 = 120 keys.
  static std::unique_ptr<ProfileRecords> Small() {
    using namespace GameAssets::Scripts::Data;
    auto r = std::make_unique<ProfileRecords>();
    auto* flat = r->Make<PropertyData>("GarageFlat", 0);
    auto* villa = r->Make<PropertyData>("HillsideVilla", 1);
    villa->propertyPriceTier = PropertyPriceTier::CashC2;
    r->startProperty = flat;
    // This assignment replaces the whole list, so it has to come before the Event calls, which
    // append to it. The null stays in as an empty entry: the finished list has ten entries for
    // nine records, and code walking it must check each one.
    r->locations = {flat, villa, nullptr};
    r->locations.push_back(r->Make<FuelStationData>("NorthFuel", 2));
    r->locations.push_back(r->Make<ServiceStationData>("CentralService", 3));
    r->locations.push_back(r->Make<HospitalData>("CityHospital", 4));
    r->locations.push_back(r->Make<VehicleSalesData>("DowntownDealer", 5));
    // An index is not unique across kinds: CoastRun, TightGarage and the car VoltCoupe all have
    // 12. A lookup or key that ignored the kind would mix them up.
    r->Event<RaceData>("CoastRun", 12, 3, EventPriceTier::CashT4);
    r->Event<RaceData>("FreeSprint", 14, 1, EventPriceTier::Free);
    r->Event<ParkingData>("TightGarage", 12, 2, EventPriceTier::CashT1);

    struct Set {
      const char* name;
      int32_t index;
      int32_t points;
    };
    for (const Set& s : {Set{"FurnitureBare", 0, 0}, Set{"FurnitureCozy", 1, 2}, Set{"FurnitureLuxury", 2, 5}}) {
      auto* set = r->Make<PropertyCustomizationData>(s.name, s.index);
      set->levelPoints = s.points;
      r->furniture.push_back(set);
    }
    r->defaultFurniture = r->furniture[0];

    // Part indexes do not overlap between kinds: paints 10 and 11, vinyls 20 and 21, engine 30,
    // turbo 40, wheels 50 and 51. None equals its position in its list, so using one for the other
    // gives a wrong result at once.
    r->paints = {r->Make<PaintCustomizationData>("PaintFactory", 10),
                 r->Make<PaintCustomizationData>("PaintOcean", 11)};
    r->vinyls = {r->Make<PaintCustomizationData>("VinylNone", 20), r->Make<PaintCustomizationData>("VinylFlames", 21)};
    r->wheels = {r->Make<WheelCustomizationData>("WheelsStock", 50), r->Make<WheelCustomizationData>("WheelsRace", 51)};
    // Both cars share this engine and the turbo below, which appear in no list and are reached
    // only through a car.
    auto* engine = r->Make<EngineCustomizationData>("EngineStock", 30);
    auto* turbo = r->Make<TurboCustomizationData>("TurboStock", 40);
    struct Car {
      const char* name;
      int32_t index;
      float tank;
    };
    // The second car is at position 1 but has index 12, so `cars[1]` and "the car with index 1"
    // are different questions.
    for (const Car& c : {Car{"Hatchback", 0, 45.0f}, Car{"VoltCoupe", 12, 60.0f}}) {
      auto* car = r->Make<VehicleData>(c.name, c.index);
      car->defaultFuelTankCapacity = c.tank;
      car->paint = r->paints[0];
      car->vinyl = r->vinyls[0];
      car->engine = engine;
      car->turbo = turbo;
      car->wheels = r->wheels[0];
      r->cars.push_back(car);
    }
    // Overrides the paint the loop gave both cars: the Hatchback keeps PaintFactory (10), the
    // VoltCoupe gets PaintOcean (11).
    r->cars[1]->paint = r->paints[1];
    r->avatars = {r->Make<AvatarData>("AvatarDriver", 0), r->Make<AvatarData>("AvatarMechanic", 1),
                  r->Make<AvatarData>("AvatarRacer", 2)};
    return r;
  }
};

// One game process on a data folder: the real preference store, the locations registry with its
// map and reference holder, the profile's progress holder, and recording stand-ins of the
// economy, the player manager and the screens. Another ProfileWorld on the same folder is the
// game started again.
class ProfileWorld {
 public:
  // `records` must hold at least one car and two avatars, as `cars[0]` and `avatars[1]` are read
  // unchecked.
  ProfileWorld(const std::filesystem::path& dataFolder, const ProfileRecords& records)
      : economy(world), player(world, calls), views(world, calls) {
    using namespace GameAssets::Scripts;
    Map::RegisterMapComponentKinds();
    // Set before any component is created, so that one reading a stored value early would already
    // find this folder.
    world.Service<Engine::StorageService>().SetRoot(dataFolder);
    auto& content = world.Service<Engine::ContentStore>();
    // The template must be registered before the Load below asks for it by name; all eight map
    // prefab slots then share it.
    content.RegisterTemplate("MapHolder", [](Engine::GameObject& root) { root.AddComponent<Map::LocationHolder>(); });
    Engine::GameObject* holderTemplate = Engine::Resources::Load(world, "MapHolder");
    refs = Engine::GameObject::Create(world, "References")->AddComponent<Managers::ReferenceManager>();
    for (Engine::GameObject** slot :
         {&refs->vehicleEventMapPrefab, &refs->vehicleSalesMapPrefab, &refs->fuelStationMapPrefab,
          &refs->serviceStationMapPrefab, &refs->hospitalMapPrefab, &refs->propertyMapPrefab, &refs->markerMapPrefab,
          &refs->assistantMarkerMapPrefab})
      *slot = holderTemplate;
    map = Engine::GameObject::Create(world, "Map")->AddComponent<Map::MapManager>();
    locations = Engine::GameObject::Create(world, "LocationsManager")->AddComponent<Managers::LocationsManager>();
    locations->locationsData = records.locations;
    locations->startProperty = records.startProperty;
    locations->defaultCustomization = records.defaultFurniture;
    locations->propertyCustomizationsData = records.furniture;
    holder = Engine::GameObject::Create(world, "DataHolder")->AddComponent<Progress::DataHolder>();

    // Needs `locationsData` filled in; called earlier, it would be handed a registry without
    // events.
    economy.CountEvents(*locations);
    player.vehiclesDataBase = records.cars;
    player.avatarsDataBase = records.avatars;
    player.paintData = records.paints;
    player.vinylData = records.vinyls;
    player.wheelsData = records.wheels;
    player.defaultVehicle = records.cars[0];
    // The second avatar, index 1, so the default can be told from a plain 0.
    player.defaultAvatar = records.avatars[1];
    world.Step(1.0f / 60);  // the reference holder registers on its first frame
  }

  Engine::PreferenceStore& Store() { return world.Service<Engine::StorageService>().Preferences(); }

  // What the profile screen writes when the player creates a profile in slot 1: the name keys.
  void CreateProfile(std::string_view name) {
    // Writes the current name and slot 1's name alike; nothing here asks `holder` to load or build
    // the profile.
    GameAssets::Scripts::Progress::GameData::SetProfileName(name);
    GameAssets::Scripts::Progress::GameData::SetProfile1Name(name);
  }

  Engine::World world;
  Engine::World::Scope scope{world};
  // One list given to both `player` and `views`, so what they record falls into a single sequence;
  // `economy` does not receive it.
  std::vector<std::string> calls;
  RecordingEconomy economy;
  RecordingPlayer player;
  RecordingProfileViews views;
  GameAssets::Scripts::Managers::ReferenceManager* refs = nullptr;
  GameAssets::Scripts::Map::MapManager* map = nullptr;
  GameAssets::Scripts::Managers::LocationsManager* locations = nullptr;
  GameAssets::Scripts::Progress::DataHolder* holder = nullptr;
};
