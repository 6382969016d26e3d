#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WindowTestWorld.h"

namespace Engine {
namespace {

// A camera at the origin looking along +Z over a grey ground plane at y = -1, a red box 5 units
// ahead, and a light from above.
class SceneDrawTest : public ::testing::Test {
 protected:
  SceneDrawTest() {
    World& world = w.World();
    GameObject* cam = GameObject::Create(world, "Camera");
    camera = cam->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 1, 1};
    box = Shape("Box", "Cube", {0, 0, 5}, {1, 0, 0, 1});
    ground = Shape("Ground", "Plane", {0, -1, 0}, {0.5f, 0.5f, 0.5f, 1});
    GameObject* sun = GameObject::Create(world, "Sun");
    sun->AddComponent<Light>();
    sun->GetTransform().SetForward(Vector3::down);
    GraphicsSettings::Of(world).SetAmbientLight({0.1f, 0.1f, 0.1f, 1});
  }

  Renderer* Shape(const std::string& name, const std::string& mesh, const Vector3& at, const Color& color) {
    GameObject* go = GameObject::Create(w.World(), name);
    go->AddComponent<MeshFilter>()->mesh = mesh;
    auto* r = go->AddComponent<Renderer>();
    r->materials.emplace_back();
    r->materials[0].color = color;
    go->GetTransform().SetPosition(at);
    return r;
  }

