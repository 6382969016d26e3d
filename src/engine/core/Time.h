#pragma once

#include <cstdint>

namespace Engine {

// A world's clock. Game time is real time times `timeScale`; real-time values ignore the scale.
// The static accessors read the current world's clock.
struct Time {
  float deltaTime = 0;          // scaled seconds of this frame (the fixed step inside physics steps)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  double time = 0;              // scaled seconds since the world started
  double unscaledTime = 0;      // real seconds since the world started
  double realtimeSinceStartup = 0;
  float fixedDeltaTime = 0.02f;  // scaled seconds per physics step
  double fixedTime = 0;          // scaled time of the last physics step
  double fixedAccumulator = 0;   // scaled time not yet stepped
  float timeScale = 1;
  float maximumDeltaTime = 0;  // caps the scaled frame time when positive
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  bool inFixedStep = false;

  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double CurrentTime();
  static double UnscaledTime();
  static double RealtimeSinceStartup();
  static float FixedDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int64_t FrameCount();
};

}  // namespace Engine
