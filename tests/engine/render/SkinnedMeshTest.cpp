#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/render/SkinnedMeshFile.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

// Two bones in a row, the lower one a metre above the upper; three vertices on the side of the
// limb: one on the upper bone, one at the joint shared half and half, one on the lower bone.
constexpr const char* kLimbSkin = R"(# a bent limb
skin 1 2 3 1
bone Upper 1 0 0 0  0 1 0 -1  0 0 1 0  0 0 0 1
bone Upper/Lower 1 0 0 0  0 1 0 -2  0 0 1 0  0 0 0 1
v 0.5 1.5 0  1 0 0  #FF0000  0 1
v 0.5 2.0 0  1 0 0  #00FF00  0 1 1 1
v 0.5 2.5 0  1 0 0  #0000FF  1 1
f 0 1 2
)";

std::shared_ptr<SkinnedMesh> LimbSkin() {
  std::string error;
  auto skin = SkinnedMeshFile::Parse(kLimbSkin, error);
  EXPECT_TRUE(skin) << error;
  return skin;
}

void ExpectSamePoint(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(SkinnedMeshFile, ReadsBonesVerticesAndFaces) {
  const auto skin = LimbSkin();
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->bones, (std::vector<std::string>{"Upper", "Upper/Lower"}));
  EXPECT_EQ(skin->bindposes[1], Matrix4x4::Translate({0, -2, 0}));
  ASSERT_EQ(skin->rest.vertices.size(), 3u);
  EXPECT_EQ(skin->rest.triangles, (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(skin->rest.colors[1], (Color{0, 1, 0, 1}));
  // The joint's weights are scaled to add up to one.
  EXPECT_FLOAT_EQ(skin->weights[1].weights[0], 0.5f);
  EXPECT_FLOAT_EQ(skin->weights[1].weights[1], 0.5f);
  EXPECT_EQ(skin->weights[2].bones[0], 1);
}

// A file cut short or damaged is refused, saying why.
TEST(SkinnedMeshFile, RefusesCutAndDamagedFiles) {
  const std::string good = kLimbSkin;
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const struct {
    const char* what;
    std::string text;
    const char* says;
  } cases[] = {
      {"empty", "", "skin 1"},
      {"cut inside a vertex", good.substr(0, good.find("#00FF00") + 3), "line 6"},
      {"cut before the face", good.substr(0, good.find("f 0")), "cut short"},
      {"no header", good.substr(good.find("bone")), "skin 1"},
      {"another version", with("skin 1 ", "skin 2 "), "version 2"},
      {"counts that differ", with("skin 1 2 3 1", "skin 1 2 4 1"), "cut short"},
      {"a matrix not finite", with("0 1 0 -2", "0 1 0 nan"), "matrix"},
      {"a matrix short of a number", with("0 0 1 0  0 0 0 1\nv", "0 0 1 0  0 0 0\nv"), "16 numbers"},
      {"a bone listed twice", with("Upper/Lower", "Upper"), "twice"},
      {"a vertex naming a bone that is not there", with("1 1\nf", "2 1\nf"), "bone 2"},
      {"a face naming a vertex that is not there", with("f 0 1 2", "f 0 1 3"), "vertex 3"},
      {"a negative weight", with("0 1 1 1", "0 1 1 -1"), "weight"},
      {"weights adding up to nothing", with("#0000FF  1 1", "#0000FF  1 0"), "nothing"},
      {"five bones on a vertex", with("0 1 1 1", "0 1 1 1 0 1 1 1 0 1"), "one to four"},
      {"a colour that is not one", with("#FF0000", "red"), "colour"},
      {"a record of unknown kind", with("f 0 1 2", "g 0 1 2"), "unknown kind"},
      {"a face of four corners", with("f 0 1 2", "f 0 1 2 0"), "three"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(SkinnedMeshFile::Parse(c.text, error), nullptr);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// The limb's skeleton under a figure placed and turned anywhere in the world; the skin is drawn
// in the figure's space, so only the bones' poses below it count.
class SkinnedLimb : public ::testing::Test {
 protected:
  SkinnedLimb() {
    GameObject* figure = GameObject::Create(world, "Figure");
    figure->GetTransform().SetPosition({5, 0, -3});
    figure->GetTransform().SetEulerAngles({0, 30, 0});
    renderer = figure->AddComponent<SkinnedMeshRenderer>();
    upper = &GameObject::Create(world, "Upper")->GetTransform();
    upper->SetParent(&figure->GetTransform(), false);
    upper->SetLocalPosition({0, 1, 0});
    lower = &GameObject::Create(world, "Lower")->GetTransform();
    lower->SetParent(upper, false);
    lower->SetLocalPosition({0, 1, 0});
  }

  Mesh Posed(const SkinnedMesh& skin) {
    std::vector<Matrix4x4> matrices;
    renderer->BoneMatrices(skin, matrices);
    Mesh out;
    skin.Pose(matrices, out);
    return out;
  }

  World world;
  SkinnedMeshRenderer* renderer = nullptr;
  Transform* upper = nullptr;
  Transform* lower = nullptr;
};

// Each vertex moves with its bones: one bone's vertex as that bone moves, the joint's by the blend
// of both bones' moves; the bind pose gives the rest mesh back.
TEST_F(SkinnedLimb, EachVertexMovesByTheBlendOfItsBones) {
  const auto skin = LimbSkin();
  ASSERT_TRUE(skin);
  const Vector3 joint{0, 2, 0};
  const struct {
    const char* what;
    Vector3 upperAngles, upperShift, lowerAngles;
  } cases[] = {
      {"the bind pose", {}, {}, {}},
      {"the lower bone bent at the joint", {}, {}, {0, 0, 90}},
      {"the lower bone turned about its length", {}, {}, {0, 45, 0}},
      {"the upper bone swung and lifted", {30, 0, 0}, {0, 0.25f, 0}, {}},
      {"both bent", {0, 0, -40}, {}, {60, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    upper->SetLocalPosition(Vector3{0, 1, 0} + c.upperShift);
    upper->SetLocalRotation(Quaternion::Euler(c.upperAngles));
    lower->SetLocalRotation(Quaternion::Euler(c.lowerAngles));
    // Where each bone carries a point of the figure's space at rest, by the bones' own turns.
    const Quaternion qu = Quaternion::Euler(c.upperAngles), ql = Quaternion::Euler(c.lowerAngles);
    const Vector3 upperAt = Vector3{0, 1, 0} + c.upperShift;
    auto byUpper = [&](const Vector3& p) { return upperAt + qu * (p - Vector3{0, 1, 0}); };
    auto byLower = [&](const Vector3& p) { return upperAt + qu * (Vector3{0, 1, 0} + ql * (p - joint)); };
    const Mesh posed = Posed(*skin);
    const std::vector<Vector3>& rest = skin->rest.vertices;
    ASSERT_EQ(posed.vertices.size(), 3u);
    ExpectSamePoint(posed.vertices[0], byUpper(rest[0]));
    ExpectSamePoint(posed.vertices[1], (byUpper(rest[1]) + byLower(rest[1])) * 0.5f);
    ExpectSamePoint(posed.vertices[2], byLower(rest[2]));
    ExpectSamePoint(posed.normals[2], qu * (ql * Vector3{1, 0, 0}));
    EXPECT_EQ(posed.colors, skin->rest.colors);
    EXPECT_EQ(posed.triangles, skin->rest.triangles);
  }
  // Back to the bind pose: the rest mesh exactly.
  upper->SetLocalPosition({0, 1, 0});
  upper->SetLocalRotation(Quaternion::identity);
  lower->SetLocalRotation(Quaternion::identity);
  const Mesh posed = Posed(*skin);
  for (size_t i = 0; i < 3; ++i) ExpectSamePoint(posed.vertices[i], skin->rest.vertices[i]);
}

// A bone the figure does not have leaves its vertices at rest; the others still follow theirs.
TEST_F(SkinnedLimb, AMissingBoneKeepsItsVerticesAtRest) {
  const auto skin = LimbSkin();
  ASSERT_TRUE(skin);
  lower->GetGameObject().SetName("Elsewhere");
  upper->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  const Mesh posed = Posed(*skin);
  ExpectSamePoint(posed.vertices[2], skin->rest.vertices[2]);
  EXPECT_GT((posed.vertices[0] - skin->rest.vertices[0]).magnitude(), 0.3f);
}

}  // namespace
}  // namespace Engine
