#include <gtest/gtest.h>

#include <string>

#include "engine/window/ContentFiles.h"
#include "engine/window/ObjMeshLoader.h"

namespace Engine {
namespace {

TEST(ObjMeshLoaderTest, FacesAreTriangulatedAndMirroredIntoTheEnginesFrame) {
  std::string error;
  const auto mesh = ObjMeshLoader::Parse(
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n"
      "f 1/1/1 2/2/1 3/3/1 4/4/1\n",
      error);
  ASSERT_NE(mesh, nullptr) << error;
  EXPECT_EQ(mesh->triangles.size(), 6u);
  EXPECT_EQ(mesh->vertices[1], Vector3(-1, 0, 0));
  EXPECT_EQ(mesh->uv[2], Vector2(1, 1));
  EXPECT_EQ(mesh->normals[0], Vector3(0, 0, 1));
  // Counter-clockwise seen from +Z in the file: after mirroring, clockwise seen from +Z, so the
  // front still faces along the normal.
  const Vector3 face = Vector3::Cross(mesh->vertices[1] - mesh->vertices[0], mesh->vertices[2] - mesh->vertices[0]);
  EXPECT_GT(Vector3::Dot(face, mesh->normals[0]), 0);
}

TEST(ObjMeshLoaderTest, TextWithoutUsableFacesIsRefusedWithAReason) {
  for (const char* text : {"", "v 0 0 0\nv 1 0 0\n", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 7\n", "not an obj\x01\xff"}) {
    std::string error;
    EXPECT_EQ(ObjMeshLoader::Parse(text, error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ContentFilesTest, NamesStayInsideTheContentFolder) {
  const ContentFiles files("/content");
  EXPECT_EQ(files.Resolve("meshes/car.obj"), std::filesystem::path("/content/meshes/car.obj"));
  for (const char* name : {"", "/etc/passwd", "../secret.png", "meshes/../../x.obj"})
    EXPECT_FALSE(files.Resolve(name).has_value()) << name;
  EXPECT_FALSE(ContentFiles(ROADHAVEN_TEST_DATA).Read("meshes").has_value()) << "a folder is not a file";
  EXPECT_TRUE(ContentFiles(ROADHAVEN_TEST_DATA).Read("meshes/quad.obj").has_value());
}

}  // namespace
}  // namespace Engine
