#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/BuildPaths.h"
#include "engine/window/ContentFiles.h"
#include "engine/window/ObjMeshLoader.h"
#include "engine/window/PictureFile.h"

namespace Engine {
namespace {

TEST(ObjMeshLoaderTest, FacesAreTriangulatedAndMirroredIntoTheEnginesFrame) {
  std::string error;
  const auto mesh = ObjMeshLoader::Parse(
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n"
      "f 1/1/1 2/2/1 3/3/1 4/4/1\n",
      error);
  ASSERT_NE(mesh, nullptr) << error;
  ASSERT_EQ(mesh->triangles.size(), 6u);
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    // The square's corners are its texture coordinates, x mirrored.
    EXPECT_EQ(mesh->vertices[i], Vector3(-mesh->uv[i].x, mesh->uv[i].y, 0));
    EXPECT_EQ(mesh->normals[i], Vector3(0, 0, 1));
  }
  // The file's front (counter-clockwise seen from +Z) is the engine's front: clockwise seen
  // from +Z, its edges' cross product along the normal.
  for (size_t t = 0; t < 6; t += 3) {
    const Vector3& a = mesh->vertices[mesh->triangles[t]];
    const Vector3 face =
        Vector3::Cross(mesh->vertices[mesh->triangles[t + 1]] - a, mesh->vertices[mesh->triangles[t + 2]] - a);
    EXPECT_GT(Vector3::Dot(face, Vector3(0, 0, 1)), 0);
  }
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

// A shipped picture decodes whole; a cut file, one of no known kind and one that says it is larger
// than the side limit are refused with a reason, the last before anything is decoded.
TEST(PictureFileTest, ShippedPicturesDecodeAndBrokenOrHugeOnesAreRefused) {
  std::ifstream in(std::string(BuildContentDir()) + "/textures/UiButton.png", std::ios::binary);
  const std::vector<uint8_t> button{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(button.empty());
  std::string error;
  const auto picture = PictureFile::Decode(button, error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->pixels.size(), static_cast<size_t>(picture->width) * picture->height * 4);

  // A PNG header of 12000 x 12000 pixels: within what stb itself takes, over the game's limit.
  const std::vector<uint8_t> huge = {0x89, 'P',  'N',  'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                     0,    0x2e, 0xe0, 0,   0,    0x2e, 0xe0, 8,    6, 0, 0, 0,  0,   0,   0,   0};
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  for (const Case& c : {Case{"cut", std::vector<uint8_t>(button.begin(), button.begin() + 100), "not a picture"},
                        Case{"no picture", {'h', 'e', 'l', 'l', 'o'}, "not a picture"}, Case{"empty", {}, "empty"},
                        Case{"huge", huge, "over the side limit of 8192"}}) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_FALSE(PictureFile::Decode(c.bytes, why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace Engine
