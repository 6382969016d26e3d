#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
class World;
}  // namespace Engine

namespace GameAssets::Scripts::Tools {

// Small shared functions of the game: file-safe names, power and speed figures, point tests and
// hierarchy walks.
class Utilities {
 public:
  // Keeps apostrophes, quotation marks and slashes readable (as their typographic look-alikes),
  // turns blanks into underscores, and replaces what a file name may not hold.
  static std::string ValidFilename(std::string_view text);
  // torque x rpm / 5252, to the nearest integer (halves to even).
  static int32_t Horsepower(float torque, float rpm);
  // The cube root of the horsepower x 32, to the nearest integer (halves to even).
  static int32_t Maxspeed(int32_t horsepower);
  // The point, in the transform's local space, lies strictly inside the box of `size` centred
  // at `offset`.
  static bool ContainsPoint(const Engine::Transform& transform, const Engine::Vector3& offset,
                            const Engine::Vector3& size, const Engine::Vector3& point);
  // The waypoint in whose local space `transform` is nearest its origin; the first of equals; 0
  // for none. Missing waypoints are passed over.
  static int32_t GetNearestWayppoint(const std::vector<Engine::Transform*>& waypoints,
                                     const Engine::Transform& transform);
  // A UI element lies under the current pointer position.
  static bool IsPointerOverUiObject(Engine::World& world);
  static bool IsMouseOverUiObject(Engine::World& world) { return IsPointerOverUiObject(world); }
  // Appends every child below `parent` depth first (each child before its own children) to
  // `list`, or to a new list when none is given, and returns it.
  static std::vector<Engine::Transform*> GetAllChildren(const Engine::Transform& parent,
                                                        std::vector<Engine::Transform*>* list = nullptr);

  // Every T on the object and all its descendants, at most one per object (its first T), depth
  // first: the object itself, then the subtree of each child in child order.
  template <class T>
  static std::vector<T*> GetAllChilds(const Engine::GameObject& object) {
    return GetAllChilds<T>(object.GetTransform());
  }
  template <class T>
  static std::vector<T*> GetAllChilds(const Engine::Transform& transform) {
    std::vector<T*> list;
    ProcessChild<T>(transform, list);
    return list;
  }
  template <class T>
  static void ProcessChild(const Engine::Transform& transform, std::vector<T*>& list) {
    if (T* found = transform.GetGameObject().template GetComponent<T>()) list.push_back(found);
    for (const Engine::Transform* child : transform.Children()) ProcessChild<T>(*child, list);
  }
};

}  // namespace GameAssets::Scripts::Tools
