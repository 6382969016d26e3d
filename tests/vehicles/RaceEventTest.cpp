// The race event: from the event location through the start view, the AI racers loading one per
// frame, the countdown and the race to the result view 6 s after the finish; the reset; and how
// the grid and the racer entries decide who races.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/loaders/ResourcesHolder.h"
#include "base/text/TranslationManager.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/util/NumberText.h"
#include "engine/vehicle/TrafficSystem.h"
#include "kinds/entity/IVehicleEntity.h"
#include "progress/save/GameData.h"
#include "support/EventTestWorld.h"
#include "support/RaceTestWorld.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/avatar/AiDriver.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/CheckPoints.h"
#include "systems/events/RaceEvent.h"
#include "systems/events/RaceInformationHud.h"
#include "systems/events/RaceStandings.h"
#include "systems/racing/RaceLineRenderer.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/RaceRoad.h"
#include "systems/racing/RaceStatistics.h"
#include "systems/racing/WayPointsManager.h"

namespace GameAssets::Scripts::Racing {
namespace {

using TestSupport::EventTestWorld;

struct RaceRun {
  EventTestWorld w;
  explicit RaceRun(const std::string& car = "Hatchback") : w(car) {}
  Data::RaceData* race = Engine::Resources::Load<Data::RaceData>(w.world, "GearUpSprint");
  RaceEvent* event = nullptr;
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();

