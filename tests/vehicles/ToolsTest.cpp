/*
 * Checks the tools' text, number and geometry helpers against small tables and hand-built
 * transforms, then runs the mirror camera for a second of frames. The first two tests need no
 * world; the others use a fixture that gives each test a fresh one and a short way to place named
 * transforms in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "systems/tools/CarCameraFlipUV.h"
#include "systems/tools/Extensions.h"
#include "systems/tools/Utilities.h"

namespace GameAssets::Scripts::Tools {
namespace {

using Engine::Vector3;

TEST(Utilities, ValidFilenameKeepsMarksReadableAndReplacesTheRest) {
  struct Case {
    std::string in, out;
  };
  // Spaces and the NUL become underscores, while the apostrophe, slash and quotes become
  // look-alike characters. The NUL case passes its length of 8, because a plain literal would end
  // at the NUL.
  const Case cases[] = {
      {"Ann's car/2", "Ann\u2019s_car\u20442"},
      {"say \"hi\"", "say_\u201Dhi\u201D"},
      {"plain", "plain"},
      {std::string("nul\0byte", 8), "nul_byte"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Utilities::ValidFilename(c.in), c.out) << c.in;
}

TEST(Utilities, PowerAndSpeedRoundHalvesToEven) {
  struct Case {
    float torque, rpm;
    int32_t hp;
  };
  // The cases follow torque * rpm / 5252. The halves tell the rounding apart: 0.5 gives 0, 1.5
  // gives 2 and 2.5 gives 2, where rounding halves up would give 1, 2 and 3.
  const Case cases[] = {{300, 5252, 300}, {1, 2626, 0}, {3, 2626, 2}, {5, 2626, 2}, {1, 7878, 2}, {130, 6200, 153}};
  for (const Case& c : cases) EXPECT_EQ(Utilities::Horsepower(c.torque, c.rpm), c.hp) << c.torque << " " << c.rpm;
  // These results fit 32 times the cube root: 1000 gives 10 * 32 = 320 and 8 gives 2 * 32 = 64.
  EXPECT_EQ(Utilities::Maxspeed(1000), 320);
  EXPECT_EQ(Utilities::Maxspeed(0), 0);
  EXPECT_EQ(Utilities::Maxspeed(8), 64);
}

struct ToolsWorld : ::testing::Test {
  Engine::World world;
  // Declared after the world, so it is built once the world exists and ends before the world does.
  Engine::World::Scope scope{world};
  Engine::Transform& Make(const std::string& name, Engine::Transform* parent = nullptr, Vector3 at = {}) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    // Parenting comes before the position, so `at` is measured in the parent's frame.
    if (parent) go->GetTransform().SetParent(parent, false);
    go->GetTransform().SetLocalPosition(at);
    return go->GetTransform();
  }
};

TEST_F(ToolsWorld, ContainsPointIsStrictAndInTheTransformsSpace) {
  Engine::Transform& box = Make("Box", nullptr, {10, 0, 0});
  // After the turn the box covers x from 9 to 13 and y and z from -1 to 1 in the world. An
  // unturned test would wrongly reject x = 12.9.
  box.SetRotation(Engine::Quaternion::Euler(0, 90, 0));
  struct Case {
    Vector3 point;
    bool inside;
  };
  // Size (2, 2, 4) at local offset (0, 0, 1): local z spans -1 .. 3, which the turn maps onto x.
  const Case cases[] = {
      {{10, 0, 0}, true},   {{12.9f, 0, 0}, true}, {{13, 0, 0}, false},  // on the face
      {{9.1f, 0, 0}, true}, {{10, 1, 0}, false},   {{10, 0, 0.99f}, true}, {{10, 0, 1.01f}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utilities::ContainsPoint(box, {0, 0, 1}, {2, 2, 4}, c.point), c.inside)
        << c.point.x << "," << c.point.y << "," << c.point.z;
}

TEST_F(ToolsWorld, NearestWaypointTakesTheFirstOfEqualsAndZeroForNone) {
  Engine::Transform& car = Make("Car", nullptr, {0, 0, 0});
  Engine::Transform& a = Make("A", nullptr, {-5, 0, 0});
  Engine::Transform& b = Make("B", nullptr, {5, 0, 0});
  Engine::Transform& c = Make("C", nullptr, {0, 0, 2});
  // Both waypoints are 5 away and the earlier index wins. A null entry is skipped but keeps its
  // place in the numbering. An empty list also gives 0, so callers must not take 0 as proof that a
  // waypoint exists.
  EXPECT_EQ(Utilities::GetNearestWayppoint({&a, &b}, car), 0);
  EXPECT_EQ(Utilities::GetNearestWayppoint({&a, &b, &c}, car), 2);
  EXPECT_EQ(Utilities::GetNearestWayppoint({nullptr, &b}, car), 1);
  EXPECT_EQ(Utilities::GetNearestWayppoint({}, car), 0);
}

TEST_F(ToolsWorld, AllChildrenDepthFirstAppendedToTheGivenList) {
  Engine::Transform& parent = Make("P");
  Engine::Transform& a = Make("A", &parent);
  Engine::Transform& a1 = Make("A1", &a);
  Engine::Transform& b = Make("B", &parent);
  std::vector<Engine::Transform*> names;
  for (Engine::Transform* t : Utilities::GetAllChildren(parent)) names.push_back(t);
  // A1 comes before B because each child's own subtree is finished first; the starting transform
  // is not listed.
  EXPECT_EQ(names, (std::vector<Engine::Transform*>{&a, &a1, &b}));
  std::vector<Engine::Transform*> list{&parent};
  Utilities::GetAllChildren(a, &list);
  EXPECT_EQ(list, (std::vector<Engine::Transform*>{&parent, &a1}));
}

TEST_F(ToolsWorld, BoundsCoverMeshedRenderersOnly) {
  Engine::Transform& root = Make("Root");
  EXPECT_EQ(Extensions::GetExactBounds(root).size(), Vector3::zero);  // nothing drawn: an all-zero box
  Engine::Transform& a = Make("A", &root, {4, 0, 0});
  a.GetGameObject().AddComponent<Engine::MeshFilter>()->sharedMesh = Engine::Mesh::UnitCube();
  a.GetGameObject().AddComponent<Engine::Renderer>();
  Engine::Transform& b = Make("B", &root, {-4, 1, 0});
  b.SetLocalScale({2, 2, 2});
  b.GetGameObject().AddComponent<Engine::MeshFilter>()->sharedMesh = Engine::Mesh::UnitCube();
  b.GetGameObject().AddComponent<Engine::Renderer>();
  Make("NoMesh", &root, {100, 0, 0}).GetGameObject().AddComponent<Engine::Renderer>();
  // A spans x 3.5 to 4.5; B, doubled in size, spans x -5 to -3 and y 0 to 2. Had the renderer
  // without a mesh counted, the maximum x would be 100.
  const Engine::Bounds bounds = Extensions::GetExactBounds(root);
  EXPECT_NEAR(bounds.min().x, -5, 1e-4f);
  EXPECT_NEAR(bounds.max().x, 4.5f, 1e-4f);
  EXPECT_NEAR(bounds.max().y, 2, 1e-4f);
  // The renderer without a mesh still counts (at its position) for the transforms' bound.
  EXPECT_NEAR(Extensions::GetTransformsRenderersBound({&root}).max().x, 100, 1e-4f);
}

TEST_F(ToolsWorld, RotateAroundAndRenderVolume) {
  // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1); adding the pivot back gives (1, 0,
  // -1).
  const Vector3 p = Extensions::RotateAroundPoint({2, 0, 0}, {1, 0, 0}, Engine::Quaternion::Euler(0, 90, 0));
  EXPECT_NEAR(p.x, 1, 1e-5f);
  EXPECT_NEAR(p.z, -1, 1e-5f);

  // With no shape given, one is created. The radius widens each side: 2 * 0.5 = 1 across, 2 + 1 =
  // 3 high and 4 + 1 = 5 long. The centre is the midpoint of the two ends moved half the distance,
  // 2, along the direction, whose length of 10 plays no part.
  Engine::Transform* shape = Extensions::RenderVolume(world, nullptr, {0, 0, 0}, {0, 2, 0}, 0.5f, {0, 0, 10}, 4);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->GetGameObject().Name(), "Cube");
  EXPECT_EQ(shape->LocalScale(), (Vector3{1, 3, 5}));
  EXPECT_EQ(shape->Position(), (Vector3{0, 1, 2}));
  auto* r = shape->GetGameObject().GetComponent<Engine::Renderer>();
  EXPECT_TRUE(r->Enabled());
  Extensions::HideVolume(shape);
  EXPECT_FALSE(r->Enabled());
  // A direction too short to tell moves nothing along it.
  Extensions::RenderVolume(world, shape, {0, 0, 0}, {0, 2, 0}, 0.5f, {0, 0, 1e-6f}, 4);
  EXPECT_EQ(shape->Position(), (Vector3{0, 1, 0}));
  Extensions::HideVolume(nullptr);
}

TEST_F(ToolsWorld, MirrorCameraRendersTenTimesASecondMirrored) {
  Engine::GameObject* go = Engine::GameObject::Create(world, "Mirror");
  auto* camera = go->AddComponent<Engine::Camera>();
  auto* flip = go->AddComponent<CarCameraFlipUV>();
  flip->mirrorCamera = camera;
  for (int i = 0; i < 100; ++i) world.Step(0.01f);  // one second in frames of 10 ms
  EXPECT_FALSE(camera->Enabled());
  // A range rather than exactly 10, since summed float frame times may cross an interval a frame
  // late.
  EXPECT_GE(camera->RenderCount(), 8);
  EXPECT_LE(camera->RenderCount(), 10);
  const Engine::Matrix4x4 plain = CarCameraFlipUV::DefaultProjection(*camera);
  // Only the x scale changes sign, which swaps left and right. That also reverses the triangles'
  // winding, hence the inverted culling during a render.
  EXPECT_FLOAT_EQ(flip->Matrix()(0, 0), -plain(0, 0));
  EXPECT_FLOAT_EQ(flip->Matrix()(1, 1), plain(1, 1));
  EXPECT_FALSE(flip->InvertedCulling());  // only while it renders
}

}  // namespace
}  // namespace GameAssets::Scripts::Tools
