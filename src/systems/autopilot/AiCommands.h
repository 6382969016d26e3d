#pragma once

#include <cstddef>
#include <span>

#include "definitions/driving/AiData.h"

namespace GameAssets::Scripts::AutoPilot {

// The driving rules of an AI car, apart from the scene: look-ahead along the line, steering,
// desired speed and the throttle and brake they give.
namespace AiCommands {

inline constexpr float kMaxSteering = 0.95f;

// Metres of line the car looks ahead to steer: the base plus the braking distance / divisor.
float SteeringLookAhead(const Data::AiData& ai, float breakingDistance);
float BrakingLookAhead(const Data::AiData& ai, float breakingDistance);
float BreakingDistance(const Data::AiData& ai, float carSpeed);

// Index of the first point, searching from 0, whose distance from start exceeds the current
// point's by more than `lookAhead`; the point count when none does.
size_t FirstPointBeyond(std::span<const float> distanceFromStart, size_t current, float lookAhead);

// The steering command for a signed angle (degrees, positive to the right): held at `previous`
// while the angle is within the threshold.
float Steering(const Data::AiData& ai, float angleRelative, float previous);

struct SpeedInput {
  float maxSpeedKmh = 0;
  float carSpeed = 0;          // m/s
  float angleToTarget = 0;     // degrees, the larger of steering and braking
  bool aheadOfPlayer = false;  // an AI car placed before the player's car
  float adjustDesiredSpeed = 30;
};

struct SpeedCommand {
  float desiredSpeed = 0;
  float speedDifference = 0;
  bool extremeBreaking = false;
  float throttle = 0;
  float brake = 0;
  float brakeLimit = 0;  // computed, not applied
};

// Throttle and brake from the speed rules; `previousBrake` stays when a slow car is over speed.
SpeedCommand Speed(const Data::AiData& ai, const SpeedInput& in, float previousBrake);

}  // namespace AiCommands

}  // namespace GameAssets::Scripts::AutoPilot
