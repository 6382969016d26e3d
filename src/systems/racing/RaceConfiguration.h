#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Racing {

// Configuration the race template carries and nothing reads: the game drives laps, opponents,
// input and driving aids through its own event, input and economy code.

class RaceSettings : public Engine::Behaviour {
 public:
  enum class RaceStartType : uint8_t { Standing = 0, Rolling = 1 };

  // Car templates loaded ahead of the race.
  struct CarsPaths {
    std::string playerCarPath;
    std::vector<std::string> aiCarPaths;
  };

  int32_t laps = 1;
  int32_t aiCarsCount = 3;
  int32_t aiLevelMin = 1;
  int32_t aiLevelMax = 1;
  std::vector<std::string> driverNames;
  int32_t carNumberMin = 1;
  int32_t carNumberMax = 99;
  float respawnTime = 3;
  float unstuckTime = 2;
  bool playerNitro = false;
  bool aiNitro = false;
  bool policeMode = false;
  int32_t policeCarsMin = 0;
  int32_t policeCarsMax = 0;
  bool randomizeGrid = false;
  CarsPaths carsPaths;
  RaceStartType raceStartType = RaceStartType::Standing;
  float rollingStartSpeedPlayer = 20;
  float rollingStartSpeedAi = 20;
  Engine::Vector3 driverLabelOffset{0, 2, 0};
  int32_t notFinishedLayer = 0;

  template <class V>
  void Fields(V& v) {
    v("laps", laps);
    v("aiCarsCount", aiCarsCount);
    v("driverNames", driverNames);
    v("respawnTime", respawnTime);
    v("unstuckTime", unstuckTime);
    v("randomizeGrid", randomizeGrid);
  }
};

// The player's name, car and driving aids.
class PlayerSettings : public Engine::Behaviour {
 public:
  std::string playerName = "Player";
  std::string playerCar;
  bool steeringAid = false;
  bool brakingAid = false;
  bool tractionControl = true;
  bool stabilityControl = true;
};

// Axis and key names of keyboard control.
class ControlAssignment : public Engine::Behaviour {
 public:
  std::string steering = "Horizontal";
  std::string throttle = "Vertical1";
  std::string brake = "Vertical2";
  std::string shiftUp = "ShiftUp";
  std::string shiftDown = "ShiftDown";
  std::string nitro = "Nitro";
  std::string startEngine = "StartEngine";
  std::string siren = "Siren";
};

// One AI racer as a race could list it.
class AiCarDriver : public Engine::Behaviour {
 public:
  std::string car;
  std::string driverName;
  int32_t carNumber = 0;
  int32_t gridNumber = 0;
};

}  // namespace GameAssets::Scripts::Racing
