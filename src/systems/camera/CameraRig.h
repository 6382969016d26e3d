#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "systems/camera/CameraSettings.h"

namespace GameAssets::Scripts::Cameras {

// The orbit of a camera rig and its eased angles, shared by the gameplay and the menu cameras.
// The rig turns each of its pitch, yaw and roll toward a target along the shorter arc with
// critically damped smoothing, and sits behind, above and beside what it follows.
struct CameraRig {
  float orbitX = 0;  // pitch asked by the player
  float orbitY = 0;  // yaw asked by the player
  float smoothOrbitX = 0;
  float smoothOrbitY = 0;
  Engine::Vector3 angles;    // current pitch, yaw, roll
  Engine::Vector3 velocity;  // of each angle

  // Adds the view delta (degrees = delta x `speed`) to the orbit; the pitch is clamped to
  // [minPitch, maxPitch].
  void Orbit(float deltaX, float deltaY, float speed, float minPitch, float maxPitch);
  // The smoothed orbit moves the fraction clamp01(dt x rate) toward the orbit.
  void SmoothOrbit(float rate, float dt);

  struct Placement {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
  };
  // One step of the rig following `followed`: with input the orbit sets pitch (over the followed
  // pitch) and yaw; without it the pitch is the followed pitch + `pitchOffset`, the yaw that of
  // `rotationSource`, and the orbit takes both over so input resumes from there.
  Placement Place(const Engine::Vector3& followedPosition, const Engine::Quaternion& followedRotation,
                  const Engine::Quaternion& rotationSource, bool allowInput, bool allowRoll, float pitchOffset,
                  const CameraSettings& settings, float smoothTime, float dt);
};

}  // namespace GameAssets::Scripts::Cameras
