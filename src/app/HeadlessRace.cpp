#include "app/HeadlessRace.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "data/game/RaceData.h"
#include "data/game/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/util/NumberText.h"
#include "engine/vehicle/VehicleController.h"
#include "progress/economy/EconomyManager.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "screens/menus/HowToPlayScreen.h"
#include "vehicles/VehicleHandler.h"
#include "vehicles/autopilot/AiCarController.h"
#include "vehicles/autopilot/AiCommands.h"
#include "vehicles/events/RaceEvent.h"
#include "vehicles/events/VehicleEventScreen.h"
#include "vehicles/player/manager/PlayerManager.h"
#include "vehicles/racing/RaceManager.h"
#include "vehicles/racing/RaceStatistics.h"
#include "vehicles/tools/Extensions.h"

namespace GameAssets::Scripts::Data {

namespace {

using AutoPilot::AiCarController;

// Keeps to the racing line at a modest pace: the steering its own race controller works out,
// the throttle by speed.
void ScriptPlayer(Engine::VehicleController& controller, AiCarController& ai) {
  controller.playerInput = [car = Engine::Ref<Engine::VehicleController>(&controller),
                            race = Engine::Ref<AiCarController>(&ai)] {
    Engine::VehicleInputs in;
    const Engine::VehicleController* c = car.Get();
    const AiCarController* a = race.Get();
    if (!c || !a) return in;
    in.steer =
        std::clamp(a->calculatedSteering, -AutoPilot::AiCommands::kMaxSteering, AutoPilot::AiCommands::kMaxSteering);
    in.throttle = c->Speed() < HeadlessRace::kPlayerSpeedKmh ? 0.6f : 0.0f;
    return in;
  };
}

std::string Money(int32_t value) { return Engine::NumberText::Spaced(value, 0); }

std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text : std::string(); }

// What the run needs of the world, and the steps it reports.
struct RunSteps {
  Engine::World& world;
  HeadlessRace::Result& result;
  const std::function<void(const std::string&)>& print;

  void Step(const std::string& line) {
    result.steps.push_back(line);
    if (print) print(line);
  }
  bool Fail(const std::string& why) {
    result.error = why;
    Step("Race not run: " + why);
    return false;
  }
  // Frames until `done` holds, at most `frames` of them.
  template <class Done>
  bool FramesUntil(Done done, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
      if (done()) return true;
      world.Step(HeadlessRace::kStep);
    }
    return done();
  }
};

std::string ListOf(const std::vector<std::string>& ids) {
  std::string out;
  for (const std::string& id : ids) out += (out.empty() ? "" : ", ") + id;
  return out;
}

}  // namespace

std::vector<std::string> HeadlessRace::RaceIds(Engine::World& world) {
  std::vector<std::string> ids;
  for (const RaceData* race : Engine::Resources::LoadAll<RaceData>(world)) ids.push_back(race->Id());
  return ids;
}