  // The car drives into the location: the start view opens on the loaded race template.
  void Enter() {
    ASSERT_NE(race, nullptr);
    w.car->EnableVehicleControl(false, false, false);
    w.screen->StartCoroutine(w.screen->ShowVehicleEventScreen(race, nullptr));
    ASSERT_TRUE(w.Until([&] { return w.screen->IsVisible(); }, 50));
    event = dynamic_cast<RaceEvent*>(w.locations->currentRacingEvent.Get());
    ASSERT_NE(event, nullptr);
  }
  // The car drives into the location of the shipped race `id`; its template has started.
  void EnterShipped(const char* id) {
    race = Engine::Resources::Load<Data::RaceData>(w.world, id);
    ASSERT_NO_FATAL_FAILURE(Enter());
    w.Frames(2);
  }
  RaceStatistics& Statistics() { return *event->pelkManager->pelkStatistics; }
  AutoPilot::AiCarController& PlayerAi() { return *event->playerData.vehicleAi; }
  // Loads the AI racers and counts the countdown down to the release.
  void StartAndRelease() {
    w.screen->StartEventButton();
    ASSERT_TRUE(w.Until([&] { return event->raceStarted; }, 200));
    ASSERT_TRUE(w.Until([&] { return Statistics().canRace; }, 400));
  }
  // The player crosses the line first.
  void Finish(float time) {
    PlayerAi().endRace = true;
    PlayerAi().totalTime = time;
    w.Frames(1);
  }
};

TEST(RaceEvent, FromTheLocationToTheResultViewThatPaysTheFirstPlaceAndSaves) {
  RaceRun r;
  r.Enter();
  const int32_t level = r.economy->ClubRaceLevel(Data::RacingClubType::GearUp, r.race->eventLevel);
  EXPECT_EQ(r.w.screen->eventNameText->text,
            Interface::TranslationManager::raceLabel + " Lv. " + std::to_string(level));
  const int32_t energy = r.economy->Prices().RaceEnergyPrice(r.race->energyPrice);
  EXPECT_EQ(r.w.screen->startEnergyPriceText->text, std::to_string(energy));
  const int32_t firstPrize = r.economy->Prices().RaceEventPrize(Data::EventPositionType::Position1St,
                                                                r.race->eventUnlockPrice, Data::RacingClubType::GearUp);
  EXPECT_EQ(r.w.screen->startPrizeElementText[0]->text, Engine::NumberText::Spaced(firstPrize, 0));

  const int32_t mp = r.w.player->saved.mp;
  r.w.screen->StartEventButton();
  EXPECT_EQ(r.w.player->saved.mp, mp - energy);
  EXPECT_FALSE(r.w.screen->IsVisible());
  ASSERT_EQ(r.event->runtimeRacersInformation.size(), 4u);  // the player and the three entries

  // One AI racer becomes ready per frame at most, in list order.
  std::vector<int> readyPerFrame;
  for (int frame = 0; frame < 100 && !r.event->raceStarted; ++frame) {
    int ready = 0;
    for (const RuntimeRacer& racer : r.event->runtimeRacersInformation) ready += racer.isReady ? 1 : 0;
    readyPerFrame.push_back(ready);
    r.w.Frames(1);
  }
  ASSERT_TRUE(r.event->raceStarted);
  for (size_t i = 1; i < readyPerFrame.size(); ++i) EXPECT_LE(readyPerFrame[i] - readyPerFrame[i - 1], 1);
  EXPECT_EQ(r.event->runtimeRacersInformation[1].racerName, "Ash");
  EXPECT_EQ(r.event->runtimeRacersInformation[3].racerName, "Cole");

  RaceInformationHud& hud = *RaceInformationHud::Instance();
  EXPECT_TRUE(hud._isActive);
  std::vector<std::string> counter;
  for (int frame = 0; frame < 400 && !r.Statistics().canRace; ++frame) {
    r.w.Frames(1);
    if (counter.empty() || counter.back() != hud.counterText->text) counter.push_back(hud.counterText->text);
  }
  EXPECT_EQ(counter, (std::vector<std::string>{"5", "4", "3", "2", "1", "GO!"}));
  EXPECT_EQ(r.w.events.camera.modes.back(), CameraMode::Tps);

  r.Finish(42.5f);
  EXPECT_TRUE(r.w.input->blockInput);
  EXPECT_EQ(hud.counterText->text, "COMPLETE!");
  const int32_t cash = r.w.holder->GetPlayerCash();
  r.w.Seconds(5.9f);
  EXPECT_FALSE(r.w.screen->IsVisible());
  r.w.Seconds(0.2f);
  ASSERT_TRUE(r.w.screen->IsVisible());
  EXPECT_TRUE(r.w.screen->eventCompleteUi->ActiveSelf());
  r.w.Seconds(0.2f);  // the result view fills in after 0.1 s of real time
  EXPECT_EQ(r.w.holder->GetPlayerCash(), cash + firstPrize);
  EXPECT_EQ(r.w.screen->completeRankText->text, "1");
  EXPECT_EQ(r.w.screen->completeTimeText->text, "00:42.500");
  const int32_t index = r.economy->ClubRaceIndex(Data::RacingClubType::GearUp, r.race->entityIndex);
  EXPECT_EQ(r.w.holder->GetBestRacePosition(index), 1);
  EXPECT_FLOAT_EQ(r.w.holder->GetBestRaceFinish(index), 42.5f);
  // Saved: the preference store holds the best place.
  EXPECT_EQ(Progress::GameData::GetBestRacePosition(index, r.w.holder->ProfileName()), 1);

  r.w.screen->CancelCurrentEventEventButton();
  r.w.Frames(2);
  EXPECT_FALSE(r.w.locations->currentRacingEvent);
  EXPECT_FALSE(r.w.input->blockInput);
  EXPECT_FALSE(hud._isActive);
  EXPECT_TRUE(RaceStandings::Instance()->racers.empty());
}

// The HUD shows the player's place among the cars racing: the standings sorted while the racers
// loaded are told again once the HUD listens, and a change of the number of cars is told too.
TEST(RaceEvent, TheHudShowsThePlayersPlaceAmongTheFourRacers) {
  RaceRun r;
  r.Enter();
  r.StartAndRelease();
  r.w.Frames(2);
  const RaceInformationHud& hud = *RaceInformationHud::Instance();
  ASSERT_EQ(r.Statistics().opponentsVar.size(), 4u);
  const int32_t place = r.PlayerAi().racePosition;
  EXPECT_GE(place, 1);
  EXPECT_EQ(hud.playerPosition->text, std::to_string(place) + " / 4");
  // A car leaving the race is told though the player's place stays.
  AutoPilot::AiCarController* behind = nullptr;
  for (const Engine::Ref<AutoPilot::AiCarController>& car : r.Statistics().opponentsVar)
    if (car.Get() != &r.PlayerAi() && car->racePosition > place) behind = car.Get();
  if (behind) {
    r.Statistics().RemoveOpponent(behind);
    r.w.Frames(1);
    EXPECT_EQ(hud.playerPosition->text, std::to_string(place) + " / 3");
  }
}

// The wrong-way sign over the race: up while the player's car faces back along the line; down
// when the race is cancelled with it up, and in the next race up again when the car turns back;
// down once the car has crossed the finish that way (the result view opens over a car that goes
// nowhere).
TEST(RaceEvent, TheWrongWaySignIsUpBeforeTheFinishAndDownAfterItOrACancel) {
  RaceRun r;
  const RaceInformationHud& hud = *RaceInformationHud::Instance();
  ASSERT_TRUE(hud.wrongWay);
  auto turnBack = [&] {
    AutoPilot::AiCarController& player = r.PlayerAi();
    const Engine::Transform* point = player.waypointsC[static_cast<size_t>(player.currentWaypoint)].Get();
    ASSERT_NE(point, nullptr);
    player.GetTransform().SetRotation(Engine::Quaternion::LookRotation(-point->Forward()));
    r.w.Frames(3);
  };
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "first race" : "the race entered again");
    ASSERT_NO_FATAL_FAILURE(r.Enter());
    ASSERT_NO_FATAL_FAILURE(r.StartAndRelease());
    r.w.Frames(2);
    EXPECT_FALSE(hud.wrongWay->ActiveSelf()) << "on the grid the car faces along the line";
    ASSERT_NO_FATAL_FAILURE(turnBack());
    EXPECT_TRUE(hud.wrongWay->ActiveSelf()) << "facing back before the finish";
    if (run == 1) break;
    r.w.screen->CancelCurrentEventEventButton();
    r.w.Frames(2);
    EXPECT_FALSE(hud.wrongWay->ActiveSelf()) << "cancelled, the race leaves no sign up";
  }

