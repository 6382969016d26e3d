#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/TerrainCollider.h"

namespace Engine {
namespace {

// Every triangle names vertices the mesh has, every normal is of unit length, and every face
// winds clockwise seen from outside: the cross product of its edges points along its normals.
void ExpectWellFormed(const Mesh& mesh, const std::string& name) {
  ASSERT_FALSE(mesh.triangles.empty()) << name;
  ASSERT_EQ(mesh.triangles.size() % 3, 0u) << name;
  ASSERT_EQ(mesh.normals.size(), mesh.vertices.size()) << name;
  ASSERT_EQ(mesh.uv.size(), mesh.vertices.size()) << name;
  for (const Vector3& n : mesh.normals) ASSERT_NEAR(n.magnitude(), 1, 1e-4) << name;
  int inward = 0;
  for (size_t t = 0; t < mesh.triangles.size(); t += 3) {
    for (size_t k = 0; k < 3; ++k) ASSERT_LT(mesh.triangles[t + k], mesh.vertices.size()) << name;
    const Vector3& a = mesh.vertices[mesh.triangles[t]];
    const Vector3 face =
        Vector3::Cross(mesh.vertices[mesh.triangles[t + 1]] - a, mesh.vertices[mesh.triangles[t + 2]] - a);
    if (face.sqrMagnitude() < 1e-12f) continue;  // the poles of a sphere
    if (Vector3::Dot(face, mesh.normals[mesh.triangles[t]]) <= 0) ++inward;
  }
  EXPECT_EQ(inward, 0) << name << ": faces wound the wrong way";
}

TEST(PrimitiveMeshTest, BuiltInShapesAreClosedOutwardAndFitTheirColliders) {
  struct Case {
    const char* name;
    Vector3 half;  // half the size of the box the shape fills
  };
  for (const Case& c :
       {Case{"Cube", {0.5f, 0.5f, 0.5f}}, Case{"Sphere", {0.5f, 0.5f, 0.5f}}, Case{"Capsule", {0.5f, 1, 0.5f}},
        Case{"Cylinder", {0.5f, 1, 0.5f}}, Case{"Plane", {5, 0, 5}}}) {
    const auto mesh = PrimitiveMesh::Named(c.name);
    ASSERT_NE(mesh, nullptr) << c.name;
    ExpectWellFormed(*mesh, c.name);
    Vector3 most;
    for (const Vector3& v : mesh->vertices)
      most = {std::fmax(most.x, std::fabs(v.x)), std::fmax(most.y, std::fabs(v.y)), std::fmax(most.z, std::fabs(v.z))};
    EXPECT_NEAR(most.x, c.half.x, 1e-3) << c.name;
    EXPECT_NEAR(most.y, c.half.y, 1e-3) << c.name;
    EXPECT_NEAR(most.z, c.half.z, 1e-3) << c.name;
  }
  EXPECT_EQ(PrimitiveMesh::Named("Teapot"), nullptr);
}

TEST(PrimitiveMeshTest, TerrainFollowsTheHeightGrid) {
  HeightField field;
  field.width = 3;
  field.depth = 2;
  field.heights = {0, 1, 0, 0, 1, 0};  // a ridge along z at x = 1
  field.size = {10, 1, 4};
  const auto mesh = PrimitiveMesh::Terrain(field);
  ExpectWellFormed(*mesh, "terrain");
  ASSERT_EQ(mesh->vertices.size(), 6u);
  EXPECT_EQ(mesh->vertices[1], Vector3(5, 1, 0));
  EXPECT_EQ(mesh->vertices[5], Vector3(10, 0, 4));
  EXPECT_NEAR(mesh->normals[1].x, 0, 1e-5) << "the ridge's top is level across";
  EXPECT_GT(mesh->normals[2].x, 0) << "the far slope faces away from the ridge";

  // A grid that does not hold its samples draws nothing.
  field.heights.pop_back();
  EXPECT_TRUE(PrimitiveMesh::Terrain(field)->triangles.empty());
}

}  // namespace
}  // namespace Engine
