#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// A whole race of the content run headless, the road a player takes: the profile's car in the
// open world at the race's location (or driven there from where the session spawned it), the
// event screen's start view, the energy price, the AI
// racers loading one per frame, the countdown, the race with the player's car driven by a
// scripted driver that follows its own race controller's commands at a modest pace, the finish,
// and the result view that pays the prize, keeps the best results and saves. The clock is stepped
// by hand. The world must hold the content, the managers, the player manager and the screens
// (HeadlessGameStart) and a loaded profile.
class HeadlessRace {
 public:
  static constexpr float kStep = 1.0f / 50.0f;     // one physics step per frame
  static constexpr float kPlayerSpeedKmh = 50;     // the scripted player's pace
  static constexpr float kRacingPace = 1000;       // a pace that stands for "as the AI drives"
  static constexpr int32_t kMaxSetUpFrames = 600;  // to open the start view

  struct Racer {
    std::string name;
    std::string car;
    bool player = false;
    bool finished = false;
    float totalTime = 0;
    int32_t position = 0;
  };
  struct Overtake {
    std::string by;        // the AI car's racer name
    bool onLeft = false;   // passed with the player's car on its right
    float atDistance = 0;  // metres along the racing line
  };
  struct Result {
    std::string raceId;              // the race record's id, once known
    std::string error;               // empty when the race ran to its result view
    std::vector<std::string> steps;  // what happened, in order, as printed
    std::vector<Racer> standings;    // the standings' order at the result view
    std::vector<Overtake> overtakes;
    int32_t releasedAfterFrames = 0;  // frames from the countdown's start to the release
    int32_t frames = 0;
    bool allFinished = false;
    bool finished = false;  // the player finished and the result view was shown
    int32_t aiRacers = 0;
    std::vector<int32_t> aiLoadFrames;  // the frame each AI racer became ready on, in list order
    int32_t energyBefore = 0, energyAfter = 0;
    int32_t place = 0;
    int32_t prize = 0;
    int32_t bestPosition = 0;
    float bestTime = 0;
    float playerMovedMetres = 0;  // the furthest the player's car got from where the race released it
  };

  struct Options {
    float maxSeconds = 240;  // of game time after the start
    // When not negative the player leaves the event this long after crossing the line, before
    // the result view could open.
    float leaveAfterFinishSeconds = -1;
    // The scripted player's pace; at 0 the player's car stays where the race released it, its
    // handbrake on; at kRacingPace it takes its race controller's throttle and brake too, and
    // drives as the AI cars do.
    float playerSpeedKmh = kPlayerSpeedKmh;
  };

  // The ids of the races of the content, in record order.
  static std::vector<std::string> RaceIds(Engine::World& world);

  // Runs the race record `raceId` for at most `maxSeconds` of game time after the start; `print`
  // hears each step as it happens.
  static Result Run(Engine::World& world, const std::string& raceId, float maxSeconds = 240,
                    const std::function<void(const std::string&)>& print = {});
  static Result Run(Engine::World& world, const std::string& raceId, const Options& options,
                    const std::function<void(const std::string&)>& print = {});

  // The race as a player in the running open world reaches it: the session's character boards the
  // car the server spawned and drives it into the nearest race location, whose trigger opens the
  // start view; from there as Run. After the run the car stands at the location's spawn point with
  // the character in it. The world must be in the open world with the player's character and car
  // spawned and the car's physics on.
  static Result RunFromOpenWorld(Engine::World& world, const Options& options,
                                 const std::function<void(const std::string&)>& print = {});
  static Result RunFromOpenWorld(Engine::World& world) { return RunFromOpenWorld(world, Options{}); }

  // The result as the headless game prints it after the steps: the overtakes, the finish order with
  // times, place, prize and best results (or why the race did not run).
  static std::string Describe(const std::string& raceId, const Result& result);
};

}  // namespace GameAssets::Scripts::Data
