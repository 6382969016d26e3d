/*
 * Measures drawn shapes in world space, places a debug box over a swept volume and formats race
 * times. Both bounds methods walk the renderers of a transform and box their mesh vertices through
 * the same helper, but they treat a renderer without vertices differently: GetExactBounds ignores
 * it, while GetTransformsRenderersBound counts its position.
 */
#include "systems/tools/Extensions.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace GameAssets::Scripts::Tools {

namespace {

// The world box of a renderer's mesh; false when it draws no vertex.
bool MeshBounds(const Engine::Renderer& renderer, Engine::Bounds& out) {
  const auto* filter = renderer.GetComponent<Engine::MeshFilter>();
  if (!filter || !filter->sharedMesh || filter->sharedMesh->vertices.empty()) return false;
  const Engine::Transform& t = renderer.GetTransform();
  bool first = true;
  for (const Engine::Vector3& v : filter->sharedMesh->vertices) {
    const Engine::Vector3 p = t.TransformPoint(v);
    // The box starts at the first vertex; growing a default box instead would pull the world
    // origin into it.
    if (first) out = Engine::Bounds(p, Engine::Vector3::zero);
    else out.Encapsulate(p);
    first = false;
  }
  return true;
}

std::vector<Engine::Renderer*> RenderersBelow(const Engine::Transform& t) {
  return t.GetGameObject().GetComponentsInChildren<Engine::Renderer>(true);
}

}  // namespace

Engine::Bounds Extensions::GetExactBounds(const Engine::Transform& transform) {
  Engine::Bounds total;
  bool any = false;
  for (const Engine::Renderer* r : RenderersBelow(transform)) {
    Engine::Bounds b;
    if (!MeshBounds(*r, b)) continue;
    if (!any) total = b;
    else total.Encapsulate(b);
    any = true;
  }
  return total;
}

// Rotates the offset from the pivot and adds the pivot back, so a point on the pivot stays where
// it is.
Engine::Vector3 Extensions::RotateAroundPoint(const Engine::Vector3& point, const Engine::Vector3& pivot,
                                              const Engine::Quaternion& rotation) {
  return pivot + rotation * (point - pivot);
}

Engine::Bounds Extensions::GetTransformsRenderersBound(const std::vector<Engine::Transform*>& transforms) {
  Engine::Bounds total;
  bool started = false;
  for (const Engine::Transform* t : transforms) {
    // Null entries are skipped, and the first transform that is not null seeds the box even if it
    // has no renderers.
    if (!t) continue;
    if (!started) total = Engine::Bounds(t->Position(), Engine::Vector3::zero);
    started = true;
    for (const Engine::Renderer* r : RenderersBelow(*t)) {
      Engine::Bounds b(r->GetTransform().Position(), Engine::Vector3::zero);
      // The result can be ignored because MeshBounds leaves `b` alone when it fails, so the
      // renderer's position still counts.
      MeshBounds(*r, b);
      total.Encapsulate(b);
    }
  }
  return total;
}

Engine::Transform* Extensions::RenderVolume(Engine::World& world, Engine::Transform* shape, const Engine::Vector3& p1,
                                            const Engine::Vector3& p2, float radius, const Engine::Vector3& direction,
                                            float distance) {
  if (!shape) {
    // A primitive cube has no collider here, so there is none to remove.
    Engine::GameObject* cube = Engine::GameObject::Create(world, "Cube");
    cube->AddComponent<Engine::MeshFilter>()->sharedMesh = Engine::Mesh::UnitCube();
    cube->AddComponent<Engine::Renderer>();
    shape = &cube->GetTransform();
  }
  // A direction shorter than 0.00001 counts as zero, which leaves the box centred between p1 and
  // p2.
  const Engine::Vector3 unit = direction.magnitude() < 0.00001f ? Engine::Vector3::zero : direction.normalized();
  const float span = Engine::Vector3::Distance(p1, p2);
  // The box's y runs from p1 to p2 and its z along the sweep, each with `radius` added at both
  // ends. For p1 (0,0,0), p2 (0,2,0), radius 0.5 and distance 3 along +z, the scale is (1,3,4) and
  // the centre (0,1,1.5).
  shape->SetLocalScale({2 * radius, 2 * radius + span, 2 * radius + distance});
  shape->SetPosition((p1 + p2 + unit * distance) / 2.0f);
  shape->SetRotation(Engine::Quaternion::LookRotation(direction, p2 - p1));
  if (auto* r = shape->GetGameObject().GetComponent<Engine::Renderer>()) r->SetEnabled(true);
  return shape;
}

// Only the renderer is switched off, so the same shape can be passed to RenderVolume again, which
// switches it back on.
void Extensions::HideVolume(Engine::Transform* shape) {
  if (!shape) return;
  if (auto* r = shape->GetGameObject().GetComponent<Engine::Renderer>()) r->SetEnabled(false);
}

}  // namespace GameAssets::Scripts::Tools

namespace GameAssets::Scripts::Tools {

std::string Extensions::TimeFormat(float seconds) {
  float rest = seconds;
  const auto hours = static_cast<int32_t>(std::floor(rest / 3600));
  rest -= static_cast<float>(hours) * 3600;
  const auto minutes = static_cast<int32_t>(std::floor(rest / 60));
  rest -= static_cast<float>(minutes) * 60;
  const auto secs = static_cast<int32_t>(std::floor(rest));
  const auto hundredths = static_cast<int32_t>(std::floor((rest - static_cast<float>(secs)) * 100));
  char text[32];
  if (hours == 0) {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", minutes, secs, hundredths);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d:%02d", 0, hours, minutes, secs, hundredths);
  }
  return text;
}

}  // namespace GameAssets::Scripts::Tools
