/*
 * Checks camera projections and their version number, the choice of the main camera and the cull
 * rules, then the graphics settings, the screen and its captures. Each test builds its own World
 * and reaches settings, screen and captures from it through Of, so no state passes between tests.
 * The expected pixels follow from the default screen of 1920 by 1080. The two table tests build a
 * new world for each row and put the row's name in the trace.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"

namespace Engine {
namespace {

// Compares axis by axis. Floats near 1440 lie about 0.0001 apart, so the default tolerance of
// 0.001 leaves room for just a few rounding steps in pixel values.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Camera, ProjectsAndUnprojectsConsistently) {
  World world;
  GameObject* go = GameObject::Create(world, "Main Camera");
  go->SetTag("MainCamera");
  auto* cam = go->AddComponent<Camera>();
  go->GetTransform().SetPosition({0, 2, -10});
  EXPECT_EQ(Camera::Main(world), cam);

  // Straight ahead lands in the middle of the screen, at its distance.
  ExpectNear(cam->WorldToScreenPoint({0, 2, 0}), {960, 540, 10});
  // With a 60 degree vertical view, tan(30) * 10 up is the top edge.
  ExpectNear(cam->WorldToViewportPoint({0, 2 + 10 * std::tan(30 * Mathf::Deg2Rad), 0}), {0.5f, 1, 10});
  // A point off the view axis, at (3, -1, 15) from the camera. The way back needs the depth in
  // screen.z as well as the pixel, since a pixel alone gives a ray and not a point.
  const Vector3 world3{3, 1, 5};
  const Vector3 screen = cam->WorldToScreenPoint(world3);
  ExpectNear(cam->ScreenToWorldPoint(screen), world3);
  const Ray ray = cam->ScreenPointToRay(screen);
  const Vector3 toPoint = (world3 - ray.origin).normalized();
  ExpectNear(ray.direction, toPoint);
  // The ray starts on the near plane, whose depth is measured along the camera's forward axis.
  // Along a slanted ray the way there is longer by 1 / cos(angle): here cos is 15 / sqrt(235),
  // about 0.98, so the origin is about 1.02 near distances from the camera.
  EXPECT_NEAR(Vector3::Distance(ray.origin, go->GetTransform().Position()),
              cam->nearClipPlane / std::cos(Vector3::Angle(ray.direction, Vector3::forward) * Mathf::Deg2Rad), 1e-3f);

  // A viewport rect shifts and scales the pixels.
  cam->rect = {0.5f, 0, 0.5f, 1};
  // The middle of the right half: (0.5 + 0.5 * 0.5) * 1920 = 1440, with the height unchanged.
  ExpectNear(cam->WorldToScreenPoint({0, 2, 0}), {1440, 540, 10});
  // Turned to look along +X.
  go->GetTransform().SetEulerAngles({0, 90, 0});
  // The full rect has to come back first, or the middle would still be at 1440.
  cam->rect = {0, 0, 1, 1};
  ExpectNear(cam->WorldToScreenPoint({10, 2, -10}), {960, 540, 10});
}

// The projection version moves with every input of a world-to-screen projection and with
// nothing else, and no two cameras share one.
TEST(Camera, ProjectionVersionMovesWithWhatTheProjectionReads) {
  struct Row {
    const char* change;
    std::function<void(Camera&, GameObject& rig)> apply;
    bool moves;
  };
  // The rows that set 60 degrees and 1920 by 1080 repeat the defaults: they show that the version
  // follows the values read, not the act of setting them.
  const Row rows[] = {
      {"nothing", [](Camera&, GameObject&) {}, false},
      {"moved",
       [](Camera& c, GameObject&) {
         c.GetTransform().SetPosition({1, 2, 3});
       },
       true},
      {"turned",
       [](Camera& c, GameObject&) {
         c.GetTransform().SetEulerAngles({0, 30, 0});
       },
       true},
      {"its rig moved",
       [](Camera&, GameObject& rig) {
         rig.GetTransform().SetPosition({0, 5, 0});
       },
       true},
      {"field of view", [](Camera& c, GameObject&) { c.fieldOfView = 45; }, true},
      {"the same field of view again", [](Camera& c, GameObject&) { c.fieldOfView = 60; }, false},
      {"viewport rect",
       [](Camera& c, GameObject&) {
         c.rect = {0.5f, 0, 0.5f, 1};
       },
       true},
      {"orthographic", [](Camera& c, GameObject&) { c.orthographic = true; }, true},
      {"orthographic size", [](Camera& c, GameObject&) { c.orthographicSize = 8; }, true},
      {"screen size", [](Camera& c, GameObject&) { Screen::Of(c.GetWorld()).SetResolution(1280, 720); }, true},
      {"the same screen size again", [](Camera& c, GameObject&) { Screen::Of(c.GetWorld()).SetResolution(1920, 1080); },
       false},
      {"clip planes, depth, mask, colour and cull distances",
       [](Camera& c, GameObject&) {
         c.nearClipPlane = 1;
         c.farClipPlane = 50;
         c.depth = 3;
         c.cullingMask = 1;
         c.backgroundColor = Color(1, 0, 0, 1);
         c.layerCullDistances[4] = 20;
       },
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.change);
    World world;
    GameObject* rig = GameObject::Create(world, "Rig");
    GameObject* go = GameObject::Create(world, "Camera");
    // The rig is the camera's parent, so moving it changes the camera's world position while its
    // local one stays the same.
    go->GetTransform().SetParent(&rig->GetTransform(), false);
    auto* cam = go->AddComponent<Camera>();
    auto* other = GameObject::Create(world, "Other")->AddComponent<Camera>();
    const uint64_t before = cam->ProjectionVersion();
    EXPECT_EQ(cam->ProjectionVersion(), before);
    EXPECT_NE(other->ProjectionVersion(), before);
    row.apply(*cam, *rig);
    const uint64_t after = cam->ProjectionVersion();
    // Just a difference is asked for, not a step of one, so the numbering is free to skip.
    EXPECT_EQ(after != before, row.moves);
    EXPECT_EQ(cam->ProjectionVersion(), after);
    EXPECT_NE(other->ProjectionVersion(), after);
  }
}

TEST(Camera, MainNeedsTheTagAndAnEnabledCamera) {
  World world;
  auto* untagged = GameObject::Create(world, "A")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(world), nullptr);
  untagged->GetGameObject().SetTag("MainCamera");
  untagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), nullptr);
  untagged->SetEnabled(true);
  EXPECT_EQ(Camera::Main(world), untagged);
}

// The main camera is remembered between calls; each way the remembered one stops being the main
// camera hands the answer to the other tagged camera.
TEST(Camera, MainMovesOnWhenTheFoundCameraStopsQualifying) {
  struct Case {
    const char* what;
    void (*change)(Camera&);
  };
  const Case cases[] = {
      {"disabled", [](Camera& c) { c.SetEnabled(false); }},
      {"object deactivated", [](Camera& c) { c.GetGameObject().SetActive(false); }},
      {"tag changed", [](Camera& c) { c.GetGameObject().SetTag("Untagged"); }},
      {"destroyed", [](Camera& c) { c.GetWorld().DestroyImmediate(&c.GetGameObject()); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    World world;
    auto* first = GameObject::Create(world, "First")->AddComponent<Camera>();
    auto* second = GameObject::Create(world, "Second")->AddComponent<Camera>();
    first->GetGameObject().SetTag("MainCamera");
    second->GetGameObject().SetTag("MainCamera");
    ASSERT_EQ(Camera::Main(world), first);
    // The second call makes sure a remembered answer is in use when the change comes.
    ASSERT_EQ(Camera::Main(world), first);
    // The last case destroys the camera's object, so first must not be used after this call.
    test.change(*first);
    EXPECT_EQ(Camera::Main(world), second);
  }
}

TEST(Camera, PerLayerCullDistances) {
  World world;
  auto* cam = GameObject::Create(world, "C")->AddComponent<Camera>();
  cam->farClipPlane = 800;
  cam->layerCullDistances[9] = 150;
  EXPECT_EQ(cam->CullDistanceForLayer(9), 150);
  // A layer without a distance of its own falls back on the far plane, 800.
  EXPECT_EQ(cam->CullDistanceForLayer(0), 800);
  EXPECT_TRUE(cam->WouldDraw({0, 0, 100}, 9));
  // 200 is past layer 9's own 150 though well inside the far plane; layer 0 still draws there.
  EXPECT_FALSE(cam->WouldDraw({0, 0, 200}, 9));
  EXPECT_TRUE(cam->WouldDraw({0, 0, 200}, 0));
  EXPECT_FALSE(cam->WouldDraw({0, 0, -5}, 0));
  // Clears bit 4 alone. Layer 4 is then left out at a depth of 10, where distance would let it
  // through.
  cam->cullingMask = ~(1u << 4);
  EXPECT_FALSE(cam->WouldDraw({0, 0, 10}, 4));
}

TEST(GraphicsSettings, KeepsWhatWasAsked) {
  World world;
  GraphicsSettings& g = GraphicsSettings::Of(world);
  EXPECT_EQ(g.QualityLevel(), 3);
  EXPECT_TRUE(g.SetQualityLevel(0));
  // A level out of range is refused with false and leaves the current one, 0, in place.
  EXPECT_FALSE(g.SetQualityLevel(5));
  EXPECT_FALSE(g.SetQualityLevel(-1));
  EXPECT_EQ(g.QualityLevel(), 0);
  EXPECT_EQ(GraphicsSettings::QualityNames()[0], "UltraLow");
  g.SetRenderScale(0.9f);
  g.SetTargetFrameRate(30);
  FogSettings fog;
  fog.enabled = true;
  fog.mode = FogMode::Linear;
  fog.startDistance = 100;
  fog.endDistance = 600;
  g.SetFog(fog);
  EXPECT_FLOAT_EQ(g.RenderScale(), 0.9f);
  EXPECT_EQ(g.TargetFrameRate(), 30);
  EXPECT_EQ(g.Fog().mode, FogMode::Linear);
  EXPECT_EQ(g.Fog().endDistance, 600);
  // The accepted level, the render scale, the frame rate and the fog make four; the two refused
  // levels are not counted.
  EXPECT_EQ(g.ChangeCount(), 4u);
}

TEST(Screen, SizeAndScreenshots) {
  World world;
  Screen& s = Screen::Of(world);
  EXPECT_EQ(s.Width(), 1920);
  s.SetResolution(2400, 1080);
  EXPECT_THROW(s.SetResolution(0, 10), std::invalid_argument);
  world.StepFrames(3, 0.1f);
  const Screenshot shot = ScreenCapture::Of(world).Capture(2);
  // The factor 2 scales both sides of 2400 by 1080, which also shows that the refused 0 by 10 left
  // the size alone.
  EXPECT_EQ(shot.width, 4800);
  EXPECT_EQ(shot.height, 2160);
  EXPECT_EQ(shot.frame, 3);
  ScreenCapture::Of(world).CaptureToFile("photo.png");
  // Both kinds of capture are recorded, in the order they were asked for.
  ASSERT_EQ(ScreenCapture::Of(world).Requests().size(), 2u);
  EXPECT_EQ(ScreenCapture::Of(world).Requests()[1].fileName, "photo.png");
}

}  // namespace
}  // namespace Engine
