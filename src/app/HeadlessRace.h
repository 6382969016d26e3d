#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// A short race run headless on a race track of the content: the profile's car, driven by a
// scripted player that keeps to a modest speed on the racing line, against AI cars of every
// other car template, all on the car physics, with the clock stepped by hand. The world must
// hold the content and the managers (HeadlessGameStart).
class HeadlessRace {
 public:
  static constexpr float kStep = 1.0f / 50.0f;  // one physics step per frame
  static constexpr float kPlayerSpeedKmh = 50;  // the scripted player's pace
  static constexpr int32_t kMaxAiCars = 3;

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
    std::string error;             // empty when the race ran
    std::vector<Racer> standings;  // the standings' order when the race ended
    std::vector<Overtake> overtakes;
    int32_t releasedAfterFrames = 0;  // frames from the countdown's start to the release
    int32_t frames = 0;
    bool allFinished = false;
  };

  // Runs the race on the track template `track` for at most `maxSeconds` of game time, the
  // player's racer named `playerName`.
  static Result Run(Engine::World& world, const std::string& track, const std::string& playerName,
                    float maxSeconds = 180);

  // The lines the headless game prints: one per overtake, then the finishing order.
  static std::string Describe(const std::string& track, const Result& result);
};

}  // namespace GameAssets::Scripts::Data