  // Put just short of the finish (the line's second-to-last point) and turned back there, the
  // car rolls backwards across it at walking pace: the wrong way all the way to the line.
  AutoPilot::AiCarController& player = r.PlayerAi();
  const auto finish = static_cast<int32_t>(player.waypointsC.size()) - 2;
  const Engine::Transform* line = player.waypointsC[static_cast<size_t>(finish)].Get();
  ASSERT_NE(line, nullptr);
  player.currentWaypoint = finish;
  Engine::Vector3 at = line->Position() - line->Forward() * 0.3f;
  player.GetTransform().SetPosition(at);
  player.GetTransform().SetRotation(Engine::Quaternion::LookRotation(-line->Forward()));
  r.w.Frames(3);
  ASSERT_FALSE(player.endRace);
  EXPECT_TRUE(hud.wrongWay->ActiveSelf()) << "facing back at the finish";
  for (int step = 0; step < 100 && !player.endRace; ++step) {
    at = at + line->Forward() * 0.015f;  // 0.75 m/s
    player.GetTransform().SetPosition(at);
    r.w.Frames(1);
    if (!player.endRace) ASSERT_TRUE(hud.wrongWay->ActiveSelf()) << "up all the way to the line";
  }
  ASSERT_TRUE(player.endRace);
  r.w.Frames(1);
  EXPECT_FALSE(player.wrongWay);
  EXPECT_FALSE(hud.wrongWay->ActiveSelf()) << "a finished car is going nowhere";
  ASSERT_TRUE(r.w.Until([&] { return r.w.screen->IsVisible(); }, 600));
  r.w.Seconds(0.2f);
  EXPECT_FALSE(hud.wrongWay->ActiveSelf()) << "behind the result view";
}

