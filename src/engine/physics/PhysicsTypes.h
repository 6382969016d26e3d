#pragma once

#include <cstdint>

namespace Engine {

// How a query treats trigger colliders. UseGlobal follows the world's queriesHitTriggers setting.
enum class QueryTriggerInteraction : uint8_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

// How Rigidbody::AddForce applies its vector: Force and Acceleration act over the next physics
// step (Acceleration ignores mass); Impulse and VelocityChange act at once (VelocityChange ignores mass).
enum class ForceMode : uint8_t { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// Axes a rigid body may not move or turn along (world axes). Combine with |.
enum class RigidbodyConstraints : uint8_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

// Which sides of a character controller touched something during its last Move.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) != 0;
}

// Axis of a capsule in its object's space.
enum class CapsuleDirection : uint8_t { X = 0, Y = 1, Z = 2 };

// Layer masks: bit n selects layer n.
struct LayerMasks {
  static constexpr int32_t IgnoreRaycastLayer = 2;
  static constexpr int32_t AllLayers = ~0;
  // Every layer but "ignore raycast" (2): what queries see unless told otherwise.
  static constexpr int32_t DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
  static constexpr int32_t Of(int32_t layer) {
    return static_cast<int32_t>(1u << (static_cast<uint32_t>(layer) & 31u));
  }
  static constexpr bool Contains(int32_t mask, int32_t layer) { return (mask & Of(layer)) != 0; }
};

}  // namespace Engine
