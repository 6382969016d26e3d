#pragma once

// A race set up on a straight flat track: the locations registry with a current race event, the
// race template (race manager, car placing, standings, waypoints) and the race fakes.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "progress/events_api/RaceEventBase.h"
#include "progress/map/LocationsManager.h"
#include "support/FakeRaceServices.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/RacePlaceCars.h"
#include "systems/racing/RaceStatistics.h"
#include "systems/racing/WayPointsManager.h"
#include "systems/vehicles/VehicleHandler.h"

namespace TestSupport {

namespace Racing = GameAssets::Scripts::Racing;
namespace AutoPilot = GameAssets::Scripts::AutoPilot;

// The race event as far as the race framework needs it: its template and the start signal.
class TestRaceEvent : public Racing::RaceEventBase {
 public:
  bool CanRace() const override {
    const Racing::RaceManager* m = pelkManager.Get();
    return m && m->pelkStatistics && m->pelkStatistics->canRace;
  }
};

// `count` racing-line points along +z from the origin, `spacing` metres apart, facing +z, with
// limits `halfWidth` to either side; the distances from start filled as the authoring step would.
inline void BuildStraightLine(Engine::World& world, Engine::Transform& parent, Racing::WayPointsManager& track,
                              int count, float spacing, float halfWidth) {
  const char* names[] = {"RacingLine", "trackLimitLeft", "trackLimitRight"};
  const float offsets[] = {0, -halfWidth, halfWidth};
  Racing::TransformList* lists[] = {&track.waypointsSerialized, &track.waypointsLeftSerialized,
                                    &track.waypointsRightSerialized};
  for (int line = 0; line < 3; ++line) {
    Engine::GameObject* root = Engine::GameObject::Create(world, names[line]);
    root->GetTransform().SetParent(&parent, false);
    lists[line]->clear();
    for (int i = 0; i < count; ++i) {
      Engine::GameObject* p = Engine::GameObject::Create(world, names[line] + std::to_string(i));
      p->GetTransform().SetParent(&root->GetTransform(), false);
      p->GetTransform().SetPosition({offsets[line], 0, static_cast<float>(i) * spacing});
      lists[line]->emplace_back(&p->GetTransform());
    }
  }
  track.SegmentDistanceFromStart1.clear();
  for (int i = 0; i < count; ++i) track.SegmentDistanceFromStart1.push_back(static_cast<float>(i) * spacing);
  track.dataNotProcessed = false;
  track.pitsActive = false;
}

struct RaceTestWorld {
  Engine::World world;
  Engine::World::Scope scope{world};
  FakeRaceServices services{world};
  GameAssets::Scripts::Managers::LocationsManager* locations = nullptr;
  TestRaceEvent* event = nullptr;
  Racing::RaceManager* manager = nullptr;
  Racing::RacePlaceCars* placeCars = nullptr;
  Racing::RaceStatistics* statistics = nullptr;
  Racing::WayPointsManager* track = nullptr;

  explicit RaceTestWorld(int points = 31, float spacing = 10, float halfWidth = 10) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "Locations");
    locations = go->AddComponent<GameAssets::Scripts::Managers::LocationsManager>();
    world.RegisterSingle(locations);
    event = go->AddComponent<TestRaceEvent>();
    locations->currentRacingEvent = event;

    Engine::GameObject* root = Engine::GameObject::Create(world, "Race");
    manager = root->AddComponent<Racing::RaceManager>();
    placeCars = root->AddComponent<Racing::RacePlaceCars>();
    statistics = root->AddComponent<Racing::RaceStatistics>();
    Engine::GameObject* trackObject = Engine::GameObject::Create(world, "PelkManager");
    trackObject->GetTransform().SetParent(&root->GetTransform(), false);
    trackObject->SetActive(false);  // authored first, prepared when it wakes
    track = trackObject->AddComponent<Racing::WayPointsManager>();
    BuildStraightLine(world, root->GetTransform(), *track, points, spacing, halfWidth);
    trackObject->SetActive(true);
    manager->waypointsManager = manager->pelkwpManager = track;
    manager->pelkPlaceCars = placeCars;
    manager->pelkStatistics = statistics;
    event->pelkManager = manager;
  }
  ~RaceTestWorld() { world.UnregisterSingle(locations); }
  RaceTestWorld(const RaceTestWorld&) = delete;
  RaceTestWorld& operator=(const RaceTestWorld&) = delete;

  // A race car without car physics (its handler is not initialised, so it only receives the AI's
  // inputs) standing at `at` facing +z, registered and set up; with `body`, a free rigid body
  // without gravity whose velocity the test sets.
  AutoPilot::AiCarController* Car(const Engine::Vector3& at, bool player = false, const std::string& name = "car",
                                  bool body = false) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetPosition(at);
    if (body) go->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
    go->AddComponent<GameAssets::Scripts::Vehicles::VehicleHandler>()->isPlayerVehicle = player;
    auto* car = go->AddComponent<AutoPilot::AiCarController>();
    Engine::GameObject* box = Engine::GameObject::Create(world, name + " box");
    box->GetTransform().SetParent(&go->GetTransform(), false);
    car->parameters = box->AddComponent<AutoPilot::Obstacle>();
    if (player) {
      statistics->playerCarController = car;
      placeCars->AddNewPlayerCar(car, name);
    } else {
      Racing::RacePlaceCars::AddNewAiCar(car, name);
    }
    car->Initialize();
    return car;
  }

  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

}  // namespace TestSupport
