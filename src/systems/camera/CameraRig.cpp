/*
 * Turns view deltas into a camera pose in three stages that share the struct's fields: Orbit
 * records what the player asks for, SmoothOrbit lets a second pair of angles trail it, and Place
 * damps the final angles and derives the position. Place also writes back to the orbit when input
 * is held off, so the stages must work on the same rig.
 */
#include "systems/camera/CameraRig.h"

#include "engine/core/math/Mathf.h"

namespace GameAssets::Scripts::Cameras {

namespace {

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
  // Moving the target next to the current angle gives the shorter arc: from 350 to 10 the target
  // becomes 370, a turn of 20 and not -340.
  const float unwrapped = current + Engine::Mathf::DeltaAngle(current, target);
  return Engine::Mathf::SmoothDamp(current, unwrapped, velocity, smoothTime, Engine::Mathf::Infinity, dt);
}

}  // namespace

void CameraRig::Orbit(float deltaX, float deltaY, float speed, float minPitch, float maxPitch) {
  orbitY += deltaX * speed;
  // Pitch is limited but yaw is never wrapped, so the smoothing sees no jump at 360.
  orbitX = Engine::Mathf::Clamp(orbitX - deltaY * speed, minPitch, maxPitch);
}

void CameraRig::SmoothOrbit(float rate, float dt) {
  const float t = Engine::Mathf::Clamp01(dt * rate);
  smoothOrbitX += (orbitX - smoothOrbitX) * t;
  smoothOrbitY += (orbitY - smoothOrbitY) * t;
}

CameraRig::Placement CameraRig::Place(const Engine::Vector3& followedPosition,
                                      const Engine::Quaternion& followedRotation,
                                      const Engine::Quaternion& rotationSource, bool allowInput, bool allowRoll,
                                      float pitchOffset, const CameraSettings& settings, float smoothTime, float dt) {
  const Engine::Vector3 followedAngles = followedRotation.eulerAngles();
  float pitch = followedAngles.x;
  if (allowInput) {
    pitch += smoothOrbitX;
  } else {
    pitch += pitchOffset;
    orbitX = smoothOrbitX = pitchOffset;
  }
  const float yaw = allowInput ? smoothOrbitY : rotationSource.eulerAngles().y;
  const float roll = allowRoll ? followedAngles.z : 0.0f;

  angles.x = SmoothDampAngle(angles.x, pitch, velocity.x, smoothTime, dt);
  angles.y = SmoothDampAngle(angles.y, yaw, velocity.y, smoothTime, dt);
  angles.z = SmoothDampAngle(angles.z, roll, velocity.z, smoothTime, dt);
  // The orbit takes the yaw reached so far, not the one aimed at, so input resuming in the middle
  // of a swing does not jerk the view.
  if (!allowInput) orbitY = smoothOrbitY = angles.y;

  const Engine::Quaternion r = Engine::Quaternion::Euler(angles.x, angles.y, angles.z);
  // Offset and distance turn with the rig, while height is added along the world's y. With zero
  // angles, offset 0.1, distance 5 and height 1.5 give (-0.1, 1.5, -5) from the followed point.
  const Engine::Vector3 position = followedPosition + r * Engine::Vector3{-settings.offset, 0, 0} +
                                   r * Engine::Vector3{0, 0, -settings.distance} +
                                   Engine::Vector3{0, settings.height, 0};
  return {position, r};
}

}  // namespace GameAssets::Scripts::Cameras