// The start view loads the shipped race with what the window draws of it: the road between the
// track's limits with the finish band, and the race line along the racing line in the right-speed
// colour.
TEST(RaceEvent, TheShippedRaceLoadsWithItsRoadFinishAndRaceLineToDraw) {
  for (const char* id : {"GearUpSprint", "PrimeCoastRun"}) {
    SCOPED_TRACE(id);
    RaceRun r;
    ASSERT_NO_FATAL_FAILURE(r.EnterShipped(id));
    const auto* road = r.event->GetGameObject().GetComponent<RaceRoad>();
    ASSERT_NE(road, nullptr);
    const WayPointsManager& track = *r.event->pelkManager->pelkwpManager;
    ASSERT_NE(road->Surface(), nullptr);
    ASSERT_NE(road->Finish(), nullptr);
    const auto& surface = *road->Surface()->GetComponent<Engine::MeshFilter>()->sharedMesh;
    EXPECT_EQ(surface.vertices.size(), 2 * track.waypoints.size());
    EXPECT_TRUE(road->Surface()->ActiveInHierarchy());
    auto* line = dynamic_cast<RaceLineRenderer*>(r.event->raceLineRenderer.Get());
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->RoadLine(), nullptr);
    EXPECT_EQ(line->RoadLine()->positions.size(), track.waypoints.size());
    EXPECT_TRUE(line->RoadLine()->IsActiveAndEnabled());
    EXPECT_EQ(line->RoadLine()->material.color, Managers::ReferenceManager::Instance()->rightSpeedColor);
  }
}

// The shipped races' checkpoints, as the window draws them: numbered from 1 in the order they
// lie along the racing line, each standing on its own racing-line point, its gate model a post
// beyond each track limit and a banner across the road high enough for a car to pass under.
TEST(RaceEvent, TheShippedRacesGatesStandOnTheirPointsOfTheLineAcrossTheRoad) {
  constexpr float kClearance = 3.0f;  // metres above the road under the banner
  for (const char* id : {"GearUpSprint", "PrimeCoastRun"}) {
    SCOPED_TRACE(id);
    RaceRun r;
    ASSERT_NO_FATAL_FAILURE(r.EnterShipped(id));
    const WayPointsManager& track = *r.event->pelkManager->pelkwpManager;
    const std::vector<CheckPoints*> gates = r.event->GetGameObject().GetComponentsInChildren<CheckPoints>();
    ASSERT_FALSE(gates.empty());
    r.StartAndRelease();
    r.w.Frames(50);
    EXPECT_EQ(r.event->GetGameObject().GetComponentsInChildren<CheckPoints>().size(), gates.size()) << "DEBUG";
    for (auto* g : gates) EXPECT_TRUE(g->checkPointModel && g->checkPointModel->ActiveInHierarchy()) << "DEBUG2";
    int32_t lastWaypoint = -1;
    for (size_t k = 0; k < gates.size(); ++k) {
      const CheckPoints& gate = *gates[k];
      SCOPED_TRACE(gate.GetGameObject().Name());
      EXPECT_EQ(gate.myCheckPointNumber, static_cast<int32_t>(k + 1));
      ASSERT_GT(gate.myCheckPointWaypoint, lastWaypoint);
      ASSERT_LT(gate.myCheckPointWaypoint, static_cast<int32_t>(track.waypoints.size()));
      lastWaypoint = gate.myCheckPointWaypoint;
      const auto at = static_cast<size_t>(gate.myCheckPointWaypoint);
      const Engine::Vector3 point = track.waypoints[at]->Position();
      EXPECT_LT(Engine::Vector3::Distance(gate.GetTransform().Position(), point), 0.01f);
      ASSERT_TRUE(gate.checkPointModel);
      EXPECT_TRUE(gate.checkPointModel->ActiveInHierarchy());
      // Beside the road: how far each limit lies from the point, and on which side.
      const Engine::Vector3 left = track.waypointsLeft[at]->Position(), right = track.waypointsRight[at]->Position();
      const Engine::Vector3 across = (right - left).normalized();
      const float halfWidth = Engine::Vector3::Distance(left, right) / 2;
      int postsLeft = 0, postsRight = 0, banners = 0;
      for (const Engine::Renderer* piece : gate.checkPointModel->GetComponentsInChildren<Engine::Renderer>()) {
        const Engine::Transform& t = piece->GetTransform();
        const float side = Engine::Vector3::Dot(t.Position() - point, across);
        const float bottom = t.Position().y - t.LossyScale().y / 2 - point.y;
        if (side < -halfWidth) ++postsLeft;
        if (side > halfWidth) ++postsRight;
        if (std::abs(side) < halfWidth) {
          ++banners;
          EXPECT_GT(bottom, kClearance) << "a piece of the gate stands on the road";
        }
      }
      EXPECT_EQ(postsLeft, 1);
      EXPECT_EQ(postsRight, 1);
      EXPECT_EQ(banners, 1);
    }
  }
}

