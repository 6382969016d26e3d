/*
 * Gathers stateless helpers for names, car figures, point tests and hierarchy walks. Both car
 * figures go through one rounding function, so ties fall the same way in each. The spatial tests
 * bring world positions into a transform's local space before comparing, so sizes and distances
 * there are in local units.
 */
#include "systems/tools/Utilities.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace GameAssets::Scripts::Tools {

namespace {

// Round to nearest with halves to even, whatever the process's rounding mode.
int32_t RoundHalfEven(double value) {
  // The floor keeps the rest in [0, 1) for negative values too: 2.5 gives 2, 3.5 gives 4 and -2.5
  // gives -2.
  const double floor = std::floor(value);
  const double rest = value - floor;
  double result = floor;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(floor, 2.0) != 0.0)) result = floor + 1.0;
  return static_cast<int32_t>(result);
}

void AppendChildren(const Engine::Transform& parent, std::vector<Engine::Transform*>& out) {
  for (Engine::Transform* child : parent.Children()) {
    out.push_back(child);
    AppendChildren(*child, out);
  }
}

}  // namespace

std::string Utilities::ValidFilename(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Goes byte by byte: the bytes of a multi-byte UTF-8 character match no case and pass through
  // unchanged.
  for (const char c : text) {
    switch (c) {
      case '\'': out += "\u2019"; break;
      case '"': out += "\u201D"; break;
      case '/': out += "\u2044"; break;
      case ' ': out += '_'; break;
      case '\0': out += '_'; break;  // the one other byte a file name may not hold here
      default: out += c; break;
    }
  }
  return out;
}

int32_t Utilities::Horsepower(float torque, float rpm) {
  const float hp = torque * rpm / 5252.0f;
  return RoundHalfEven(static_cast<double>(hp));
}

int32_t Utilities::Maxspeed(int32_t horsepower) {
  // For 512 horsepower the cube root is 8, and times 32 that gives 256.
  const float speed = std::pow(static_cast<float>(horsepower), 1.0f / 3.0f) * 32.0f;
  return RoundHalfEven(static_cast<double>(speed));
}

bool Utilities::ContainsPoint(const Engine::Transform& transform, const Engine::Vector3& offset,
                              const Engine::Vector3& size, const Engine::Vector3& point) {
  const Engine::Vector3 local = transform.InverseTransformPoint(point) - offset;
  return std::fabs(local.x) < size.x * 0.5f && std::fabs(local.y) < size.y * 0.5f && std::fabs(local.z) < size.z * 0.5f;
}

int32_t Utilities::GetNearestWayppoint(const std::vector<Engine::Transform*>& waypoints,
                                       const Engine::Transform& transform) {
  int32_t best = 0;
  float bestLength = 0;
  bool found = false;
  const Engine::Vector3 position = transform.Position();
  for (size_t i = 0; i < waypoints.size(); ++i) {
    // A missing waypoint still takes up its index, so the result fits the caller's own list. A
    // result of 0 can also mean that nothing was found.
    if (!waypoints[i]) continue;
    const float length = waypoints[i]->InverseTransformPoint(position).magnitude();
    if (!found || length < bestLength) {
      best = static_cast<int32_t>(i);
      bestLength = length;
      found = true;
    }
  }
  return best;
}

bool Utilities::IsPointerOverUiObject(Engine::World& world) {
  const Engine::EventSystem& events = Engine::EventSystem::Of(world);
  return !events.RaycastAll(events.PointerPosition()).empty();
}

std::vector<Engine::Transform*> Utilities::GetAllChildren(const Engine::Transform& parent,
                                                          std::vector<Engine::Transform*>* list) {
  std::vector<Engine::Transform*> fresh;
  std::vector<Engine::Transform*>& out = list ? *list : fresh;
  AppendChildren(parent, out);
  // Returns a copy of the whole list, including entries the caller had put in before.
  return out;
}

}  // namespace GameAssets::Scripts::Tools
