/*
 * Drives a race through the game's own screens and managers, stepping the world frame by frame and
 * noting what happens in a Result. One entry point spawns the profile's car and opens the start
 * view directly; the other takes the session's car and drives it into the nearest race location.
 * Both then hand over to the same routine, which unlocks and starts the event, follows it to the
 * result view and reads standings, prize and records. Once the run has set something up, it ends
 * through a `leave` callback that cancels the event, also on failure. Describe turns the Result
 * into text.
 */
#include "app/HeadlessRace.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/HeadlessDrive.h"
#include "app/HeadlessSteps.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/util/NumberText.h"
#include "engine/vehicle/VehicleController.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "screens/locations/LocationTrigger.h"
#include "screens/menus/HowToPlayScreen.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/autopilot/AiCommands.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/RaceEvent.h"
#include "systems/events/VehicleEventScreen.h"
#include "systems/player/PlayerManager.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/RaceStatistics.h"
#include "systems/tools/Extensions.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/input/ScriptedCarInput.h"

namespace GameAssets::Scripts::Data {

namespace {

using AutoPilot::AiCarController;

// Keeps to the racing line at `speedKmh`: the steering its own race controller works out, the
// throttle by speed; at 0 it stands with the handbrake on.
void ScriptPlayer(Engine::VehicleController& controller, AiCarController& ai, float speedKmh) {
  // The script stays installed after this call, so it holds a Ref to the race controller and gives
  // neutral inputs once that is gone.
  Input::ScriptedCarInput::Of(controller).script = [race = Engine::Ref<AiCarController>(&ai),
                                                    speedKmh](const Engine::VehicleController& car) {
    Engine::VehicleInputs in;
    const AiCarController* a = race.Get();
    if (!a) return in;
    if (speedKmh <= 0) {
      in.handbrake = 1;
      return in;
    }
    in.steer =
        std::clamp(a->calculatedSteering, -AutoPilot::AiCommands::kMaxSteering, AutoPilot::AiCommands::kMaxSteering);
    if (speedKmh >= HeadlessRace::kRacingPace) {
      // At racing pace: the throttle and brake its race controller works out, as an AI car's.
      in.throttle = a->calculatedThrottle;
      in.brake = a->calculatedBrake;
      return in;
    }
    // Below racing pace there is no braking: with a target of 60, a car at 59 gets throttle 0.6
    // and a car at 60 gets none and coasts.
    in.throttle = car.Speed() < speedKmh ? 0.6f : 0.0f;
    return in;
  };
}

std::string Money(int32_t value) { return Engine::NumberText::Spaced(value, 0); }

// A missing text reads as empty, so a start view without some element still gives a step line.
std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text : std::string(); }

// What the run needs of the world, and the steps it reports.
struct RunSteps : HeadlessSteps {
  // The base is handed the result's own steps and error, so the Result has to outlive the run.
  RunSteps(Engine::World& world, HeadlessRace::Result& result, const std::function<void(const std::string&)>& print)
      : HeadlessSteps(world, result.steps, result.error, "Race not run: ", HeadlessRace::kStep, print),
        result(result) {}
  HeadlessRace::Result& result;
};

// Map coordinates in whole numbers, height left out: (12.6, 3, -4.4) gives "(13, -4)".
std::string Place(const Engine::Vector3& p) {
  return "(" + std::to_string(static_cast<int32_t>(std::lround(p.x))) + ", " +
         std::to_string(static_cast<int32_t>(std::lround(p.z))) + ")";
}

// The separator goes in front of each id once there is text, so "a" and "b" give "a, b" and an
// empty list gives an empty string.
std::string ListOf(const std::vector<std::string>& ids) {
  std::string out;
  for (const std::string& id : ids) out += (out.empty() ? "" : ", ") + id;
  return out;
}

}  // namespace

