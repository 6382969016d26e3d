#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
class World;
}  // namespace Engine

namespace GameAssets::Scripts::Tools {

// Bounds of drawn shapes, point rotation, and a box that shows a swept volume while debugging.
class Extensions {
 public:
  // Union of the world boxes of the vertices of every renderer at or below `transform` that has a
  // mesh with at least one vertex; an all-zero box when there is none.
  static Engine::Bounds GetExactBounds(const Engine::Transform& transform);
  static Engine::Vector3 RotateAroundPoint(const Engine::Vector3& point, const Engine::Vector3& pivot,
                                           const Engine::Quaternion& rotation);
  // A zero-size box at the first transform's position grown over the bounds of every renderer
  // below each transform.
  static Engine::Bounds GetTransformsRenderersBound(const std::vector<Engine::Transform*>& transforms);
  // Shows a box over the volume a shape of `radius` sweeps from p1/p2 along `direction` for
  // `distance`; without a shape a cube named "Cube" is made. Returns the shape shown.
  static Engine::Transform* RenderVolume(Engine::World& world, Engine::Transform* shape, const Engine::Vector3& p1,
                                         const Engine::Vector3& p2, float radius, const Engine::Vector3& direction,
                                         float distance);
  static void HideVolume(Engine::Transform* shape);
  // Race time: "mm:ss:cc" (minutes, seconds, hundredths), or "00:hh:mm:ss:cc" from one hour on.
  static std::string TimeFormat(float seconds);
};

}  // namespace GameAssets::Scripts::Tools
