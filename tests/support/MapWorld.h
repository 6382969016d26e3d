#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "definitions/driving/LocationData.h"
#include "definitions/driving/ReferenceManager.h"
#include "engine/assets/ContentIssue.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiDriver.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapComponentKinds.h"
#include "progress/map/MapIcon.h"
#include "progress/map/MapManager.h"
#include "progress/map/ScreenMarker.h"
#include "progress/options/OptionsValues.h"
#include "support/FakeMapServices.h"
#include "systems/map_services/MapServicesKinds.h"

namespace TestSupport {

// One process with the world map made from the shipped map templates (content/templates/map):
// the map manager as "Map" (read through the UI driver: "Map/BigMap/Window/Info/VehicleEvent/Title",
// "Map/BigMap/Window/ZoomSlider", "Map/MiniMap"), the on-screen markers as "Markers" ("Markers/Target",
// "Markers/Assistant"), the locations registry, the options and the reference holder, with a
// stand-in character, car, camera, profile and economy (`services`). The character and the car
// appear once the world is set up, so the assistant's clock starts with the test. Locations are
// added with Add, then Build makes their holders and binds their records.
struct MapWorld {
  using Locations = GameAssets::Scripts::Managers::LocationsManager;
  using Map = GameAssets::Scripts::Map::MapManager;
  using Markers = GameAssets::Scripts::Map::ScreenMarker;

  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::ContentReport report;
  Engine::UiDriver ui{world};
  FakeMapServices* services = nullptr;
  GameAssets::Scripts::Interface::OptionsValues* options = nullptr;
  GameAssets::Scripts::Managers::ReferenceManager* refs = nullptr;
  Locations* locations = nullptr;
  Map* map = nullptr;
  Markers* markers = nullptr;
  std::vector<std::unique_ptr<GameAssets::Scripts::Data::LocationData>> records;

  MapWorld() {
    GameAssets::Scripts::Map::RegisterMapComponentKinds();
    GameAssets::Scripts::Map::RegisterMapServicesKinds();
    Engine::ContentStore& store = world.Service<Engine::ContentStore>();
    report = store.LoadFolder(std::string(Engine::BuildContentDir()) + "/templates/map");
    services = Engine::GameObject::Create(world, "MapServices")->AddComponent<FakeMapServices>();
    services->character.reset();
    services->car.reset();
    options =
        Engine::GameObject::Create(world, "Options")->AddComponent<GameAssets::Scripts::Interface::OptionsValues>();
    refs = Engine::GameObject::Create(world, "References")
               ->AddComponent<GameAssets::Scripts::Managers::ReferenceManager>();
    refs->vehicleEventMapPrefab = Engine::Resources::Load(world, "VehicleEventMapHolder");
    refs->vehicleSalesMapPrefab = Engine::Resources::Load(world, "VehicleSalesMapHolder");
    refs->fuelStationMapPrefab = Engine::Resources::Load(world, "FuelStationMapHolder");
    refs->serviceStationMapPrefab = Engine::Resources::Load(world, "ServiceStationMapHolder");
    refs->hospitalMapPrefab = Engine::Resources::Load(world, "HospitalMapHolder");
    refs->propertyMapPrefab = Engine::Resources::Load(world, "PropertyMapHolder");
    refs->markerMapPrefab = Engine::Resources::Load(world, "MarkerMapHolder");
    refs->assistantMarkerMapPrefab = Engine::Resources::Load(world, "AssistantMarkerMapHolder");
    refs->aiMapPrefab = Engine::Resources::Load(world, "AiMapHolder");
    refs->lockedColor = Engine::Color(1, 0, 0);
    refs->unlockedColor = Engine::Color(0, 1, 0);
    refs->ownedColor = Engine::Color(0, 0, 1);
    refs->notOwnedColor = Engine::Color(1, 1, 0);
    refs->eventCompleteColor = Engine::Color(1, 0.8f, 0);
    refs->raceColor = Engine::Color(0.5f, 0, 0);
    refs->parkingColor = Engine::Color(0, 0, 0.5f);
    refs->parkingIcon.key = "icons/parking";
    refs->gearUpIcon.key = "icons/gearUp";
    refs->primeIcon.key = "icons/prime";
    refs->cashMonoIcon.key = "icons/cash";
    map = Make<Map>("MapManager", "Map");
    markers = Make<Markers>("ScreenMarker", "Markers");
    locations = Engine::GameObject::Create(world, "LocationsManager")->AddComponent<Locations>();
    map->locationsHolder = &Engine::GameObject::Create(world, "Locations")->GetTransform();
    world.Step(1.0f / 60);  // the reference holder registers on its first frame
    services->character = FakeMapServices::MapPose{};
    services->car = FakeMapServices::MapPose{};
  }

  template <class T>
  T* Add(int32_t index, Engine::Vector3 at) {
    auto r = std::make_unique<T>();
    r->SetName("Location" + std::to_string(index));
    r->entityIndex = index;
    r->eventTriggerLocation = at;
    r->eventVehicleSpawn.position = at + Engine::Vector3(0, 0, 5);
    r->eventCharacterSpawn.position = at + Engine::Vector3(0, 0, 3);
    T* raw = r.get();
    records.push_back(std::move(r));
    locations->locationsData.push_back(raw);
    return raw;
  }

  // Makes the holders and binds every record (as the first profile load does).
  void Build() {
    locations->Initialize();
    locations->UpdateMapData();
  }

  GameAssets::Scripts::Map::LocationHolder* Holder(int32_t index) { return locations->GetRuntimeLocationData(index); }

  // One frame of `realDt` seconds of real time.
  void Frame(float realDt = 0.2f) { world.Step(realDt); }

  // One big-map frame that pans its centre onto a world point (the view shows it at once when
  // the frame is long enough for the smoothing), then lets go of the pan input.
  void PanTo(const Engine::Vector3& point) {
    const Engine::Vector3 focus = map->mainMapController->mapFocusPosition;
    services->view = Engine::Vector2((focus.x + point.x) / 100, (-point.z - focus.y) / 100);
    Frame(1.0f);
    services->view = Engine::Vector2();
  }

  // Opens the big map and waits out its focus on the player.
  void OpenBigMap() {
    map->OpenBigMap();
    for (int i = 0; i < 7; ++i) Frame(0.2f);
  }

 private:
  template <class T>
  T* Make(const char* templateName, const char* name) {
    const Engine::Template* t = world.Service<Engine::ContentStore>().FindTemplate(templateName);
    if (!t) return nullptr;
    Engine::GameObject* made = t->Instantiate();
    made->SetName(name);
    return made->GetComponent<T>();
  }
};

}  // namespace TestSupport
