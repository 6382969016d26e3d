/*
 * Finds what already overlaps an area by repeating its own collider shapes as physics queries.
 * Each shape is converted from local to world space, queried into a fixed buffer, and its hits
 * merged into one list without duplicates. The dimension flag picks one path: circles through 2D
 * physics, or spheres and then boxes through 3D physics. An area with none of these shapes yields
 * an empty list.
 */
#include "kinds/combat/AreaShapeOverlap.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PrimitiveColliders.h"

namespace Varkendel {

namespace {
// Limit per query, not per area: one shape reports at most this many colliders, and hits beyond
// that are left out.
constexpr size_t kBufferSize = 512;

// A sphere has one radius, so under uneven scale the largest axis is used. Scale (1, -3, 2) gives
// 3, and a radius of 0.5 becomes 1.5; the absolute value keeps mirrored objects from giving a
// negative radius.
float MaxAxis(const Engine::Vector3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

void AddUnique(std::vector<Engine::GameObject*>& out, Engine::GameObject* object, const Engine::GameObject& area) {
  if (!object || object == &area) return;
  // An object with several colliders is hit several times; the linear search keeps the order of
  // first discovery, which a sorted set would lose.
  if (std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
}
}  // namespace

std::vector<Engine::GameObject*> OverlapAreaShape(Engine::GameObject& area, bool dimension2D) {
  std::vector<Engine::GameObject*> result;
  const Engine::Transform& t = area.GetTransform();
  if (dimension2D) {
    std::array<Engine::Collider2D*, kBufferSize> hits{};
    for (auto* circle : area.GetComponents<Engine::CircleCollider2D>()) {
      const Engine::Vector3 center = t.TransformPoint({circle->Offset().x, circle->Offset().y, 0});
      const size_t count = Engine::Physics2D::OverlapCircleNonAlloc(
          {center.x, center.y}, circle->Radius() * MaxAxis(t.LossyScale()), std::span(hits), ~0);
      for (size_t i = 0; i < count; ++i) AddUnique(result, hits[i] ? &hits[i]->GetGameObject() : nullptr, area);
    }
    return result;
  }
  std::array<Engine::Collider*, kBufferSize> hits{};
  // The buffer is shared by all 3D queries, so hits must be merged before the next query
  // overwrites them; only the first `count` slots belong to the current one.
  auto collect = [&](size_t count) {
    for (size_t i = 0; i < count; ++i) AddUnique(result, hits[i] ? &hits[i]->GetGameObject() : nullptr, area);
  };
  for (auto* sphere : area.GetComponents<Engine::SphereCollider>())
    collect(Engine::Physics::OverlapSphereNonAlloc(t.TransformPoint(sphere->Center()),
                                                   sphere->Radius() * MaxAxis(t.LossyScale()), std::span(hits)));
  for (auto* box : area.GetComponents<Engine::BoxCollider>()) {
    const Engine::Vector3 scale = t.LossyScale();
    // The query takes half extents: size 4 at scale -2 gives 4. They lie along the box's own axes,
    // so the rotation is passed separately.
    const Engine::Vector3 half{std::abs(box->Size().x * scale.x) * 0.5f, std::abs(box->Size().y * scale.y) * 0.5f,
                               std::abs(box->Size().z * scale.z) * 0.5f};
    collect(Engine::Physics::OverlapBoxNonAlloc(t.TransformPoint(box->Center()), half, std::span(hits), t.Rotation()));
  }
  return result;
}

}  // namespace Varkendel
