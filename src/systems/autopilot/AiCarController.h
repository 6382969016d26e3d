#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "systems/autopilot/CarObstacleSensor.h"
#include "systems/autopilot/Obstacle.h"
#include "systems/vehicles/IAiCarControl.h"

namespace Engine {
class Rigidbody;
}
namespace GameAssets::Scripts::Data {
class AiData;
}
namespace GameAssets::Scripts::Vehicles {
class VehicleCustomization;
class VehicleHandler;
}  // namespace GameAssets::Scripts::Vehicles
namespace GameAssets::Scripts::Racing {
class RaceManager;
class RaceStatistics;
}  // namespace GameAssets::Scripts::Racing

namespace GameAssets::Scripts::AutoPilot {

// On every race car, the player's included: follows the car along the racing line (the point it
// heads for, the distance covered, the finish, wrong way, respawns) and, on AI cars, drives it.
class AiCarController : public Engine::Behaviour, public Racing::IAiCarControl {
 public:
  static constexpr float kStillSpeed = 0.15f;        // m/s either way counts as standing
  static constexpr float kFallenHeight = -3.0f;      // below this the car is put back
  static constexpr float kWrongWayDot = -0.5f;       // more than 120 degrees off the line
  static constexpr float kRespawnCheckScale = 1.2f;  // of the own box's depth

  Engine::Ref<Engine::Transform> steeringDirectionTransform;
  Engine::Ref<Engine::Transform> brakingDirectionTransform;
  Engine::Ref<CarObstacleSensor> obstacleSensor;
  Engine::Ref<Obstacle> parameters;  // the car's own obstacle box

  // Race state.
  int32_t currentWaypoint = 0;
  int32_t racePosition = 0;
  float currentDistance = 0;  // minus the metres the car's front has covered
  bool endRace = false;
  float startTime = 0;
  float totalTime = 0;
  float elapsedTime = 0;
  float fastestLapTime = 0;
  std::string driverName;
  bool doReset = false;
  int32_t resetWaypoint = 0;
  bool stuck = false;
  float stackTimer = 0, resetTimer = 0, unstackTimer = 0;
  bool wrongWay = false;  // never once the car has finished
  bool lastWrongWay = false;

  // Per-race snapshot.
  std::vector<Engine::Ref<Engine::Transform>> waypointsC, waypointsL, waypointsR;
  std::vector<Engine::Vector3> waypointsPositionsC;
  const std::vector<float>* segmentDistanceFromStart = nullptr;

  // Per-step values.
  float carSpeed = 0, breakingDistance = 0;
  Engine::Vector3 relativeCwpPosition, relativeLwpPosition, relativeRwpPosition;
  Engine::Vector3 steeringWaypointTarget, steeringTarget, brakingTarget;
  float steeringAngleToTargetRelative = 0, steeringAngleToTarget = 0;
  float brakingAngleToTargetRelative = 0, brakingAngleToTarget = 0, calculatedAngleToTarget = 0;
  float desiredSpeed = 0, speedDifference = 0, brakeLimit = 0;
  bool extremeBreaking = false;
  float calculatedSteering = 0, calculatedThrottle = 0, calculatedBrake = 0;
  float steer = 0, throttle = 0, brake = 0, handbrake = 0;
  Engine::Ref<Obstacle> currentObstacle;
  bool driftingNow = false;
  bool onTrack = true;

  Engine::Event<bool> OnWrongWay;
  Engine::Event<> OnRaceEnded;
  Engine::Event<> OnPositionChanged;

  void Initialize();
  int32_t GetNearestWaypoint() const;
  bool IsPlayerCar() const;
  void GetCarPositionOnTrack();
  void ResetValues();
  void TriggerOnPositionChanged() { OnPositionChanged.Invoke(); }
  void FlipCar();
  void UpdateElapsedTime();

  std::string GetCurrentTotalRaceTimeString() const;
  std::string GetCurrentLapTimeString() const;
  std::string GetTotalTimeString() const;
  std::string GetEllapsedTimeString() const;

  // One physics step of progress and driving (run by FixedUpdate).
  void Step(float dt);

  // IAiCarControl
  void SetAiEnabled(bool on) override { SetEnabled(on); }
  void RequestReset() override { doReset = true; }

  template <class V>
  void Fields(V& v) {
    v("steeringDirectionTransform", steeringDirectionTransform);
    v("brakingDirectionTransform", brakingDirectionTransform);
    v("obstacleSensor", obstacleSensor);
    v("parameters", parameters);
  }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void FollowLine(const Racing::RaceManager& race);
  void TestWrongWay();
  void ComputeCommands(const Data::AiData& ai, const Racing::RaceStatistics* stats);
  void ApplyCommands(const Data::AiData& ai, float dt);
  Engine::Vector3 TargetAhead(size_t index, const Engine::Vector3& fallback) const;
  float SignedAngleTo(Engine::Transform* aim, const Engine::Vector3& target) const;

  Engine::Ref<Engine::Rigidbody> rigidbody_;
  Engine::Ref<Vehicles::VehicleHandler> handler_;
  Engine::Ref<Vehicles::VehicleCustomization> customization_;
};

}  // namespace GameAssets::Scripts::AutoPilot
