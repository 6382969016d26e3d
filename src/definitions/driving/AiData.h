/*
 * Keeps the numbers that tune the AI cars in one data asset: recovery, look-ahead, steering,
 * throttle, braking and overtaking. It holds no driving logic; Fields offers the values by name to
 * a visitor, and the initialisers apply to whatever a visitor leaves untouched.
 */
#pragma once

#include "engine/assets/DataAsset.h"

namespace GameAssets::Scripts::Data {

// Driving-AI tuning shared by all AI cars.
class AiData : public Engine::DataAsset {
 public:
  float respawnOutOfLimitDistance = 30;
  float resetTime = 3;
  float stuckTime = 3;
  float unstackTime = 2;
  float respawnHeight = 0.5f;
  float lookAheadSteeringConst = 10;
  float lookAheadBrakingConst = 10;
  float steeringAdjustmentThreshold = 0.01f;
  float steeringAngleMultiplier = 0.05f;
  float throttleAdjustmentThreshold = 11;
  float throttleIncrement = 0.1f;
  float minSpeedConst = 18;
  float maxCorneringSpeed = 50;
  float brakeLimitMultiplier = 0.01f;
  float obstacleDetectionDistanceConst = 10;
  float overtakeMargin = 0.1f;
  float leftRightObstacleDistance = 4;
  float speedDifferenceToExtremeBrake = 5;
  float adjustBreakingDistance = 10;
  float adjustSteeringDistance = 3;
  float overtakeDistance = 9;

  // Members are passed as lvalues, so a visitor that takes them by reference can write as well as
  // read them. The string is the key the visitor sees: renaming a member leaves its key as it was,
  // while editing the string changes the key.
  template <class V>
  void Fields(V& v) {
    v("respawnOutOfLimitDistance", respawnOutOfLimitDistance);
    v("resetTime", resetTime);
    v("stuckTime", stuckTime);
    v("unstackTime", unstackTime);
    v("respawnHeight", respawnHeight);
    v("lookAheadSteeringConst", lookAheadSteeringConst);
    v("lookAheadBrakingConst", lookAheadBrakingConst);
    v("steeringAdjustmentThreshold", steeringAdjustmentThreshold);
    v("steeringAngleMultiplier", steeringAngleMultiplier);
    v("throttleAdjustmentThreshold", throttleAdjustmentThreshold);
    v("throttleIncrement", throttleIncrement);
    v("minSpeedConst", minSpeedConst);
    v("maxCorneringSpeed", maxCorneringSpeed);
    v("brakeLimitMultiplier", brakeLimitMultiplier);
    v("obstacleDetectionDistanceConst", obstacleDetectionDistanceConst);
    v("overtakeMargin", overtakeMargin);
    v("leftRightObstacleDistance", leftRightObstacleDistance);
    v("speedDifferenceToExtremeBrake", speedDifferenceToExtremeBrake);
    // The compiler doesn't compare key and member, so a respelled key still builds but reaches the
    // visitor as a different name.
    v("adjustBreakingDistance", adjustBreakingDistance);
    v("adjustSteeringDistance", adjustSteeringDistance);
    v("overtakeDistance", overtakeDistance);
  }
};

}  // namespace GameAssets::Scripts::Data