HeadlessRace::Result HeadlessRace::Run(Engine::World& world, const std::string& raceId, float maxSeconds,
                                       const std::function<void(const std::string&)>& print) {
  Engine::World::Scope scope(world);
  Result result;
  RunSteps run{world, result, print};
  const std::vector<std::string> ids = RaceIds(world);
  RaceData* race = nullptr;
  for (RaceData* r : Engine::Resources::LoadAll<RaceData>(world))
    if (r->Id() == raceId) race = r;
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  Interface::VehicleEventScreen* screen = Interface::VehicleEventScreen::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  if (!race) {
    run.Fail("there is no race '" + raceId + "'; the races are: " + ListOf(ids));
    return result;
  }
  if (!locations || !screen || !holder || !economy) {
    run.Fail("the locations, the event screen, the profile or the economy is missing");
    return result;
  }
  if (locations->currentRacingEvent || locations->currentParkingEvent) {
    run.Fail("another event is running");
    return result;
  }

  // The open world: the profile's car at the race's location, spawned by the player manager.
  Managers::PlayerManager* player = Managers::PlayerManager::Instance();
  if (!player) {
    run.Fail("there is no player manager");
    return result;
  }
  const auto leave = [&] {
    if (locations->currentRacingEvent || locations->currentParkingEvent || screen->IsVisible())
      screen->CancelCurrentEventEventButton();
    player->ReleasePreviewVehicle();
    world.Step(kStep);
  };
  if (!player->currentVehicleData) {
    run.Fail("the profile has no car");
    leave();
    return result;
  }
  player->StartCoroutine(player->SpawnPlayerVehicle(race->eventVehicleSpawn, player->currentVehicleData));
  if (!run.FramesUntil([&] { return !player->processingVehicle; }, kMaxSetUpFrames) ||
      !player->CurrentVehicleHandler()) {
    run.Fail("the profile's car '" + player->currentVehicleData->Id() + "' did not spawn (template '" +
             player->currentVehicleData->entityPrefabName + "')");
    leave();
    return result;
  }
  player->EnableVehiclePhysics();
  Vehicles::VehicleHandler* car = player->CurrentVehicleHandler();
  run.Step("Profile '" + holder->ProfileName() + "': " + player->currentVehicleData->Id() + " in the open world at " +
           race->entityName);

  // Into the race's location: the car stops, the location is recorded and saved, the start view opens.
  car->EnableVehicleControl(false, false, false);
  holder->SetActiveLocation(player->currentVehicleData->entityIndex, race->entityIndex);
  holder->SaveData();
  screen->StartCoroutine(screen->ShowVehicleEventScreen(race, nullptr));
  if (!run.FramesUntil([&] { return screen->IsVisible(); }, kMaxSetUpFrames)) {
    run.Fail("the start view did not open (the race template '" + race->entityPrefabName + "' did not load)");
    leave();
    return result;
  }
  const bool locked = screen->unlockButton && screen->unlockButton->ActiveSelf();
  run.Step("Start view: " + TextOf(screen->eventNameText) + ", prizes " + TextOf(screen->startPrizeElementText[0]) +
           " / " + TextOf(screen->startPrizeElementText[1]) + " / " + TextOf(screen->startPrizeElementText[2]) +
           ", energy price " + TextOf(screen->startEnergyPriceText) + (locked ? ", locked" : ""));
  if (locked) {
    const int32_t cash = holder->GetPlayerCash();
    screen->UnlockEventButton();
    if (screen->unlockButton->ActiveSelf()) {
      run.Fail("the race is locked and the wallet cannot pay " + TextOf(screen->startUnlockPriceText));
      leave();
      return result;
    }
    run.Step("Unlocked for " + Money(cash - holder->GetPlayerCash()) + " cash");
  }

  result.energyBefore = player->CurrentMp();
  screen->StartEventButton();
  result.energyAfter = player->CurrentMp();
  auto* event = dynamic_cast<Racing::RaceEvent*>(locations->currentRacingEvent.Get());
  if (screen->IsVisible() || !event || !event->startSpawn) {
    run.Fail("the start was refused (energy " + std::to_string(result.energyBefore) + ")");
    leave();
    return result;
  }
  run.Step("Started: energy " + std::to_string(result.energyBefore) + " -> " + std::to_string(result.energyAfter));
  // Low energy opens its help screen once, which stops the game's time until the player closes it.
  if (Interface::HowToPlayScreen* help = Interface::HowToPlayScreen::Instance(); help && help->IsVisible()) {
    help->Hide();
    run.Step("The energy help opened and was closed");
  }
  if (player->GetRandomAiDriver().empty())
    run.Step("No AI driver models in the content: the AI cars race without drivers");

  Racing::RaceStatistics* statistics = event->pelkManager->pelkStatistics.Get();
  AiCarController* playerAi = event->playerData.vehicleAi.Get();
  if (Engine::VehicleController* controller = car->carController.Get()) ScriptPlayer(*controller, *playerAi);
  bool released = false;
  const auto countListener = statistics->onInitialCounting.Add(
      [&](int32_t count, int32_t total) { run.Step("Countdown: " + std::to_string(total - count + 1)); });
  const auto startListener = statistics->onRaceStart.Add([&] {
    released = true;
    run.Step("GO!");
  });

  // AI loading, countdown, race, finish and the result view, frame by frame.
  std::vector<bool> reported;
  std::vector<bool> aheadOfPlayer;
  bool playerFinished = false;
  const auto maxFrames = static_cast<int32_t>(std::lround(maxSeconds / kStep));
  int32_t raceFrames = 0;
  bool loading = true;
  for (; raceFrames < maxFrames && result.frames < maxFrames + kMaxSetUpFrames; ++result.frames) {
    world.Step(kStep);
    if (locations->currentRacingEvent.Get() != event) break;
    const std::vector<Racing::RuntimeRacer>& racers = event->runtimeRacersInformation;
    reported.resize(racers.size(), false);
    aheadOfPlayer.resize(racers.size(), false);
    for (size_t i = 0; i < racers.size(); ++i)
      if (!racers[i].isPlayer && racers[i].isReady && !reported[i]) {
        reported[i] = true;
        ++result.aiRacers;
        run.Step("AI racer " + racers[i].racerName + " (" + racers[i].assetReference + ") loaded on frame " +
                 std::to_string(result.frames + 1));
      }
    if (loading && event->raceStarted) {
      loading = false;
      run.Step("All " + std::to_string(racers.size()) + " racers ready: the countdown starts");
    }
    if (!event->raceStarted) continue;
    if (!released) {
      ++result.releasedAfterFrames;
      for (size_t i = 0; i < racers.size(); ++i)
        if (const AiCarController* ai = racers[i].vehicleAi.Get())
          aheadOfPlayer[i] = ai->racePosition < playerAi->racePosition;
      continue;
    }
    ++raceFrames;
    bool allFinished = playerAi->endRace;
    for (size_t i = 0; i < racers.size(); ++i) {
      const AiCarController* ai = racers[i].vehicleAi.Get();
      if (racers[i].isPlayer || !ai) continue;
      const bool ahead = ai->racePosition < playerAi->racePosition;
      if (ahead && !aheadOfPlayer[i] && !playerAi->endRace) {
        const Engine::Vector3 beside = playerAi->GetTransform().InverseTransformPoint(ai->GetTransform().Position());
        result.overtakes.push_back({racers[i].racerName, beside.x < 0, -ai->currentDistance});
      }
      aheadOfPlayer[i] = ahead;
      allFinished = allFinished && ai->endRace;
    }
    result.allFinished = allFinished;
    if (playerAi->endRace && !playerFinished) {
      playerFinished = true;
      run.Step("The player finished in place " + std::to_string(playerAi->racePosition) + " after " +
               Tools::Extensions::TimeFormat(playerAi->totalTime));
    }
    if (screen->IsVisible() && screen->eventCompleteUi && screen->eventCompleteUi->ActiveSelf()) break;
  }
  statistics->onInitialCounting.Remove(countListener);
  statistics->onRaceStart.Remove(startListener);

  const bool resultShown = screen->IsVisible() && screen->eventCompleteUi && screen->eventCompleteUi->ActiveSelf();
  if (!resultShown) {
    run.Fail(playerFinished ? "the result view did not open" : "the player did not finish within the time allowed");
  } else {
    const int32_t cashBefore = holder->GetPlayerCash();
    run.FramesUntil([&] { return !screen->completeRankText || !screen->completeRankText->text.empty(); },
                    static_cast<int32_t>(std::lround(1 / kStep)));
    world.Step(kStep);
    result.finished = true;
    result.prize = holder->GetPlayerCash() - cashBefore;
    result.place = playerAi->racePosition;
    const RacingClubType club = player->currentVehicleData->racingClubType;
    const int32_t index = economy->ClubRaceIndex(club, race->entityIndex);
    result.bestPosition = holder->GetBestRacePosition(index);
    result.bestTime = holder->GetBestRaceFinish(index);
    run.Step("Result view 6 s after the finish: " + TextOf(screen->completePrizeText) + ", saved");
  }
  for (const Engine::Ref<AiCarController>& ref : statistics->opponentsVar) {
    const AiCarController* ai = ref.Get();
    if (!ai) continue;
    Racer racer;
    for (const Racing::RuntimeRacer& r : event->runtimeRacersInformation)
      if (r.vehicleAi.Get() == ai) {
        racer.name = r.racerName;
        racer.car = r.isPlayer ? player->currentVehicleData->entityPrefabName : r.assetReference;
        racer.player = r.isPlayer;
      }
    racer.finished = ai->endRace;
    racer.totalTime = ai->totalTime;
    racer.position = ai->racePosition;
    result.standings.push_back(racer);
  }
  leave();
  return result;
}

std::string HeadlessRace::Describe(const std::string& raceId, const Result& result) {
  std::ostringstream out;
  if (!result.error.empty()) {
    out << "Race " << raceId << " not finished: " << result.error;
    return out.str();
  }
  out << "Race " << raceId << ": " << result.standings.size() << " cars released after " << result.releasedAfterFrames
      << " frames of countdown, " << result.frames << " frames in all";
  for (const Overtake& o : result.overtakes)
    out << "\nOvertake: " << o.by << " passed the player on the " << (o.onLeft ? "left" : "right") << ", "
        << static_cast<int32_t>(std::lround(o.atDistance)) << " m into the race";
  out << "\nFinish:";
  for (const Racer& r : result.standings) {
    out << " " << r.position << ". " << r.name << (r.player ? " (player)" : "") << " ";
    out << (r.finished ? Tools::Extensions::TimeFormat(r.totalTime) : std::string("did not finish"));
    if (&r != &result.standings.back()) out << ",";
  }
  out << "\nPlace " << result.place << ", prize " << Money(result.prize) << " cash; best place " << result.bestPosition
      << ", best time " << Tools::Extensions::TimeFormat(result.bestTime);
  return out.str();
}

}  // namespace GameAssets::Scripts::Data
