/*
 * Pure arithmetic from tuning values, speed and angles to driving commands, with no state kept
 * between calls. The braking distance feeds both look-ahead lengths, which FirstPointBeyond turns
 * into a point index. The angles to those points then drive Steering and Speed.
 */
#include "systems/autopilot/AiCommands.h"

#include <algorithm>
#include <cmath>

namespace GameAssets::Scripts::AutoPilot::AiCommands {

// Grows with the square of speed: with a divisor of 30, 30 m/s gives 30 m and 60 m/s gives 120 m.
float BreakingDistance(const Data::AiData& ai, float carSpeed) {
  return carSpeed * carSpeed / ai.adjustBreakingDistance;
}

float SteeringLookAhead(const Data::AiData& ai, float breakingDistance) {
  return ai.lookAheadSteeringConst + breakingDistance / ai.adjustSteeringDistance;
}

float BrakingLookAhead(const Data::AiData& ai, float breakingDistance) {
  return ai.lookAheadBrakingConst + breakingDistance;
}

size_t FirstPointBeyond(std::span<const float> distanceFromStart, size_t current, float lookAhead) {
  if (current >= distanceFromStart.size()) return distanceFromStart.size();
  const float from = distanceFromStart[current];
  for (size_t i = 0; i < distanceFromStart.size(); ++i)
    if (distanceFromStart[i] > from + lookAhead) return i;
  return distanceFromStart.size();
}

float Steering(const Data::AiData& ai, float angleRelative, float previous) {
  if (std::fabs(angleRelative) > ai.steeringAdjustmentThreshold) return angleRelative * ai.steeringAngleMultiplier;
  return previous;
}

SpeedCommand Speed(const Data::AiData& ai, const SpeedInput& in, float previousBrake) {
  SpeedCommand c;
  c.brake = previousBrake;
  c.desiredSpeed = in.maxSpeedKmh / 3.6f;
  // Each degree takes 1 m/s off the cornering speed: 30 m/s at 20 degrees leaves 10.
  if (in.carSpeed > ai.minSpeedConst && in.angleToTarget > ai.throttleAdjustmentThreshold)
    c.desiredSpeed = ai.maxCorneringSpeed - in.angleToTarget;
  c.brakeLimit = in.angleToTarget * ai.brakeLimitMultiplier;
  c.speedDifference = in.carSpeed - c.desiredSpeed;
  if (c.speedDifference > ai.speedDifferenceToExtremeBrake) {
    if (in.carSpeed < ai.minSpeedConst) {
      c.throttle = 1;
    } else {
      c.extremeBreaking = true;
      c.throttle = 0;
      c.brake = 1;
    }
    return c;
  }
  // Comes after speedDifference is computed, so easing off for the player never triggers extreme
  // braking.
  if (in.aheadOfPlayer) c.desiredSpeed = std::max(c.desiredSpeed - in.adjustDesiredSpeed, ai.minSpeedConst);
  c.throttle = in.carSpeed < c.desiredSpeed ? 1.0f : 0.0f;
  c.brake = 0;
  return c;
}

}  // namespace GameAssets::Scripts::AutoPilot::AiCommands