TEST(RaceEvent, AResetWithinTheSixSecondsShowsNoResultAndRestoresTheCapturedTrafficDensity) {
  RaceRun r;
  Engine::TrafficSystem& traffic = r.w.world.Service<Engine::TrafficSystem>();
  traffic.SetTrafficDensity(7);
  r.Enter();
  r.w.Frames(1);  // the race object's first frame captures the economy's density
  r.StartAndRelease();
  EXPECT_FLOAT_EQ(traffic.TrafficDensity(), 1);
  r.Finish(50);
  r.w.Seconds(3);
  const int32_t cash = r.w.holder->GetPlayerCash();
  r.w.screen->CancelCurrentEventEventButton();
  r.w.Seconds(5);
  EXPECT_FALSE(r.w.screen->IsVisible());
  EXPECT_EQ(r.w.holder->GetPlayerCash(), cash);
  EXPECT_FLOAT_EQ(traffic.TrafficDensity(), static_cast<float>(r.economy->TrafficCars()));
  // The player's car: its race controller off, control back, standing still.
  EXPECT_FALSE(r.w.car->GetGameObject().GetComponent<AutoPilot::AiCarController>()->Enabled());
}

TEST(RaceEvent, CancellingWhileTheRacersLoadReleasesTheLoadedCars) {
  RaceRun r;
  r.Enter();
  r.w.screen->StartEventButton();
  r.w.Frames(3);
  std::vector<Engine::Ref<Engine::GameObject>> loaded;
  for (const RuntimeRacer& racer : r.event->runtimeRacersInformation)
    if (!racer.isPlayer && racer.vehicleHandle && racer.vehicleHandle->instance)
      loaded.emplace_back(racer.vehicleHandle->instance);
  ASSERT_FALSE(loaded.empty());
  ASSERT_FALSE(r.event->raceStarted);
  const Engine::Ref<RaceEvent> event(r.event);
  r.w.screen->CancelCurrentEventEventButton();
  r.w.Frames(2);
  EXPECT_FALSE(event);
  for (const auto& car : loaded) EXPECT_FALSE(car);
  EXPECT_FALSE(r.w.screen->IsVisible());
}

// With the content's driver model, every AI car gets a driver in its car's driver seat.
TEST(RaceEvent, EachAiCarGetsItsDriverModelSeatedInTheDriversSeat) {
  RaceRun r;
  r.w.race.players.aiDriver = "AvatarModel";
  r.Enter();
  r.StartAndRelease();
  r.w.Frames(1);
  int seated = 0;
  for (const RuntimeRacer& racer : r.event->runtimeRacersInformation) {
    if (racer.isPlayer) continue;
    ASSERT_TRUE(racer.vehicleHandler);
    const Engine::GameObject& car = racer.vehicleHandler->GetGameObject();
    auto* vehicle = car.GetComponent<Varkendel::IVehicleEntity>();
    ASSERT_NE(vehicle, nullptr) << car.Name();
    ASSERT_FALSE(vehicle->Seats().empty());
    auto* driver = car.GetComponentInChildren<Avatar::Character::AiDriver>(true);
    ASSERT_NE(driver, nullptr) << car.Name();
    EXPECT_EQ(driver->VehicleEntity(), vehicle);
    if (const Engine::Transform* pose = vehicle->Seats()[0].passengingTransform.Get()) {
      const Engine::Vector3 offset = driver->GetTransform().Position() - pose->Position();
      EXPECT_LT(offset.magnitude(), 1e-3f) << car.Name();
    }
    ++seated;
  }
  EXPECT_EQ(seated, 3);
}

