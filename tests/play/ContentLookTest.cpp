#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/PrimitiveMesh.h"
#include "engine/window/ObjMeshLoader.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Every content file that is a template or a scene, parsed.
std::map<std::string, json> ContentTrees() {
  std::map<std::string, json> trees;
  for (const auto& entry : fs::recursive_directory_iterator(ROADHAVEN_CONTENT)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    json doc = json::parse(in, nullptr, false);
    if (doc.is_object() && (doc.value("type", "") == "Template" || doc.value("type", "") == "Scene"))
      trees[fs::relative(entry.path(), ROADHAVEN_CONTENT).string()] = std::move(doc);
  }
  return trees;
}

void EachNode(const json& node, const std::function<void(const json&)>& visit) {
  visit(node);
  for (const char* list : {"objects", "children"})
    if (node.contains(list))
      for (const json& child : node[list]) EachNode(child, visit);
}

const json* ComponentOf(const json& node, const std::string& type) {
  if (node.contains("components"))
    for (const json& c : node["components"])
      if (c.value("type", "") == type) return &c;
  return nullptr;
}

// Every shape and texture the content names can be drawn: a built-in shape or an OBJ file with
// faces, a PNG that decodes. A misspelt path would only warn once at run time and draw nothing.
TEST(ContentLookTest, EveryShapeAndTextureTheContentNamesLoads) {
  std::set<std::string> meshes, textures;
  for (const auto& [file, tree] : ContentTrees())
    EachNode(tree, [&](const json& node) {
      if (const json* filter = ComponentOf(node, "MeshFilter")) meshes.insert(filter->value("mesh", ""));
      if (const json* renderer = ComponentOf(node, "Renderer"))
        if (!renderer->value("texture", "").empty()) textures.insert(renderer->value("texture", ""));
    });
  ASSERT_FALSE(meshes.empty());
  for (const std::string& name : meshes) {
    SCOPED_TRACE(name);
    if (Engine::PrimitiveMesh::Named(name)) continue;
    std::ifstream in(fs::path(ROADHAVEN_CONTENT) / name);
    ASSERT_TRUE(in) << "no such mesh file";
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto mesh = Engine::ObjMeshLoader::Parse(text.str(), error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_GT(mesh->triangles.size(), 12u);
  }
  for (const std::string& name : textures) {
    SCOPED_TRACE(name);
    int w = 0, h = 0, channels = 0;
    EXPECT_TRUE(stbi_info((fs::path(ROADHAVEN_CONTENT) / name).c_str(), &w, &h, &channels));
    EXPECT_GT(w * h, 0);
  }
}

// A car shows its body and a tyre on each wheel's model, the node its wheel physics turns and
// steers; the player's figure shows a body and a head.
TEST(ContentLookTest, CarsShowBodyAndTyresAndTheAvatarAFigure) {
  int cars = 0;
  for (const auto& [file, tree] : ContentTrees()) {
    if (file.rfind("templates/cars/", 0) != 0) continue;
    SCOPED_TRACE(file);
    ++cars;
    std::map<std::string, const json*> byName;
    std::vector<std::string> models;
    EachNode(tree, [&](const json& node) {
      byName[node.value("name", "")] = &node;
      if (const json* wheel = ComponentOf(node, "VehicleWheel")) {
        const std::string model = wheel->value("model", "");
        models.push_back(model.substr(model.find('/') + 1));
      }
    });
    ASSERT_TRUE(byName.count("Body"));
    EXPECT_TRUE(ComponentOf(*byName["Body"], "MeshFilter"));
    EXPECT_TRUE(ComponentOf(*byName["Body"], "Renderer"));
    ASSERT_EQ(models.size(), 4u);
    for (const std::string& model : models) {
      ASSERT_TRUE(byName.count(model)) << model;
      int tyres = 0;
      for (const json& child : byName[model]->value("children", json::array()))
        if (ComponentOf(child, "MeshFilter") && ComponentOf(child, "Renderer")) ++tyres;
      EXPECT_EQ(tyres, 1) << model;
    }
  }
  EXPECT_GE(cars, 4);
  std::ifstream in(fs::path(ROADHAVEN_CONTENT) / "templates/characters/PlayerCharacter.json");
  const json avatar = json::parse(in);
  std::set<std::string> shapes;
  EachNode(avatar, [&](const json& node) {
    if (const json* filter = ComponentOf(node, "MeshFilter")) shapes.insert(filter->value("mesh", ""));
  });
  EXPECT_EQ(shapes, (std::set<std::string>{"Capsule", "Sphere"}));
}

}  // namespace
