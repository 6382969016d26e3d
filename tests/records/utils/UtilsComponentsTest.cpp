/*
 * Checks small scene components by stepping a world through a fixed number of frames and comparing
 * the transform, camera, texture or material they drive with values worked out by hand. The
 * fixture owns the world and is built anew for each test, so nothing in that world passes from one
 * test to the next. A typical test creates an object, adds the component, sets its fields and
 * steps. Where settings must be in place before the component wakes, the object is made inactive,
 * filled in and then activated. In the timed tests the elapsed time is the frame count times the
 * frame length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/utils/AutoRotate.h"
#include "base/utils/Billboard.h"
#include "base/utils/CollisionIgnore.h"
#include "base/utils/CopyCamera.h"
#include "base/utils/FixRotation.h"
#include "base/utils/FixScale.h"
#include "base/utils/OnEnableEvent.h"
#include "base/utils/PhysicUtils.h"
#include "base/utils/SimpleFade.h"
#include "base/utils/SimpleFadeStandardMaterial.h"
#include "base/utils/SortSpriteOrderY.h"
#include "base/utils/UtilsComponentKinds.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"
#include "engine/render/GuiOverlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace Varkendel::UtilsComponents {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

// Wide enough for the rounding of angles, scales and alphas summed over many float frames, yet
// well below 0.02, the alpha change of a single 0.1 s fade frame.
constexpr float kEps = 1e-3f;

class UtilsComponentsTest : public ::testing::Test {
 protected:
  // The active state is set before any component is added. With active false, fields and listeners
  // can be filled in before the component wakes; with the default true they are assigned to a
  // component that is already live.
  GameObject* Make(const char* name, bool active = true) {
    GameObject* go = GameObject::Create(world, name);
    go->SetActive(active);
    return go;
  }
  static void ExpectNear(const Vector3& a, const Vector3& b) {
    // One distance covers all three axes. The message prints only a, the value found, since b is
    // written out in the calling test.
    EXPECT_NEAR(Vector3::Distance(a, b), 0, kEps) << a.x << " " << a.y << " " << a.z;
  }

  Engine::World world;
  // Must stay below world: members are built in declaration order and destroyed in reverse, so the
  // scope starts on a finished world and ends before that world goes.
  Engine::World::Scope scope{world};
};

TEST_F(UtilsComponentsTest, AutoRotateTurnsByTheScaledFrameTime) {
  auto* spin = Make("Spinner")->AddComponent<AutoRotate>();
  // The angles are degrees per second of scaled time: 5 frames of 0.1 s at 90 give 45. At half the
  // time scale, 4 more frames add 4 * 0.1 * 0.5 * 90 = 18, which makes 63.
  spin->eulerAngles = {0, 90, 0};
  world.StepFrames(5, 0.1f);
  ExpectNear(spin->GetTransform().EulerAngles(), {0, 45, 0});
  world.GetTime().timeScale = 0.5f;
  world.StepFrames(4, 0.1f);
  ExpectNear(spin->GetTransform().EulerAngles(), {0, 63, 0});
}

TEST_F(UtilsComponentsTest, BillboardFollowsTheMainCameraOrTheGivenOne) {
  GameObject* camObject = Make("Main");
  // The board is given no targetCamera at first, so this tag is what leads it to the camera.
  camObject->SetTag("MainCamera");
  camObject->AddComponent<Engine::Camera>();
  camObject->GetTransform().SetRotation(Quaternion::Euler(20, 45, 0));
  auto* board = Make("Board")->AddComponent<Billboard>();
  world.Step(0.02f);
  EXPECT_TRUE(
      PhysicUtils::ApproximateSimilarRotation(board->GetTransform().Rotation(), Quaternion::Euler(20, 45, 0), 1e-5f));
  EXPECT_EQ(board->CacheCameraTransform(), &camObject->GetTransform());

  GameObject* other = Make("Other");
  // Set after the main camera was cached, so this also proves that a given camera wins over the
  // cached one.
  board->targetCamera = other->AddComponent<Engine::Camera>();
  other->GetTransform().SetRotation(Quaternion::Euler(0, -90, 10));
  world.Step(0.02f);
  EXPECT_TRUE(
      PhysicUtils::ApproximateSimilarRotation(board->GetTransform().Rotation(), Quaternion::Euler(0, -90, 10), 1e-5f));
}

TEST_F(UtilsComponentsTest, BillboardWithoutACameraLeavesTheRotation) {
  auto* board = Make("Board")->AddComponent<Billboard>();
  board->GetTransform().SetRotation(Quaternion::Euler(0, 30, 0));
  world.StepFrames(2, 0.02f);
  EXPECT_TRUE(
      PhysicUtils::ApproximateSimilarRotation(board->GetTransform().Rotation(), Quaternion::Euler(0, 30, 0), 1e-6f));
  EXPECT_EQ(board->CacheCameraTransform(), nullptr);
  EXPECT_EQ(board->CacheTransform(), &board->GetTransform());
}

TEST_F(UtilsComponentsTest, CollisionIgnoreSetsBothPhysicsWorldsInOrder) {
  auto& physics = world.Service<Engine::PhysicsWorld>();
  auto& physics2d = world.Service<Engine::PhysicsWorld2D>();
  // Layers 10 and 11 start out ignored in both worlds, so that option b has something to switch
  // off. Without this the later check that they collide would pass even if b were never applied.
  physics.IgnoreLayerCollision(10, 11, true);
  physics2d.IgnoreLayerCollision(10, 11, true);

  GameObject* holder = Make("Holder", false);  // fields are authored before it wakes
  auto* ignore = holder->AddComponent<CollisionIgnore>();
  CollisionIgnoreOption a, b, c;
  a.layer1.Set(8);
  a.layer2.Set(9);
  a.ignore = true;
  b.layer1.Set(10);
  b.layer2.Set(11);
  b.ignore = false;
  c.layer1.Set(12);
  c.layer2.Set(12);
  c.ignore = true;
  ignore->ignoreOptions = {a, b, c};
  // Filling in the list changes nothing by itself; the options reach the physics worlds when the
  // holder is activated on the next line.
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(8, 9));
  holder->SetActive(true);

  // The two worlds are different types, so they share the list as plain addresses and the lambda
  // picks the matching one. Every check below thus runs once for 3D and once for 2D.
  for (auto* matrix : {static_cast<void*>(&physics), static_cast<void*>(&physics2d)}) {
    const bool is3d = matrix == &physics;
    SCOPED_TRACE(is3d ? "3D" : "2D");
    auto ignored = [&](int32_t l1, int32_t l2) {
      return is3d ? physics.GetIgnoreLayerCollision(l1, l2) : physics2d.GetIgnoreLayerCollision(l1, l2);
    };
    EXPECT_TRUE(ignored(8, 9));
    // A pair has no direction: setting 8 with 9 must also read back as 9 with 8. The pair 8 with 8
    // stays untouched, while 12 with 12 shows that a layer can ignore itself.
    EXPECT_TRUE(ignored(9, 8));
    EXPECT_FALSE(ignored(10, 11));
    EXPECT_TRUE(ignored(12, 12));
    EXPECT_FALSE(ignored(8, 8));
  }
}

TEST_F(UtilsComponentsTest, CopyCameraCopiesTheLensEveryFrame) {
  auto* from = Make("From")->AddComponent<Engine::Camera>();
  auto* to = Make("To")->AddComponent<Engine::Camera>();
  auto* copy = Make("Copier")->AddComponent<CopyCamera>();
  copy->copyFromCamera = from;
  from->orthographic = true;
  from->orthographicSize = 7;
  from->nearClipPlane = 0.5f;
  from->farClipPlane = 200;
  from->fieldOfView = 40;
  from->rect = {0.1f, 0.2f, 0.5f, 0.5f};
  from->usePhysicalProperties = true;
  from->focalLength = 35;
  from->sensorSize = {24, 16};
  from->lensShift = {0.1f, -0.1f};
  from->depth = 5;  // not part of the lens

  // Runs with a source but a null copyToCamera, which the component has to tolerate on every frame
  // until a target is given.
  world.Step(0.02f);  // no target yet: nothing happens
  EXPECT_FALSE(to->orthographic);

  copy->copyToCamera = to;
  world.Step(0.02f);
  EXPECT_TRUE(to->orthographic);
  EXPECT_EQ(to->orthographicSize, 7);
  EXPECT_EQ(to->nearClipPlane, 0.5f);
  EXPECT_EQ(to->farClipPlane, 200);
  EXPECT_EQ(to->fieldOfView, 40);
  EXPECT_EQ(to->rect.x, 0.1f);
  EXPECT_EQ(to->rect.height, 0.5f);
  EXPECT_TRUE(to->usePhysicalProperties);
  EXPECT_EQ(to->focalLength, 35);
  EXPECT_EQ(to->sensorSize, (Engine::Vector2{24, 16}));
  EXPECT_EQ(to->lensShift, (Engine::Vector2{0.1f, -0.1f}));
  EXPECT_EQ(to->depth, 0);

  // The new value is never copied, because the source is destroyed before another frame runs. A
  // target still at 40 shows that the step with a dead source wrote nothing.
  from->fieldOfView = 75;
  Engine::DestroyImmediate(&from->GetGameObject());  // source gone: the target keeps what it had
  world.Step(0.02f);
  EXPECT_EQ(to->fieldOfView, 40);
}

TEST_F(UtilsComponentsTest, FixRotationHoldsTheWorldRotationUnderATurningParent) {
  GameObject* parent = Make("Parent");
  parent->AddComponent<AutoRotate>()->eulerAngles = {0, 100, 0};
  GameObject* child = Make("Child");
  child->GetTransform().SetParent(&parent->GetTransform());
  // The parent turns 100 * 0.1 = 10 degrees a frame, far more than the tolerance. The child's
  // rotation therefore has to be written after the parent's turn of the same frame, or it would be
  // seen 10 degrees off.
  child->AddComponent<FixRotation>()->eulerAngles = {0, 10, 0};
  world.StepFrames(3, 0.1f);
  EXPECT_TRUE(
      PhysicUtils::ApproximateSimilarRotation(child->GetTransform().Rotation(), Quaternion::Euler(0, 10, 0), 1e-5f));
  ExpectNear(parent->GetTransform().EulerAngles(), {0, 30, 0});
}

TEST_F(UtilsComponentsTest, FixScaleMeasuresTheWorldScaleOnce) {
  GameObject* parent = Make("Parent");
  parent->GetTransform().SetLocalScale({2, 2, 2});
  GameObject* child = Make("Child");
  // Parented before FixScale is added, because the component measures the world scale as soon as
  // it is added. The child keeps its local scale of 1, so the measured value is the parent's 2 and
  // the corrected local scale is 1 / 2 = 0.5.
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  auto* fix = child->AddComponent<FixScale>();
  ExpectNear(fix->lossyScale, {2, 2, 2});
  world.Step(0.02f);
  ExpectNear(child->GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});
  ExpectNear(child->GetTransform().LossyScale(), {1, 1, 1});

  // The measured 2 is kept for good, so the local scale stays 0.5 and the child's world scale
  // follows the parent from here on.
  parent->GetTransform().SetLocalScale({4, 4, 4});  // not compensated
  world.Step(0.02f);
  ExpectNear(child->GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});
}

TEST_F(UtilsComponentsTest, FixScaleLeavesAFlattenedAxisFinite) {
  GameObject* parent = Make("Parent");
  parent->GetTransform().SetLocalScale({2, 0, 1});
  GameObject* child = Make("Child");
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  // Per axis the local scale is the wanted scale over the measured one: 3 / 2 = 1.5 and 3 / 1 = 3.
  // On y the measured scale is 0, and the result must be 1 instead of an infinite value.
  child->AddComponent<FixScale>()->scale = {3, 3, 3};
  world.Step(0.02f);
  ExpectNear(child->GetTransform().LocalScale(), {1.5f, 1, 3});
}

TEST_F(UtilsComponentsTest, EnableAndDisableEventsFireOnEachSwitch) {
  GameObject* go = Make("Switch", false);
  auto* on = go->AddComponent<OnEnableEvent>();
  auto* off = go->AddComponent<OnDisableEvent>();
  int32_t enabled = 0, disabled = 0;
  on->onEnable.Add([&] { ++enabled; });
  off->onDisable.Add([&] { ++disabled; });
  go->SetActive(true);
  go->SetActive(false);
  go->SetActive(true);
  // Switching off the component alone counts as a disable, just like deactivating its object. That
  // makes two disables, matched by the two activations above.
  off->SetEnabled(false);
  EXPECT_EQ(enabled, 2);
  EXPECT_EQ(disabled, 2);
}

TEST_F(UtilsComponentsTest, SimpleFadeStartsBlackAndFadesAtItsSpeed) {
  auto* fade = Make("Fade")->AddComponent<SimpleFade>();
  // Reads the texture anew on each call, so the checks see the pixel that is drawn and not only
  // the alpha field.
  auto pixelAlpha = [&] { return fade->BlackTexture()->GetPixel(0, 0).a; };
  EXPECT_EQ(fade->alpha, 1);
  EXPECT_EQ(pixelAlpha(), 1);
  EXPECT_EQ(fade->BlackTexture()->GetPixel(0, 0).r, 0);

  world.StepSeconds(1, 0.25f);  // no fade asked: stays black
  EXPECT_EQ(fade->alpha, 1);
  const auto& draws = world.Service<Engine::GuiOverlay>().Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, fade->BlackTexture());
  EXPECT_EQ(draws[0].screenRect.width, static_cast<float>(Engine::Screen::Of(world).Width()));
  EXPECT_EQ(draws[0].screenRect.height, static_cast<float>(Engine::Screen::Of(world).Height()));

  fade->FadeOut();
  world.StepFrames(10, 0.25f);  // 2.5 s at 0.2 per second
  EXPECT_NEAR(fade->alpha, 0.5f, kEps);
  EXPECT_NEAR(pixelAlpha(), 0.5f, kEps);
  // Twenty frames would take off 20 * 0.25 * 0.2 = 1 from an alpha of 0.5, so this checks that it
  // stops at exactly 0. The 30 frames after FadeIn check the upper end at 1 in the same way.
  world.StepFrames(20, 0.25f);  // well past clear
  EXPECT_EQ(fade->alpha, 0);
  EXPECT_EQ(pixelAlpha(), 0);
  const uint32_t settled = fade->BlackTexture()->Version();
  world.StepFrames(2, 0.25f);  // nothing in progress: the pixel is left alone
  EXPECT_EQ(fade->BlackTexture()->Version(), settled);

  fade->FadeIn();
  world.StepFrames(5, 0.25f);
  EXPECT_NEAR(fade->alpha, 0.25f, kEps);
  world.StepFrames(30, 0.25f);
  EXPECT_EQ(fade->alpha, 1);
}

TEST_F(UtilsComponentsTest, SimpleFadeStandardMaterialSwitchesModes) {
  // Kept inactive until the materials and the child wheel are in place, since the fade has to find
  // both renderers when it wakes.
  GameObject* root = Make("Model", false);
  auto* body = root->AddComponent<Engine::Renderer>();
  body->materials = {Engine::Material("Paint"), Engine::Material("Glass", 2450)};
  GameObject* wheel = Make("Wheel");
  wheel->GetTransform().SetParent(&root->GetTransform());
  auto* wheelRenderer = wheel->AddComponent<Engine::Renderer>();
  wheelRenderer->materials = {Engine::Material("Rubber")};
  auto* fade = root->AddComponent<SimpleFadeStandardMaterial>();
  root->SetActive(true);

  // Checks every material of both renderers, so a fade that treated only the first material or
  // only the root would fail.
  auto expectMode = [&](bool opaque, float alpha) {
    for (Engine::Renderer* r : {body, wheelRenderer})
      for (const Engine::Material& m : r->materials) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(m.GetInt("_SrcBlend"), opaque ? 1 : 5);
        EXPECT_EQ(m.GetInt("_DstBlend"), opaque ? 0 : 10);
        EXPECT_EQ(m.GetInt("_ZWrite"), opaque ? 1 : 0);
        EXPECT_FALSE(m.IsKeywordEnabled("_ALPHATEST_ON"));
        EXPECT_EQ(m.IsKeywordEnabled("_ALPHABLEND_ON"), !opaque);
        EXPECT_FALSE(m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
        EXPECT_EQ(m.UsesShaderRenderQueue(), opaque);
        if (!opaque) {
          EXPECT_EQ(m.RenderQueue(), 3000);
        }
        EXPECT_NEAR(m.color.a, alpha, kEps);
      }
  };
  EXPECT_EQ(fade->CacheRenderers().size(), 2u);
  expectMode(true, 1);
  EXPECT_EQ(body->materials[1].RenderQueue(), 2450);
  world.StepFrames(3, 0.1f);
  expectMode(true, 1);

  fade->FadeOut();
  // One frame takes 0.1 * 0.2 = 0.02 from the alpha. The blend settings must change in that same
  // frame, as an opaque material would not show the lower alpha.
  world.Step(0.1f);  // first frame of the fade: blended at once
  expectMode(false, 0.98f);
  world.StepSeconds(10, 0.25f);
  expectMode(false, 0);

  // Six seconds at 0.2 per second are more than the 5 needed to reach 1. Once fully visible, the
  // materials go back to opaque and the queue override is dropped, so Glass reads its own 2450
  // again.
  fade->FadeIn();
  world.StepSeconds(6, 0.25f);
  expectMode(true, 1);
  EXPECT_EQ(body->materials[1].RenderQueue(), 2450);
}

TEST_F(UtilsComponentsTest, SortSpriteOrderYFollowsHeight) {
  GameObject* sprite = Make("Sprite");
  auto* renderer = sprite->AddComponent<Engine::Renderer>();
  sprite->AddComponent<SortSpriteOrderY>();
  struct Case {
    float height;
    int32_t order;
  };
  // The order is the height times -100, cut toward zero: 0.019 gives -1.9 and so -1, where
  // rounding down would give -2. Heights whose product does not fit in 32 bits end at the nearest
  // limit, as converting such a float directly is undefined in C++.
  const Case cases[] = {
      {1.5f, -150},
      {-1.5f, 150},
      {0, 0},
      {0.019f, -1},
      {-0.019f, 1},
      {1e30f, std::numeric_limits<int32_t>::min()},
      {-1e30f, std::numeric_limits<int32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    sprite->GetTransform().SetPosition({3, c.height, 0});
    world.Step(0.02f);
    EXPECT_EQ(renderer->sortingOrder, c.order);
  }
}

TEST_F(UtilsComponentsTest, SortSpriteOrderYWithoutARendererDoesNothing) {
  GameObject* sprite = Make("Sprite");
  auto* sort = sprite->AddComponent<SortSpriteOrderY>();
  world.Step(0.02f);
  EXPECT_EQ(sort->CacheRenderer(), nullptr);
  // Looked up once: a renderer added later is not picked up.
  sprite->AddComponent<Engine::Renderer>();
  world.Step(0.02f);
  EXPECT_EQ(sort->CacheRenderer(), nullptr);
}

TEST_F(UtilsComponentsTest, TemplatesCreateAndCopyThemByName) {
  // Called twice because registering the same kinds again must be harmless.
  RegisterUtilsComponentKinds();
  RegisterUtilsComponentKinds();
  for (const char* name :
       {"AutoRotate", "Billboard", "CollisionIgnore", "CopyCamera", "FixRotation", "FixScale", "OnDisableEvent",
        "OnEnableEvent", "SimpleFade", "SimpleFadeStandardMaterial", "SortSpriteOrderY"})
    EXPECT_NE(Engine::ComponentTypes::Find(name), nullptr) << name;

  // The original is inactive, so its CollisionIgnore does not act on the physics layers while it
  // serves as a template.
  GameObject* original = Make("Original", false);
  original->AddComponent<AutoRotate>()->eulerAngles = {1, 2, 3};
  CollisionIgnoreOption option;
  option.layer1.Set(8);
  option.layer2.Set(9);
  option.ignore = true;
  original->AddComponent<CollisionIgnore>()->ignoreOptions = {option};
  GameObject* copy = Engine::Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<AutoRotate>()->eulerAngles, (Vector3{1, 2, 3}));
  ASSERT_EQ(copy->GetComponent<CollisionIgnore>()->ignoreOptions.size(), 1u);
  // Reads a value nested inside a list element, which shows that the copy carries the contents of
  // the list and not just its length.
  EXPECT_EQ(copy->GetComponent<CollisionIgnore>()->ignoreOptions[0].layer2.LayerIndex(), 9);
}

}  // namespace
}  // namespace Varkendel::UtilsComponents