  TestSupport::WindowTestWorld w;
  Camera* camera = nullptr;
  Renderer* box = nullptr;
  Renderer* ground = nullptr;
};

TEST_F(SceneDrawTest, RedBoxAtTheCentreOverALitGround) {
  w.Frame();
  // The box's face towards the camera is lit only by the ambient light (the sun is above it).
  const auto centre = w.Pixel(160, 120);
  EXPECT_GT(centre.r, 10);
  EXPECT_LE(centre.g, 2);
  EXPECT_LE(centre.b, 2);
  // The ground below the box faces the sun: grey, lit fully plus ambient.
  const auto floor = w.Pixel(160, 20);
  EXPECT_NEAR(floor.r, 0.55 * 255, 4);
  EXPECT_NEAR(floor.g, floor.r, 1);
  EXPECT_NEAR(floor.b, floor.r, 1);
  // Above the horizon only the camera's background shows.
  const auto sky = w.Pixel(160, 235);
  EXPECT_EQ(sky.b, 255);
  EXPECT_EQ(sky.r, 0);
}

TEST_F(SceneDrawTest, LayerMaskAndCullDistanceHideTheBox) {
  box->GetGameObject().SetLayer(8);
  camera->cullingMask = ~(1u << 8);
  w.Frame();
  EXPECT_EQ(w.Pixel(160, 120).b, 255) << "the box's layer is not drawn by this camera";

  camera->cullingMask = 0xFFFFFFFFu;
  camera->layerCullDistances[8] = 4;  // the box is 5 units away
  w.Frame();
  EXPECT_EQ(w.Pixel(160, 120).b, 255) << "the box is beyond its layer's cull distance";

  camera->layerCullDistances[8] = 6;
  w.Frame();
  EXPECT_GT(w.Pixel(160, 120).r, 10);
}

TEST_F(SceneDrawTest, TransparentSurfacesBlendOverOpaqueOnesWhateverTheirOrder) {
  // A half-transparent white box nearer than the red one, created before it.
  Renderer* glass = Shape("Glass", "Cube", {0, 0, 3}, {1, 1, 1, 0.5f});
  glass->materials[0].SetRenderQueue(3000);
  GraphicsSettings::Of(w.World()).SetAmbientLight({1, 1, 1, 1});
  w.Frame();
  const auto c = w.Pixel(160, 120);
  EXPECT_NEAR(c.r, 255, 3);  // red under white
  EXPECT_NEAR(c.g, 128, 4);
  EXPECT_NEAR(c.b, 128, 4);
}

TEST_F(SceneDrawTest, FogTakesTheFarGroundToTheFogColour) {
  FogSettings fog;
  fog.enabled = true;
  fog.mode = FogMode::Linear;
  fog.color = {0, 1, 0, 1};
  fog.startDistance = 0;
  fog.endDistance = 3;  // everything farther is fog
  GraphicsSettings::Of(w.World()).SetFog(fog);
  w.Frame();
  const auto c = w.Pixel(160, 120);
  EXPECT_EQ(c.g, 255);
  EXPECT_EQ(c.r, 0);
}

TEST_F(SceneDrawTest, StaticBoxesDrawMergedAndFollowAChange) {
  box->isStatic = true;
  ground->isStatic = true;
  w.Frame();
  EXPECT_GT(w.Pixel(160, 120).r, 10);
  const int32_t merged = w.Renderer().Scene().DrawCalls();
  EXPECT_EQ(merged, 2) << "one merged mesh per material";

  box->materials[0].color = {0, 1, 0, 1};
  w.Frame();
  EXPECT_GT(w.Pixel(160, 120).g, 10) << "a changed static renderer is merged again";
  EXPECT_EQ(w.Pixel(160, 120).r, 0);
}

TEST_F(SceneDrawTest, AnObjMeshFromTheContentFolderIsDrawn) {
  box->GetGameObject().GetComponent<MeshFilter>()->mesh = "meshes/quad.obj";
  w.Frame();
  EXPECT_GT(w.Pixel(160, 120).r, 10);

  // A missing file draws nothing and says so; the frame goes on.
  box->GetGameObject().GetComponent<MeshFilter>()->mesh = "meshes/missing.obj";
  w.Frame();
  EXPECT_EQ(w.Pixel(160, 120).b, 255);
}

TEST_F(SceneDrawTest, WorldSpaceCanvasesStandInTheSceneAndBehindNearerSurfaces) {
  // A 2 x 2 green panel on a world-space canvas, 3 units ahead: in front of the box.
  GameObject* canvasObject = GameObject::Create(w.World(), "Nameplate");
  canvasObject->AddComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
  RectTransform::Ensure(*canvasObject).SetSizeDelta({200, 200});
  canvasObject->GetTransform().SetPosition({0, 0, 3});
  canvasObject->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
  GameObject* panel = GameObject::Create(w.World(), "Panel");
  panel->GetTransform().SetParent(&canvasObject->GetTransform(), false);
  RectTransform::Ensure(*panel).SetSizeDelta({200, 200});
  panel->AddComponent<Image>()->color = {0, 1, 0, 1};
  w.Frame();
  auto centre = w.Pixel(160, 120);
  EXPECT_GT(centre.g, 230);
  EXPECT_EQ(centre.r, 0) << "the panel covers the box behind it";
  EXPECT_EQ(w.Pixel(10, 120).g, 0) << "it spans only its rectangle of the view";

  // Twice the size and behind the box: the box hides the panel where they overlap.
  canvasObject->GetTransform().SetPosition({0, 0, 8});
  canvasObject->GetTransform().SetLocalScale({0.02f, 0.02f, 0.02f});
  w.Frame();
  centre = w.Pixel(160, 120);
  EXPECT_GT(centre.r, 10);
  EXPECT_LE(centre.g, 2);
  EXPECT_GT(w.Pixel(160, 160).g, 200) << "the panel shows around the nearer box";

  canvasObject->SetLayer(8);
  camera->cullingMask = ~(1u << 8);
  w.Frame();
  EXPECT_LE(w.Pixel(160, 160).g, 2) << "its layer is not drawn by this camera";
}

TEST_F(SceneDrawTest, LinesDrawAsRibbonsOfTheirWidth) {
  // A line across the view 3 units ahead, 0.2 wide at the left end and 1 wide at the right.
  GameObject* go = GameObject::Create(w.World(), "RaceLine");
  auto* line = go->AddComponent<LineRenderer>();
  line->positions = {{-3, 0, 3}, {3, 0, 3}};
  line->startWidth = 0.2f;
  line->endWidth = 1;
  line->material.color = {0, 1, 0, 1};
  w.Frame();
  // Facing the camera, the ribbon is lit by the ambient light only, like the box's front.
  EXPECT_GT(w.Pixel(160, 120).g, 10) << "the line crosses the centre, in front of the box";
  EXPECT_LE(w.Pixel(160, 120).r, 2);
  // Narrow at the left end, wide at the right: 18 pixels above the line only the right shows it.
  EXPECT_LE(w.Pixel(60, 138).g, 2);
  EXPECT_GT(w.Pixel(260, 138).g, 10);

  line->positions.resize(1);
  w.Frame();
  EXPECT_GT(w.Pixel(160, 120).r, 10) << "a single point draws nothing";
}

// A sprite 2 units square 3 units ahead, in front of the box: its picture's quarters (red, green
// over blue, yellow) stand upright where they are drawn, mirrored by each flip, unlit.
TEST_F(SceneDrawTest, ASpriteDrawsItsPictureOnAQuadMirroredByItsFlips) {
  camera->backgroundColor = {0, 0, 0, 1};
  GameObject* go = GameObject::Create(w.World(), "Wolf2D");
  go->GetTransform().SetPosition({0, 0, 3});
  go->GetTransform().SetLocalScale({2, 2, 1});
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->sprite = "sprites/quarters.png";
  struct Colour {
    bool r, g, b;
  };
  // The view's quarters around the centre: upper left, upper right, lower left, lower right.
  const int xs[] = {130, 190, 130, 190};
  const int ys[] = {150, 150, 90, 90};
  const Colour red{true, false, false}, green{false, true, false}, blue{false, false, true}, yellow{true, true, false};
  struct Row {
    const char* what;
    bool flipX, flipY;
    Colour seen[4];
  };
  for (const Row& row : {Row{"as drawn", false, false, {red, green, blue, yellow}},
                         Row{"flipped across", true, false, {green, red, yellow, blue}},
                         Row{"flipped upside down", false, true, {blue, yellow, red, green}},
                         Row{"both", true, true, {yellow, blue, green, red}}}) {
    SCOPED_TRACE(row.what);
    sprite->flipX = row.flipX;
    sprite->flipY = row.flipY;
    w.Frame();
    for (int i = 0; i < 4; ++i) {
      const auto p = w.Pixel(xs[i], ys[i]);
      SCOPED_TRACE("quarter " + std::to_string(i));
      EXPECT_EQ(p.r > 200, row.seen[i].r);
      EXPECT_EQ(p.g > 200, row.seen[i].g);
      EXPECT_EQ(p.b > 200, row.seen[i].b);
    }
  }
  EXPECT_EQ(w.Pixel(20, 120).r, 0) << "beside the quad the background shows";

  sprite->sprite.clear();
  w.Frame();
  EXPECT_GT(w.Pixel(160, 120).r, 10) << "a renderer of no sprite draws nothing: the box shows";
  EXPECT_LE(w.Pixel(160, 120).g, 2);
}

TEST_F(SceneDrawTest, ALineAlignedToItsTransformLiesFlatAndTheSunLightsIt) {
  // A green line across the view on the ground 3 units ahead, 1 wide, its transform's forward
  // axis up: lying flat it faces the sun above and covers the ground from 2.5 to 3.5 ahead.
  GameObject* go = GameObject::Create(w.World(), "RoadLine");
  go->GetTransform().SetRotation(Quaternion::Euler(-90, 0, 0));
  auto* line = go->AddComponent<LineRenderer>();
  line->positions = {{-3, -0.95f, 3}, {3, -0.95f, 3}};
  line->material.color = {0, 1, 0, 1};
  line->alignment = LineAlignment::TransformZ;
  w.Frame();
  for (const int row : {45, 54, 62}) {
    EXPECT_GT(w.Pixel(160, row).g, 200) << row;
    EXPECT_LE(w.Pixel(160, row).r, 2) << row;
  }
  EXPECT_LT(w.Pixel(160, 80).g, 50) << "a flat line does not rise toward the horizon";
  // Facing the eye the same line stands up across the horizon, lit by less than the sun.
  line->alignment = LineAlignment::View;
  w.Frame();
  EXPECT_GT(w.Pixel(160, 80).g, 60);
  EXPECT_LT(w.Pixel(160, 80).g, 200);
  EXPECT_GT(w.Pixel(160, 45).r, 100) << "the grey ground shows below the standing line";
}

// A yellow emitter between the camera and the red box, its particles standing where they are born
// unless a case says otherwise.
ParticleSystem* Emitter(World& world, const Vector3& at) {
  GameObject* go = GameObject::Create(world, "Puffs");
  go->GetTransform().SetPosition(at);
  auto* system = go->AddComponent<ParticleSystem>();
  system->startColor = {1, 1, 0, 1};
  system->startSize = 1.5f;
  system->startSpeed = 0;
  system->startLifetime = 0.5f;
  system->rateOverTime = 60;
  return system;
}

TEST_F(SceneDrawTest, ParticlesDrawInTheirColourOverTheSceneAndGoWithTheirSystem) {
  ParticleSystem* puffs = Emitter(w.World(), {0, 0, 3});
  for (int i = 0; i < 5; ++i) w.Frame();
  const auto c = w.Pixel(160, 120);
  EXPECT_GT(c.r, 240);
  EXPECT_GT(c.g, 240) << "the particle hides the red box behind it";
  EXPECT_LT(c.b, 10);

  puffs->SetEnabled(false);
  w.Frame();
  EXPECT_LE(w.Pixel(160, 120).g, 2) << "a disabled system's particles are gone at once";
  EXPECT_TRUE(w.Renderer().Scene().Particles().Systems().empty());
}

TEST_F(SceneDrawTest, AOneShotSystemEmitsForItsDurationAndItsParticlesDieOfAge) {
  ParticleSystem* sparks = Emitter(w.World(), {0, 0, 3});
  sparks->loop = false;
  sparks->duration = 0.1f;
  sparks->startLifetime = 0.3f;
  w.Frame();
  w.Frame();
  EXPECT_GT(w.Pixel(160, 120).g, 240);
  const ParticleClouds& clouds = w.Renderer().Scene().Particles();
  size_t most = 0;
  for (int i = 0; i < 40; ++i) {
    w.Frame();
    most = std::max(most, clouds.ParticlesOf(*sparks).size());
  }
  EXPECT_LE(most, 8u) << "sixty a second for a tenth of a second";
  EXPECT_TRUE(clouds.ParticlesOf(*sparks).empty());
  EXPECT_LE(w.Pixel(160, 120).g, 2);
  EXPECT_TRUE(sparks->IsPlaying()) << "the system still plays; only its emission is over";
  sparks->Play();
  w.Frame();
  EXPECT_FALSE(clouds.ParticlesOf(*sparks).empty()) << "playing again starts a new burst";
}

TEST_F(SceneDrawTest, DustRisesOnlyWhereTheEmitterMovesAndGravityPullsSparksDown) {
  ParticleSystem* dust = Emitter(w.World(), {0, 0, 3});
  dust->rateOverTime = 0;
  dust->rateOverDistance = 10;
  const ParticleClouds& clouds = w.Renderer().Scene().Particles();
  for (int i = 0; i < 5; ++i) w.Frame();
  EXPECT_TRUE(clouds.ParticlesOf(*dust).empty()) << "a standing car raises no dust";
  for (int i = 0; i < 5; ++i) {
    dust->GetTransform().SetPosition({0.2f * static_cast<float>(i), 0, 3});
    w.Frame();
  }
  EXPECT_GE(clouds.ParticlesOf(*dust).size(), 6u) << "ten a metre over 0.8 m";

  ParticleSystem* sparks = Emitter(w.World(), {0, 2, 3});
  sparks->gravityModifier = 1;
  sparks->maxParticles = 3;
  for (int i = 0; i < 20; ++i) w.Frame();
  const auto& flying = clouds.ParticlesOf(*sparks);
  ASSERT_EQ(flying.size(), 3u) << "the cap holds";
  for (const ParticleClouds::Particle& p : flying) EXPECT_LT(p.position.y, 2.0f);
}

// How far a pixel's colour lies from another, summed over the channels.
int Apart(const TestSupport::WindowTestWorld::Rgba& a, const TestSupport::WindowTestWorld::Rgba& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// One glowing particle over the red box: as it ages its pixels come ever closer to the box's.
TEST_F(SceneDrawTest, AParticleFadesIntoTheSceneBehindItAsItAges) {
  w.Frame();
  const auto behind = w.Pixel(160, 120);
  ParticleSystem* glow = Emitter(w.World(), {0, 0, 3});
  glow->emissive = true;
  glow->loop = false;
  glow->duration = 0.01f;
  glow->maxParticles = 1;
  glow->startSize = 2.5f;
  glow->startLifetime = 2;
  const ParticleClouds& clouds = w.Renderer().Scene().Particles();
  std::vector<int> apart;
  for (int i = 0; i < 120 && apart.size() < 6; ++i) {
    w.Frame();
    const auto& live = clouds.ParticlesOf(*glow);
    if (live.size() != 1) continue;
    const float spent = live[0].age / live[0].lifetime;
    if (spent >= 0.15f * static_cast<float>(apart.size())) apart.push_back(Apart(w.Pixel(160, 120), behind));
  }
  ASSERT_EQ(apart.size(), 6u) << "the particle died before the end of its fade";
  EXPECT_GT(apart.front(), 300) << "a new particle shows its own colour";
  for (size_t i = 1; i < apart.size(); ++i) EXPECT_LT(apart[i], apart[i - 1]) << "at step " << i;
  EXPECT_LT(apart.back(), apart.front() / 3);
}

// Smoke takes the scene's light: with the sun gone below the ground only the ambient light shows
// it, while a glow keeps its own colour.
TEST_F(SceneDrawTest, SmokeIsLitByTheSceneAndAGlowShinesInItsOwnColour) {
  for (Light* sun : w.World().FindObjectsOfType<Light>()) sun->GetTransform().SetForward(Vector3::up);
  ParticleSystem* smoke = Emitter(w.World(), {0, 0, 3});
  for (int i = 0; i < 5; ++i) w.Frame();
  const auto dark = w.Pixel(160, 120);
  EXPECT_LT(dark.g, 60) << "unlit by the sun, smoke is as dark as the ambient light leaves it";
  EXPECT_GT(dark.g, 8);
  smoke->emissive = true;
  for (int i = 0; i < 2; ++i) w.Frame();
  EXPECT_GT(w.Pixel(160, 120).g, 200) << "a glow is not darkened by the missing sun";
}

TEST_F(SceneDrawTest, ScreenshotFileDecodesToTheWindowSize) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "shot.png";
  ScreenCapture::Of(w.World()).CaptureToFile(file.string());
  w.Frame();
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 240);
  // The top row of the picture is the sky; the bottom one the ground.
  EXPECT_EQ(pixels[2], 255);
  const size_t bottom = (static_cast<size_t>(height - 1) * static_cast<size_t>(width) + 160) * 4;
  EXPECT_NEAR(pixels[bottom], 0.55 * 255, 4);
  stbi_image_free(pixels);
}

}  // namespace
}  // namespace Engine
