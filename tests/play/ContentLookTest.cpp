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

#include "engine/core/math/Matrix4x4.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshFile.h"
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

// Every content record (templates, scenes and the game's data records).
std::map<std::string, json> ContentRecords() {
  std::map<std::string, json> records;
  for (const auto& entry : fs::recursive_directory_iterator(ROADHAVEN_CONTENT)) {
    if (entry.path().extension() != ".json") continue;
    const std::string file = fs::relative(entry.path(), ROADHAVEN_CONTENT).string();
    if (file.rfind("translations/", 0) == 0 || file.rfind("fonts/", 0) == 0) continue;
    std::ifstream in(entry.path());
    records[file] = json::parse(in, nullptr, false);
  }
  return records;
}

// The fields that name a sprite: an image's own, the HUD's switch lists, every record's icon
// fields and the loading screen's art.
bool NamesSprite(const std::string& key) {
  static const std::set<std::string> kNames{"sprite",           "defaultSprite",  "previewImage",
                                            "avatarImage",      "normalStateArt", "emergencyCarArt",
                                            "evacuationCarArt", "zoomCrosshair",  "icon"};
  const std::string suffix = "Icon";
  return kNames.count(key) ||
         (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0);
}

void CollectSprites(const json& value, const std::string& key, std::set<std::string>& out) {
  if (value.is_object()) {
    for (const auto& [k, v] : value.items()) CollectSprites(v, k, out);
  } else if (value.is_array()) {
    for (const json& v : value) CollectSprites(v, key, out);
  } else if (value.is_string() && NamesSprite(key) && !value.get<std::string>().empty()) {
    out.insert(value.get<std::string>());
  }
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

Engine::Vector3 VectorOf(const json& node, const char* key, const Engine::Vector3& otherwise) {
  if (!node.contains(key) || !node[key].is_array() || node[key].size() != 3) return otherwise;
  return {node[key][0].get<float>(), node[key][1].get<float>(), node[key][2].get<float>()};
}

// Every shipped skinned mesh loads, is drawn by the template it was made for, and its bones stand
// where it was bound: each bone the file names is a node below the renderer's, whose rest place
// there is the inverse of the bone's bind pose (a skin bound to another skeleton would draw
// twisted at rest).
TEST(ContentLookTest, EverySkinnedMeshLoadsOnTheBonesItWasBoundTo) {
  const std::map<std::string, std::set<std::string>> shipped{
      {"meshes/Avatar.skin", {"templates/characters/PlayerCharacter.json"}},
      {"meshes/Warden.skin", {"templates/world/Warden.json"}},
      {"meshes/Trader.skin", {"templates/world/Trader.json"}},
      {"meshes/Drover.skin", {"templates/world/Drover.json"}},
      {"meshes/Wolf.skin", {"templates/characters/WolfMonster.json", "templates/characters/NavWolfMonster.json"}},
  };
  std::map<std::string, std::set<std::string>> named;
  for (const auto& [file, tree] : ContentTrees())
    EachNode(tree, [&, file = file](const json& node) {
      const json* renderer = ComponentOf(node, "SkinnedMeshRenderer");
      if (!renderer || renderer->value("mesh", "").empty()) return;
      const std::string name = renderer->value("mesh", "");
      SCOPED_TRACE(name + " (named in " + file + ")");
      named[name].insert(file);
      std::ifstream in(fs::path(ROADHAVEN_CONTENT) / name);
      ASSERT_TRUE(in) << "no such skinned mesh file";
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      const auto skin = Engine::SkinnedMeshFile::Parse(text.str(), error);
      ASSERT_TRUE(skin) << error;
      EXPECT_GT(skin->rest.triangles.size() / 3, 200u);
      for (size_t i = 0; i < skin->bones.size(); ++i) {
        SCOPED_TRACE(skin->bones[i]);
        Engine::Matrix4x4 rest = Engine::Matrix4x4::identity;
        const json* at = &node;
        std::stringstream path(skin->bones[i]);
        for (std::string part; std::getline(path, part, '/');) {
          const json* next = nullptr;
          if (at->contains("children"))
            for (const json& child : (*at)["children"])
              if (child.value("name", "") == part) next = &child;
          ASSERT_NE(next, nullptr) << "no bone '" << part << "'";
          rest = rest * Engine::Matrix4x4::TRS(VectorOf(*next, "position", Engine::Vector3::zero),
                                               Engine::Quaternion::Euler(VectorOf(*next, "rotation", {})),
                                               VectorOf(*next, "scale", Engine::Vector3::one));
          at = next;
        }
        EXPECT_EQ(rest * skin->bindposes[i], Engine::Matrix4x4::identity);
      }
    });
  EXPECT_EQ(named, shipped);
  // And every skin under meshes/ is one of them: none is left for no template.
  for (const auto& entry : fs::directory_iterator(fs::path(ROADHAVEN_CONTENT) / "meshes"))
    if (entry.path().extension() == ".skin") {
      EXPECT_TRUE(shipped.count("meshes/" + entry.path().filename().string())) << entry.path();
    }
}

// Every sprite the content names has its picture, found as the UI finds it (sprites/<name>.png
// unless the name has an extension of its own); a missing one would warn and draw a white box.
TEST(ContentLookTest, EverySpriteTheContentNamesLoads) {
  std::map<std::string, std::string> firstUse;
  for (const auto& [file, record] : ContentRecords()) {
    std::set<std::string> names;
    CollectSprites(record, "", names);
    for (const std::string& name : names) firstUse.emplace(name, file);
  }
  // The HUD's switches, the map, the wallet and the loading screen all name theirs.
  for (const char* expected : {"hud/weapon/unarmed", "map/player", "icons/cashColorIcon", "loading_normal"})
    EXPECT_TRUE(firstUse.count(expected)) << expected;
  for (const auto& [name, file] : firstUse) {
    SCOPED_TRACE(name + " (named in " + file + ")");
    const fs::path path =
        fs::path(ROADHAVEN_CONTENT) / (fs::path(name).has_extension() ? name : "sprites/" + name + ".png");
    int w = 0, h = 0, channels = 0;
    EXPECT_TRUE(stbi_info(path.c_str(), &w, &h, &channels)) << path;
    EXPECT_GT(w * h, 0);
  }
}

// The HUD drawn over the scene, the loading screen and the help screen: every picture and text
// is placed, by a size of its own or by anchors that stretch it. One left at the default size
// sits as a box in the middle of the screen (as the stats bar's portrait and the standings'
// panel once did over the open world).
TEST(ContentLookTest, TheHudAndItsScreensPlaceEveryPictureAndText) {
  const auto trees = ContentTrees();
  for (const char* file : {"StatsBar", "RaceInformationHud", "RaceStandings", "RaceStandingsRow", "RaceLapTimes",
                           "LapTimeRow", "LapTimeLine", "OverlayScreen", "HowToPlayScreen", "VehicleEventScreen"}) {
    const std::string path = std::string("templates/screens/") + file + ".json";
    SCOPED_TRACE(path);
    ASSERT_TRUE(trees.count(path));
    int graphics = 0;
    EachNode(trees.at(path), [&](const json& node) {
      if (!ComponentOf(node, "Image") && !ComponentOf(node, "Text")) return;
      ++graphics;
      const json* rect = ComponentOf(node, "RectTransform");
      ASSERT_TRUE(rect) << node.value("name", "");
      const bool stretched =
          rect->contains("anchorMin") && rect->value("anchorMin", json()) != rect->value("anchorMax", json());
      EXPECT_TRUE(stretched || rect->contains("sizeDelta")) << node.value("name", "") << " keeps the default size";
    });
    EXPECT_GT(graphics, 0);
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
  std::set<std::string> shapes, skins;
  EachNode(avatar, [&](const json& node) {
    if (const json* filter = ComponentOf(node, "MeshFilter")) shapes.insert(filter->value("mesh", ""));
    if (const json* skin = ComponentOf(node, "SkinnedMeshRenderer")) skins.insert(skin->value("mesh", ""));
  });
  // One skinned mesh for the body; the spheres mark allies and foes.
  EXPECT_EQ(shapes, (std::set<std::string>{"Sphere"}));
  ASSERT_EQ(skins, (std::set<std::string>{"meshes/Avatar.skin"}));
  // A head with hair, a shirt, trousers, skin and shoes, each in its palette colour.
  std::ifstream skinFile(fs::path(ROADHAVEN_CONTENT) / "meshes/Avatar.skin");
  std::stringstream text;
  text << skinFile.rdbuf();
  std::set<std::string> colours;
  std::string line;
  while (std::getline(text, line)) {
    std::stringstream words(line);
    std::string kind, word;
    words >> kind;
    if (kind != "v") continue;
    for (int k = 0; k < 7; ++k) words >> word;
    colours.insert(word);
  }
  EXPECT_EQ(colours, (std::set<std::string>{"#E0B48E", "#3B6EA8", "#2E3440", "#3A2A20", "#1E1E22"}));
}

// The figure's bones, by their path below the avatar's root ("Figure/Hips/LegL").
void CollectPaths(const json& node, const std::string& prefix, std::set<std::string>& out) {
  for (const json& child : node.value("children", json::array())) {
    const std::string path = prefix + child.value("name", "");
    out.insert(path);
    CollectPaths(child, path + "/", out);
  }
}

// Each figure's clips pose its own skeleton: every track of a clip in the figure's folder names a
// bone the figure's template has and keys it as often as it has times, rising within the clip;
// the clips the figure cannot do without move some bone.
TEST(ContentLookTest, EachFiguresClipsPoseBonesItHas) {
  struct Case {
    const char* templateFile;
    const char* clipFolder;
    std::vector<const char*> posing;
  };
  const Case cases[] = {
      {"templates/characters/PlayerCharacter.json",
       "data/animation/avatar",
       {"Avatar_Idle", "Avatar_Walk", "Avatar_Run", "Avatar_Sprint", "Avatar_DriveSit"}},
      {"templates/characters/WolfMonster.json",
       "data/animation/wolf",
       {"Wolf_Idle", "Wolf_Walk", "Wolf_Run", "Wolf_Bite", "Wolf_Hurt", "Wolf_Dead"}},
      {"templates/characters/NavWolfMonster.json", "data/animation/wolf", {"Wolf_Idle", "Wolf_Walk", "Wolf_Run"}},
      {"templates/world/Warden.json", "data/animation/avatar", {"Avatar_Idle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateFile);
    std::ifstream in(fs::path(ROADHAVEN_CONTENT) / c.templateFile);
    const json figure = json::parse(in);
    ASSERT_TRUE(ComponentOf(figure, "ClipPoser")) << "nothing would pose the figure";
    std::set<std::string> bones;
    CollectPaths(figure, "", bones);
    std::set<std::string> posed;
    for (const auto& entry : fs::directory_iterator(fs::path(ROADHAVEN_CONTENT) / c.clipFolder)) {
      const std::string name = entry.path().stem().string();
      SCOPED_TRACE(name);
      std::ifstream clipFile(entry.path());
      const json clip = json::parse(clipFile);
      const float length = clip.value("length", 0.0f);
      if (clip.value("tracks", json::array()).empty()) continue;
      posed.insert(name);
      for (const json& track : clip["tracks"]) {
        SCOPED_TRACE(track.value("bone", ""));
        EXPECT_TRUE(bones.count(track.value("bone", "")));
        const json& times = track["times"];
        EXPECT_EQ(times.size(), track["angles"].size());
        if (track.contains("offsets")) {
          EXPECT_EQ(times.size(), track["offsets"].size());
        }
        for (size_t i = 0; i < times.size(); ++i) {
          EXPECT_LE(times[i].get<float>(), length + 1e-4f);
          if (i > 0) {
            EXPECT_GT(times[i].get<float>(), times[i - 1].get<float>());
          }
        }
      }
    }
    for (const char* name : c.posing) EXPECT_TRUE(posed.count(name)) << name << " keeps the rest pose";
  }
}

// The wolf's model plays the clips its monster names: each clip the wolves' character models give
// for standing, moving, biting, flinching and dying is one of the wolf's posed clips.
TEST(ContentLookTest, TheWolvesNameTheirOwnClips) {
  for (const char* file : {"templates/characters/WolfMonster.json", "templates/characters/NavWolfMonster.json"}) {
    SCOPED_TRACE(file);
    std::ifstream in(fs::path(ROADHAVEN_CONTENT) / file);
    const json wolf = json::parse(in);
    const json* model = ComponentOf(wolf, "AnimatorCharacterModel");
    ASSERT_TRUE(model) << "a monster's model manager needs a main model";
    const json& d = (*model)["defaultAnimations"];
    std::set<std::string> named;
    for (const char* key : {"idleClip", "moveClip", "walkClip", "hurtClip", "deadClip"}) named.insert(d.value(key, ""));
    for (const json& attack : d.value("rightHandAttackAnimations", json::array()))
      named.insert(attack.value("clip", ""));
    EXPECT_EQ(named,
              (std::set<std::string>{"Wolf_Idle", "Wolf_Run", "Wolf_Walk", "Wolf_Hurt", "Wolf_Dead", "Wolf_Bite"}));
    for (const std::string& clip : named)
      EXPECT_TRUE(fs::exists(fs::path(ROADHAVEN_CONTENT) / "data/animation/wolf" / (clip + ".json"))) << clip;
  }
}

}  // namespace
