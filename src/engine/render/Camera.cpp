/*
 * Finds a world's main camera and converts points between world, viewport and screen space. The
 * screen conversions go through the viewport ones and PixelRect, which also yields the aspect
 * ratio used in both projection directions. Viewport x and y run from 0 to 1 across the view,
 * while z stays the unscaled depth along the forward axis. The last main camera is cached per
 * world, and each camera keeps a version number that changes with its projection inputs.
 */
#include "engine/render/Camera.h"

#include <atomic>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {
constexpr std::string_view kMainCameraTag = "MainCamera";

// The last main camera found, kept while it still answers the search: followers and panels ask
// for it every frame, and the search walks every object of the world.
class MainCameraCache : public WorldService {
 public:
  explicit MainCameraCache(World&) {}
  Ref<Camera> camera;
};

// The cached camera is checked again on each call, since it may have been destroyed, disabled,
// deactivated, retagged or had its scene unloaded. Whether it would still be found first is not
// checked, so it stays main when another camera becomes eligible.
bool StillMain(const Camera* c) {
  if (!c || c->IsDestroyed() || !c->Enabled()) return false;
  const GameObject& go = c->GetGameObject();
  return !go.IsDestroyed() && go.ActiveInHierarchy() && go.CompareTag(kMainCameraTag) && go.GetScene() &&
         go.GetScene()->IsLoaded();
}
}  // namespace

Camera* Camera::Main(World& world) {
  MainCameraCache& cache = world.Service<MainCameraCache>();
  if (Camera* cached = cache.camera.Get(); StillMain(cached)) return cached;
  // Cleared before searching, so a search that finds nothing leaves no stale camera behind.
  cache.camera = nullptr;
  for (GameObject* go : world.FindGameObjectsWithTag(kMainCameraTag))
    for (Camera* c : go->GetComponents<Camera>())
      if (c->Enabled()) {
        cache.camera = c;
        return c;
      }
  return nullptr;
}

Camera* Camera::Main() { return Main(World::Current()); }

std::vector<Camera*> Camera::AllCameras(World& world) {
  std::vector<Camera*> out;
  for (Camera* c : world.FindObjectsOfType<Camera>())
    if (c->Enabled()) out.push_back(c);
  return out;
}

Rect Camera::PixelRect() const {
  const Screen& screen = Screen::Of(GetWorld());
  const float w = static_cast<float>(screen.Width());
  const float h = static_cast<float>(screen.Height());
  // The edges are clamped rather than the size, so a rect reaching past the screen is cut off: x
  // 0.5 with width 1 on an 800 pixel screen gives x 400 and width 400.
  const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  const float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::Aspect() const {
  const Rect r = PixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::CullDistanceForLayer(int32_t layer) const {
  if (layer < 0 || layer > 31) return farClipPlane;
  const float d = layerCullDistances[static_cast<size_t>(layer)];
  // A layer can only shorten the view: with a far plane of 1000, a distance of 50 gives 50, while
  // 2000 or 0 gives 1000.
  return d > 0 ? std::fmin(d, farClipPlane) : farClipPlane;
}

bool Camera::WouldDraw(const Vector3& worldPoint, int32_t layer) const {
  if (layer < 0 || layer > 31 || !(cullingMask & (1u << layer))) return false;
  const Vector3 v = WorldToViewportPoint(worldPoint);
  // Depth is tested before x and y because a point behind the camera is divided by a negative
  // depth and can still land within 0 to 1.
  if (v.z < nearClipPlane) return false;
  const float distance = layerCullSpherical ? Vector3::Distance(worldPoint, GetTransform().Position()) : v.z;
  if (distance > CullDistanceForLayer(layer)) return false;
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform& t = GetTransform();
  const Vector3 p = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
  const float aspect = Aspect();
  if (orthographic) {
    return {0.5f + p.x / (orthographicSize * aspect) * 0.5f, 0.5f + p.y / orthographicSize * 0.5f, p.z};
  }
  const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // A point in the camera plane has no projection; keep it finite and far off screen.
  const float z = std::fabs(p.z) < 1e-6f ? (p.z < 0 ? -1e-6f : 1e-6f) : p.z;
  // With a 90 degree field of view and aspect 2, a camera-space point (10, 0, 10) gives x = 0.5 +
  // 10 / (10 * 1 * 2) * 0.5 = 0.75. The original depth is returned, not the adjusted one.
  return {0.5f + p.x / (z * tanHalf * aspect) * 0.5f, 0.5f + p.y / (z * tanHalf) * 0.5f, p.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  const Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  const Rect r = PixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

uint64_t Camera::ProjectionVersion() const {
  // Shared by every camera of the process, so a number never names two states.
  static std::atomic<uint64_t> next{1};
  const Screen& screen = Screen::Of(GetWorld());
  const ProjectionInputs now{GetTransform().Version(), fieldOfView,    rect,           orthographic,
                             orthographicSize,         screen.Width(), screen.Height()};
  // Version 0 means none was taken yet, as the shared counter starts at 1. Returning to earlier
  // settings still takes a new number, because only the latest inputs are kept.
  if (projectionVersion_ == 0 || !(now == projectionInputs_)) {
    projectionInputs_ = now;
    projectionVersion_ = next.fetch_add(1, std::memory_order_relaxed);
  }
  return projectionVersion_;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  const Transform& t = GetTransform();
  const float aspect = Aspect();
  Vector3 local;
  if (orthographic) {
    local = {(v.x - 0.5f) * 2 * orthographicSize * aspect, (v.y - 0.5f) * 2 * orthographicSize, v.z};
  } else {
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    local = {(v.x - 0.5f) * 2 * v.z * tanHalf * aspect, (v.y - 0.5f) * 2 * v.z * tanHalf, v.z};
  }
  return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  const Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  if (orthographic) return Ray(onNear, GetTransform().Forward());
  // Perspective rays fan out from the camera's position through the near-plane point; orthographic
  // ones all run parallel to the forward axis.
  return Ray(onNear, onNear - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

}  // namespace Engine