TEST(RaceEvent, TheLevelStartCarriesTheRecordsOwnLevelAndTheTitleAndLevelEndTheClubLevel) {
  RaceRun r("VoltSedan");  // a car of the Prime club
  r.economy->Events().debugAnalyticsEvents = true;
  Engine::LogCapture log;
  r.Enter();
  const int32_t clubLevel = r.economy->ClubRaceLevel(Data::RacingClubType::Prime, r.race->eventLevel);
  ASSERT_NE(clubLevel, r.race->eventLevel);
  EXPECT_EQ(r.w.screen->eventNameText->text,
            Interface::TranslationManager::raceLabel + " Lv. " + std::to_string(clubLevel));
  r.StartAndRelease();
  EXPECT_TRUE(log.Contains("ANALYTICS: LevelStart " + std::to_string(r.race->eventLevel) + " race"));
  r.Finish(40);
  r.w.Seconds(6.5f);
  EXPECT_TRUE(log.Contains("ANALYTICS: LevelEnd " + std::to_string(clubLevel) + " race True"));
}

// The grid against the racer entries: spawn point 0 is the player's, every further one takes the
// next entry until either runs out.
TEST(RaceEvent, TheGridAndTheRacerEntriesDecideWhoIsListed) {
  struct Case {
    int spawnPoints;
    std::vector<std::string> entries;
    std::vector<std::string> listed;  // AI racers, in order
  };
  const std::vector<Case> cases = {
      {1, {"Ash", "Brook", "Cole"}, {}},
      {3, {"A", "B", "C", "D", "E"}, {"A", "B"}},
      {5, {"A", "B"}, {"A", "B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spawnPoints);
    TestSupport::RaceTestWorld w;
    Data::RaceData record;
    for (const std::string& name : c.entries) record.racerInfo.push_back({name});
    Engine::GameObject* root = &w.manager->GetGameObject();
    auto* event = root->AddComponent<RaceEvent>();
    event->eventData = &record;
    event->pelkManager = w.manager;
    for (int i = 0; i < c.spawnPoints; ++i) {
      Engine::GameObject* slot = Engine::GameObject::Create(w.world, "Slot" + std::to_string(i));
      slot->GetTransform().SetPosition({0, 0, -5.0f * static_cast<float>(i)});
      event->spawnPoints.push_back({slot->Name(), Engine::Ref<Engine::Transform>(&slot->GetTransform())});
    }
    w.locations->currentRacingEvent = event;
    AutoPilot::AiCarController* player = w.Car({0, 0, 0}, true, "player");
    w.services.players.playerCar = player->GetGameObject().GetComponent<Vehicles::VehicleHandler>();
    event->InitializeRace();
    ASSERT_TRUE(event->startSpawn);
    std::vector<std::string> listed;
    for (size_t i = 1; i < event->runtimeRacersInformation.size(); ++i) {
      listed.push_back(event->runtimeRacersInformation[i].racerName);
      EXPECT_EQ(event->runtimeRacersInformation[i].spawnPoint.Get(), event->spawnPoints[i].transform.Get());
    }
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(w.services.players.teleports.front(), event->spawnPoints[0].transform->Position());
    if (c.listed.empty()) {
      w.Frames(1);  // the player alone: the race starts on the first frame
      EXPECT_TRUE(event->raceStarted);
    }
  }
}

TEST(RaceEvent, ARecordThatIsNoRaceIsRefusedWithALogLine) {
  TestSupport::RaceTestWorld w;
  Data::ParkingData parking;
  auto* event = w.manager->GetGameObject().AddComponent<RaceEvent>();
  event->eventData = &parking;
  Engine::LogCapture log;
  event->InitializeRace();
  EXPECT_TRUE(log.Contains("ERROR! Race data not found"));
  EXPECT_FALSE(event->startSpawn);
  EXPECT_TRUE(event->runtimeRacersInformation.empty());
}

}  // namespace
}  // namespace GameAssets::Scripts::Racing