// The ids come in the order in which the resources are loaded; they are not sorted.
std::vector<std::string> HeadlessRace::RaceIds(Engine::World& world) {
  std::vector<std::string> ids;
  for (const RaceData* race : Engine::Resources::LoadAll<RaceData>(world)) ids.push_back(race->Id());
  return ids;
}

namespace {

// The part of a run from the open start view on: unlock, start, AI loading, countdown, race,
// finish and the result view. `leave` ends the event when the run stops.
void FromStartView(RunSteps& run, RaceData& race, const HeadlessRace::Options& options,
                   const std::function<void()>& leave) {
  Engine::World& world = run.world;
  HeadlessRace::Result& result = run.result;
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  Interface::VehicleEventScreen* screen = Interface::VehicleEventScreen::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  Managers::PlayerManager* player = Managers::PlayerManager::Instance();
  Vehicles::VehicleHandler* car = player->CurrentVehicleHandler();
  const bool locked = screen->unlockButton && screen->unlockButton->ActiveSelf();
  run.Step("Start view: " + TextOf(screen->eventNameText) + ", prizes " + TextOf(screen->startPrizeElementText[0]) +
           " / " + TextOf(screen->startPrizeElementText[1]) + " / " + TextOf(screen->startPrizeElementText[2]) +
           ", energy price " + TextOf(screen->startEnergyPriceText) + (locked ? ", locked" : ""));
  if (locked) {
    const int32_t cash = holder->GetPlayerCash();
    screen->UnlockEventButton();
    // The button still being active is the sign that the unlock was refused.
    if (screen->unlockButton->ActiveSelf()) {
      run.Fail("the race is locked and the wallet cannot pay " + TextOf(screen->startUnlockPriceText));
      leave();
      return;
    }
    // The price is taken from the wallet, not from the label: 5000 cash before and 3500 after
    // gives 1500.
    run.Step("Unlocked for " + Money(cash - holder->GetPlayerCash()) + " cash");
  }

  result.energyBefore = player->CurrentMp();
  screen->StartEventButton();
  result.energyAfter = player->CurrentMp();
  // The cast gives null both when no event is running and when the running one is of another type,
  // and either counts as a refused start.
  auto* event = dynamic_cast<Racing::RaceEvent*>(locations->currentRacingEvent.Get());
  if (screen->IsVisible() || !event || !event->startSpawn) {
    run.Fail("the start was refused (energy " + std::to_string(result.energyBefore) + ")");
    leave();
    return;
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
  Engine::VehicleController* controller = car ? car->carController.Get() : nullptr;
  if (controller) ScriptPlayer(*controller, *playerAi, options.playerSpeedKmh);
  bool released = false;
  // `count` goes up while the printed number goes down: with a total of 3, the counts 1, 2 and 3
  // print 3, 2 and 1.
  const auto countListener = statistics->onInitialCounting.Add(
      [&](int32_t count, int32_t total) { run.Step("Countdown: " + std::to_string(total - count + 1)); });
  // Called from within world.Step, so the frame that releases the cars is already handled as a
  // race frame by the loop below.
  const auto startListener = statistics->onRaceStart.Add([&] {
    released = true;
    run.Step("GO!");
  });

  // AI loading, countdown, race, finish and the result view, frame by frame.
  std::vector<bool> reported;
  // Whether each racer was ahead of the player in the previous frame, by the same index as the
  // event's racer list; an overtake is a change from false to true.
  std::vector<bool> aheadOfPlayer;
  bool playerFinished = false;
  // The event pays the prize as it opens its result view: the prize is the cash gained since the finish.
  int32_t cashAtFinish = 0;
  // Rounded rather than cut off, as a float division that lands just under a whole number would
  // otherwise lose a frame.
  const auto maxFrames = static_cast<int32_t>(std::lround(options.maxSeconds / HeadlessRace::kStep));
  const auto leaveFrames = static_cast<int32_t>(std::lround(options.leaveAfterFinishSeconds / HeadlessRace::kStep));
  int32_t raceFrames = 0;
  Engine::Vector3 releasedAt;
  int32_t finishedFrames = 0;
  bool loading = true;
  bool left = false;
  bool ended = false;  // the race event was reset under the run
  const auto resultShown = [&] {
    return screen->IsVisible() && screen->eventCompleteUi && screen->eventCompleteUi->ActiveSelf();
  };
  // Two limits work together: raceFrames counts only frames after the release, while result.frames
  // counts loading and countdown too and may run kMaxSetUpFrames further. A slow load therefore
  // does not eat into the race time, but a race that never starts still ends.
  for (; raceFrames < maxFrames && result.frames < maxFrames + HeadlessRace::kMaxSetUpFrames; ++result.frames) {
    // The player's car takes its input from the scripted driver, whatever enabled its own since.
    if (controller) ScriptPlayer(*controller, *playerAi, options.playerSpeedKmh);
    world.Step(HeadlessRace::kStep);
    // Checked right after the step and before the event is read again, because the step itself can
    // end the event.
    if (locations->currentRacingEvent.Get() != event) {
      ended = true;
      break;
    }
    const std::vector<Racing::RuntimeRacer>& racers = event->runtimeRacersInformation;
    // The list can grow while racers load. Resizing keeps the flags already set and gives new
    // racers false.
    reported.resize(racers.size(), false);
    aheadOfPlayer.resize(racers.size(), false);
    for (size_t i = 0; i < racers.size(); ++i)
      if (!racers[i].isPlayer && racers[i].isReady && !reported[i]) {
        reported[i] = true;
        ++result.aiRacers;
        // result.frames goes up only at the end of the loop, so the frame just stepped is one
        // more: a racer ready after the very first step is loaded on frame 1.
        result.aiLoadFrames.push_back(result.frames + 1);
        run.Step("AI racer " + racers[i].racerName + " (" + racers[i].assetReference + ") loaded on frame " +
                 std::to_string(result.frames + 1));
      }
    // `loading` makes this a single report, though raceStarted stays of interest in the frames
    // that follow.
    if (loading && event->raceStarted) {
      loading = false;
      run.Step("All " + std::to_string(racers.size()) + " racers ready: the countdown starts");
    }
    if (!event->raceStarted) continue;
    if (!released) {
      // Still in the countdown: the order on the grid is taken as the starting point, so a racer
      // placed 2 ahead of a player placed 4 is not counted as an overtake at the release.
      ++result.releasedAfterFrames;
      for (size_t i = 0; i < racers.size(); ++i)
        if (const AiCarController* ai = racers[i].vehicleAi.Get())
          aheadOfPlayer[i] = ai->racePosition < playerAi->racePosition;
      continue;
    }
    // The first race frame fixes the starting point and raises raceFrames to 1.
    if (raceFrames++ == 0) releasedAt = playerAi->GetTransform().Position();
    // The greatest straight-line distance from the starting point, so driving back towards it on a
    // circuit does not lower the value.
    result.playerMovedMetres =
        std::max(result.playerMovedMetres, Engine::Vector3::Distance(releasedAt, playerAi->GetTransform().Position()));
    // Starts from the player and is then narrowed by each AI racer. A racer without a controller
    // is passed over and does not hold the result back.
    bool allFinished = playerAi->endRace;
    for (size_t i = 0; i < racers.size(); ++i) {
      const AiCarController* ai = racers[i].vehicleAi.Get();
      if (racers[i].isPlayer || !ai) continue;
      const bool ahead = ai->racePosition < playerAi->racePosition;
      // A lower position is further ahead. With the player in place 3, a racer going from 4 to 2
      // is recorded once; if it falls behind and passes again, it is recorded again. Once the
      // player has finished, passing no longer counts.
      if (ahead && !aheadOfPlayer[i] && !playerAi->endRace) {
        const Engine::Vector3 beside = playerAi->GetTransform().InverseTransformPoint(ai->GetTransform().Position());
        // In the player car's own space a negative x is the left side. The distance changes sign
        // on the way in: a currentDistance of -120 is kept as 120 metres into the race.
        result.overtakes.push_back({racers[i].racerName, beside.x < 0, -ai->currentDistance});
      }
      aheadOfPlayer[i] = ahead;
      allFinished = allFinished && ai->endRace;
    }
    // Overwritten in each race frame, so it tells how things stood in the last one looked at.
    result.allFinished = allFinished;
    if (playerAi->endRace && !playerFinished) {
      playerFinished = true;
      // Taken once, on the first frame that shows the player finished, as the base from which the
      // prize is worked out.
      cashAtFinish = holder->GetPlayerCash();
      run.Step("The player finished in place " + std::to_string(playerAi->racePosition) + " after " +
               Tools::Extensions::TimeFormat(playerAi->totalTime));
    }
    // A negative leaveAfterFinishSeconds turns early leaving off. The counter comes last in the
    // condition, so it runs only after the finish, and the finishing frame counts as 1; a setting
    // of 0 leaves in that same frame.
    if (playerFinished && options.leaveAfterFinishSeconds >= 0 && ++finishedFrames >= leaveFrames) {
      left = true;
      break;
    }
    if (resultShown()) break;
  }
  // Both listeners refer to locals of this function, so they are removed before it can return.
  statistics->onInitialCounting.Remove(countListener);
  statistics->onRaceStart.Remove(startListener);

  // The standings' order as it stands, read while the event is still there.
  const auto readStandings = [&] {
    // Follows the order of the statistics' list and skips controllers that are gone. Name and car
    // are looked up by matching the controller in the event's racer list, since the controller
    // supplies only finish, time and position here.
    for (const Engine::Ref<AiCarController>& ref : statistics->opponentsVar) {
      const AiCarController* ai = ref.Get();
      if (!ai) continue;
      HeadlessRace::Racer racer;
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
  };
  if (left) {
    // Read before the cancel, which ends the event the standings come from.
    readStandings();
    const int32_t cash = holder->GetPlayerCash();
    screen->CancelCurrentEventEventButton();
    // The condition is never true, so the full 6 seconds of frames are stepped; this gives a late
    // result view or payment time to show up in the step below.
    run.FramesUntil([] { return false; }, static_cast<int32_t>(std::lround(6 / HeadlessRace::kStep)));
    run.Step(std::string("Left the race ") + Engine::NumberText::Spaced(options.leaveAfterFinishSeconds, 1) +
             " s after the finish: " + (resultShown() ? "the result view opened" : "no result view") + ", cash " +
             (holder->GetPlayerCash() == cash ? "unchanged" : "changed"));
  } else if (!resultShown()) {
    // Three reasons are told apart: the event vanished during the run, the player finished but no
    // view came, or the time ran out before the finish.
    run.Fail(ended ? std::string("the race event ended ") + (playerFinished ? "after" : "before") +
                         " the player's finish without its result view (frame " + std::to_string(result.frames) + ")"
             : playerFinished
                 ? "the result view did not open (" + std::to_string(raceFrames) + " frames of the race; the screen " +
                       (screen->IsVisible() ? "shown" : "hidden") + ")"
                 : "the player did not finish within the time allowed");
  } else {
    // Waits at most about a second for the rank to be filled in; with no rank text at all there is
    // nothing to wait for.
    run.FramesUntil([&] { return !screen->completeRankText || !screen->completeRankText->text.empty(); },
                    static_cast<int32_t>(std::lround(1 / HeadlessRace::kStep)));
    world.Step(HeadlessRace::kStep);
    result.finished = true;
    // With 10000 cash at the finish and 12000 now, the prize is 2000.
    result.prize = holder->GetPlayerCash() - cashAtFinish;
    result.place = playerAi->racePosition;
    const RacingClubType club = player->currentVehicleData->racingClubType;
    // Best place and best time are stored under an index that depends on both the car's club and
    // the race, so both reads share it.
    const int32_t index = economy->ClubRaceIndex(club, race.entityIndex);
    result.bestPosition = holder->GetBestRacePosition(index);
    result.bestTime = holder->GetBestRaceFinish(index);
    run.Step("Result view 6 s after the finish: " + TextOf(screen->completePrizeText) + ", saved");
  }
  // Leaving early has already filled the standings, and a second read would list each racer twice.
  // Here it must come before `leave`, which cancels the event.
  if (!left) readStandings();
  leave();
}

// The managers a run needs and no event running; false (with the reason) otherwise.
bool Ready(RunSteps& run) {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  if (!locations || !Interface::VehicleEventScreen::Instance() || !Progress::DataHolder::Instance() ||
      !Economy::EconomyManager::Instance())
    return run.Fail("the locations, the event screen, the profile or the economy is missing");
  if (locations->currentRacingEvent || locations->currentParkingEvent) return run.Fail("another event is running");
  if (!Managers::PlayerManager::Instance()) return run.Fail("there is no player manager");
  return true;
}

// Ends what runs of the event and steps a frame.
void EndEvent(Engine::World& world) {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  Interface::VehicleEventScreen* screen = Interface::VehicleEventScreen::Instance();
  // The cancel is pressed only if there is an event or an open view to end; the frame is stepped
  // in either case.
  if (locations->currentRacingEvent || locations->currentParkingEvent || screen->IsVisible())
    screen->CancelCurrentEventEventButton();
  world.Step(HeadlessRace::kStep);
}

}  // namespace

HeadlessRace::Result HeadlessRace::Run(Engine::World& world, const std::string& raceId, float maxSeconds,
                                       const std::function<void(const std::string&)>& print) {
  // Only the time limit is set here; the other options keep their defaults.
  Options options;
  options.maxSeconds = maxSeconds;
  return Run(world, raceId, options, print);
}

HeadlessRace::Result HeadlessRace::Run(Engine::World& world, const std::string& raceId, const Options& options,
                                       const std::function<void(const std::string&)>& print) {
  // Makes this the current world before the Instance() calls further down.
  Engine::World::Scope scope(world);
  Result result;
  RunSteps run(world, result, print);
  const std::vector<std::string> ids = RaceIds(world);
  RaceData* race = nullptr;
  // The search does not stop at a match, so of several races with the same id the last one is
  // taken.
  for (RaceData* r : Engine::Resources::LoadAll<RaceData>(world))
    if (r->Id() == raceId) race = r;
  if (!race) {
    run.Fail("there is no race '" + raceId + "'; the races are: " + ListOf(ids));
    return result;
  }
  result.raceId = race->Id();
  if (!Ready(run)) return result;
  Interface::VehicleEventScreen* screen = Interface::VehicleEventScreen::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();

  // The open world: the profile's car at the race's location, spawned by the player manager.
  Managers::PlayerManager* player = Managers::PlayerManager::Instance();
  // This run spawned the car itself, so leaving also releases it and steps a further frame.
  const auto leave = [&] {
    EndEvent(world);
    player->ReleasePreviewVehicle();
    world.Step(kStep);
  };
  if (!player->currentVehicleData) {
    run.Fail("the profile has no car");
    leave();
    return result;
  }
  player->StartCoroutine(player->SpawnPlayerVehicle(race->eventVehicleSpawn, player->currentVehicleData));
  // The spawn is a coroutine spread over frames. It can also end without a car, so the handler is
  // checked as well as the end of the processing.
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
  // Recorded before SaveData, so that the save holds the new location.
  holder->SetActiveLocation(player->currentVehicleData->entityIndex, race->entityIndex);
  holder->SaveData();
  screen->StartCoroutine(screen->ShowVehicleEventScreen(race, nullptr));
  if (!run.FramesUntil([&] { return screen->IsVisible(); }, kMaxSetUpFrames)) {
    run.Fail("the start view did not open (the race template '" + race->entityPrefabName + "' did not load)");
    leave();
    return result;
  }
  FromStartView(run, *race, options, leave);
  return result;
}

// Works on a session that already has its car in the world, where Run spawns one.
HeadlessRace::Result HeadlessRace::RunFromOpenWorld(Engine::World& world, const Options& options,
                                                    const std::function<void(const std::string&)>& print) {
  Engine::World::Scope scope(world);
  Result result;
  RunSteps run(world, result, print);
  if (!Ready(run)) return result;
  Managers::PlayerManager* player = Managers::PlayerManager::Instance();
  Interface::VehicleEventScreen* screen = Interface::VehicleEventScreen::Instance();
  Vehicles::VehicleHandler* car = player->CurrentVehicleHandler();
  if (!car || !player->currentVehicleData) {
    run.Fail("the session spawned no car");
    return result;
  }
  const Engine::Vector3 from = car->GetTransform().Position();
  Locations::LocationTrigger* trigger = HeadlessDrive::NearestRaceTrigger(world, from);
  if (!trigger) {
    run.Fail("the open world has no race location");
    return result;
  }
  auto* race = dynamic_cast<RaceData*>(trigger->eventData);
  result.raceId = race->Id();
  // Only the event is ended; the car belongs to the session and stays.
  const auto leave = [&] { EndEvent(world); };
  // An empty string means the player is in the car; otherwise it is the reason for the failure.
  if (const std::string why = HeadlessDrive::Board(world); !why.empty()) {
    run.Fail(why);
    return result;
  }
  const Engine::Vector3 target = trigger->GetTransform().Position();
  // The distance is measured in all three axes, though the printed places leave out height: an
  // offset of (300, 0, 400) gives 500 m.
  run.Step("Profile '" + Progress::DataHolder::Instance()->ProfileName() + "': " + player->currentVehicleData->Id() +
           " boarded at " + Place(from) + ", driving to " + race->entityName + " at " + Place(target) + ", " +
           std::to_string(static_cast<int32_t>(std::lround((target - from).magnitude()))) + " m away");

  // The drive: the location's trigger stops the car and opens the start view.
  int32_t frames = 0;
  // The time limit covers the drive alone; the race that follows counts its own frames against the
  // same number of seconds.
  const auto maxFrames = static_cast<int32_t>(std::lround(options.maxSeconds / kStep));
  // The condition also does the driving: each time it is asked, it heads the car for the target
  // again and then looks whether the start view has opened.
  const bool arrived = run.FramesUntil(
      [&] {
        ++frames;
        if (Engine::VehicleController* controller = car->carController.Get())
          HeadlessDrive::HeadFor(*controller, target, HeadlessDrive::kSpeedKmh);
        return screen->IsVisible();
      },
      maxFrames);
  if (!arrived) {
    run.Fail("the car did not reach " + race->entityName + " (it stands at " + Place(car->GetTransform().Position()) +
             ")");
    leave();
    return result;
  }
  run.Step("Drove into " + race->entityName + " after " + std::to_string(frames) + " frames: the start view opened");
  FromStartView(run, *race, options, leave);
  return result;
}

// The id is passed in because result.raceId stays empty when no race was found. A result with an
// error gives one line and leaves out standings and prize.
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
    // Compares addresses to find the last racer, so the loop has to go by reference; a copy would
    // never match and would leave a comma at the end.
    if (&r != &result.standings.back()) out << ",";
  }
  out << "\nPlace " << result.place << ", prize " << Money(result.prize) << " cash; best place " << result.bestPosition
      << ", best time " << Tools::Extensions::TimeFormat(result.bestTime);
  return out.str();
}

}  // namespace GameAssets::Scripts::Data
