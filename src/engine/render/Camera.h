#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"  // Ray

namespace Engine {

class World;

// A view into the world. Headless it draws nothing but keeps its settings and answers the
// projections (world to screen, screen to ray), which UI and gameplay code rely on.
// Camera space: +Z along the transform's forward, +Y up; screen pixels from the bottom left.
class Camera : public Behaviour {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};  // viewport within the screen, 0..1
  float depth = 0;        // cameras draw in rising depth
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  uint32_t cullingMask = 0xFFFFFFFFu;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  // Per layer, the distance beyond which objects of that layer are not drawn; 0 uses farClipPlane.
  std::array<float, 32> layerCullDistances{};
  bool layerCullSpherical = false;
  // Physical lens settings, kept for a windowed front end; headless projections use fieldOfView.
  bool usePhysicalProperties = false;
  float focalLength = 50;      // millimetres
  Vector2 sensorSize{36, 24};  // millimetres
  Vector2 lensShift;           // fractions of the sensor size

  template <class V>
  void Fields(V& v) {
    v("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
    v("depth", depth);
    v("orthographic", orthographic);
    v("orthographicSize", orthographicSize);
    v("backgroundColor", backgroundColor);
  }

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* Main(World& world);
  static Camera* Main();
  static std::vector<Camera*> AllCameras(World& world);

  Rect PixelRect() const;
  float PixelWidth() const { return PixelRect().width; }
  float PixelHeight() const { return PixelRect().height; }
  float Aspect() const;
  // The distance at which `layer` stops being drawn (its cull distance, else the far plane).
  float CullDistanceForLayer(int32_t layer) const;
  // Whether a point on `layer` would be drawn: in front, within its distance and inside the view.
  bool WouldDraw(const Vector3& worldPoint, int32_t layer) const;

  // x, y in pixels; z the distance in front of the camera along its forward axis.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // z is the distance in front of the camera.
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // Rays start on the near plane.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  // Changes whenever a world point may project to another screen point through this camera: a
  // move of the camera (or of a parent), its field of view, viewport rect or orthographic
  // settings, or the screen's size. The numbers are unique across the process (no two cameras or
  // states share one), so a caller may keep one to skip a projection while nothing changed.
  uint64_t ProjectionVersion() const;

  // An explicit render request (mirror cameras render on demand); headless it is counted.
  void Render() { ++renderCount_; }
  int64_t RenderCount() const { return renderCount_; }

 private:
  // What the projection depended on when the version was last taken.
  struct ProjectionInputs {
    uint64_t pose = 0;
    float fieldOfView = 0;
    Rect rect;
    bool orthographic = false;
    float orthographicSize = 0;
    int32_t screenWidth = 0, screenHeight = 0;
    bool operator==(const ProjectionInputs&) const = default;
  };
  mutable ProjectionInputs projectionInputs_;
  mutable uint64_t projectionVersion_ = 0;
  int64_t renderCount_ = 0;
};

}  // namespace Engine
