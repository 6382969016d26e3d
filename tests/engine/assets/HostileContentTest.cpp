/*
 * Feeds the content store files that are too deep, too large, out of numeric range or that throw
 * while being read, and checks that each becomes an error of that file only. Helper functions
 * build the nested texts to a given depth. Good files lie beside the bad one, and finding them
 * afterwards shows that the load went on. A file that fails midway must also leave nothing
 * half-built in the store.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/fixtures/ContentFolder.h"
#include "engine/fixtures/TestContentTypes.h"

namespace Engine {
namespace {

using Testing::CarData;
using Testing::ContentFolder;

// A component that cannot be made: what any reader deep in a file may throw.
class Exploding : public Component {
 public:
  // Throws while the reader is building an object, so the load has to catch it and report it as
  // "out of memory".
  Exploding() { throw std::bad_alloc(); }
};

// A template chain of `objects` objects, each the only child of the one before.
std::string TemplateChain(int objects) {
  // The root counts as one object and the innermost "{}" as another, so the loops add objects - 2
  // between them: for 3, one. The count must be at least 2.
  std::string text = R"({"type": "Template", "children": [)";
  for (int i = 2; i < objects; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 2; i < objects; ++i) text += "]}";
  return text + "]}";
}

std::string SceneChain(int objects) {
  std::string text = R"({"type": "Scene", "objects": [)";
  // The scene itself is not an object, so the loop starts at 1 and adds objects - 1 wrappers
  // around the innermost one.
  for (int i = 1; i < objects; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 1; i < objects; ++i) text += "]}";
  return text + "]}";
}

std::string NestedArrays(int depth) {
  return R"({"type": "TestCarData", "presets": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

class HostileContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Testing::RegisterTestContentTypes();
    Content::RegisterComponent<Exploding>("TestExploding");
    // What must load whatever the files beside it hold.
    folder.Write("cars/Hatch.json", R"({"type": "TestCarData", "seats": 5})");
    folder.Write("templates/Good.json", R"({"type": "Template", "children": [{"name": "Wheel"}]})");
  }
  // Returns void because ASSERT_NE needs it; a failure there leaves this helper, not the calling
  // test.
  void ExpectTheRestLoaded() {
    CarData* hatch = Store().Find<CarData>("Hatch");
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->seats, 5);
    EXPECT_NE(Store().FindTemplate("Good"), nullptr);
  }
  World world;
  // Declared after the world, so it is set up later and torn down before the world goes.
  World::Scope scope{world};
  ContentFolder folder;
  ContentStore& Store() { return world.Service<ContentStore>(); }
};

TEST_F(HostileContentTest, EachHostileFileIsAnIssueOfThatFileAndTheRestLoads) {
  struct Case {
    const char* file;
    std::string text;
    const char* message;  // in the error of that file
  };
  // Two limits are tested apart. Each object adds about two JSON levels, itself and its children
  // array: 100 objects make about 200 levels, under 256 but over the 64 allowed for objects, while
  // 2000 exceed the JSON limit first. 1e400 is too large even for a double, and 17 << 20
  // characters are 17 MiB, just over the size limit.
  const Case cases[] = {
      {"Item.json", R"({"type": "Item", "price": 1e400})", "number overflow"},
      {"DeepTemplate.json", TemplateChain(2000), "nested deeper than 256 levels"},
      {"DeepScene.json", SceneChain(2000), "nested deeper than 256 levels"},
      {"DeepArrays.json", NestedArrays(2000), "nested deeper than 256 levels"},
      {"TallTemplate.json", TemplateChain(100), "objects nested deeper than 64 levels"},
      {"TallScene.json", SceneChain(100), "objects nested deeper than 64 levels"},
      {"Exploding.json",
       R"({"type": "Template", "components": [{"type": "TestSpinner", "car": "Hatch"}, {"type": "TestExploding"}]})",
       "cannot be read: out of memory"},
      {"ExplodingScene.json",
       R"({"type": "Scene", "objects": [{"components": [{"type": "TestSpinner", "car": "Hatch"}, {"type": "TestExploding"}]}]})",
       "cannot be read: out of memory"},
      {"Huge.json", R"({"type": "TestCarData", "title": ")" + std::string(size_t{17} << 20, 'x') + "\"}",
       "larger than 16 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A world and folder for each case keep one bad file from affecting the next.
    World caseWorld;
    World::Scope caseScope(caseWorld);
    ContentFolder caseFolder;
    caseFolder.Write("cars/Hatch.json", R"({"type": "TestCarData", "seats": 5})");
    caseFolder.Write("templates/Good.json", R"({"type": "Template", "children": [{"name": "Wheel"}]})");
    caseFolder.Write(std::string("bad/") + c.file, c.text);
    ContentStore& store = caseWorld.Service<ContentStore>();
    const ContentReport report = store.LoadFolder(caseFolder.Path());
    EXPECT_TRUE(report.HasError(std::string("bad/") + c.file)) << report.ToString();
    EXPECT_TRUE(report.HasError(c.message)) << report.ToString();
    // With only one error, the file name and the message matched above must belong to the same
    // issue.
    EXPECT_EQ(report.ErrorCount(), 1u) << report.ToString();
    ASSERT_NE(store.Find<CarData>("Hatch"), nullptr);
    EXPECT_NE(store.FindTemplate("Good"), nullptr);
  }
}

TEST_F(HostileContentTest, AFileThatThrowsMidwayLeavesNoTemplateNorReferenceBehind) {
  // The spinner and its reference to Hatch come before the component that throws, so a reference
  // is already waiting when the file fails and must be dropped with it.
  folder.Write("templates/Exploding.json", R"({"type": "Template", "children": [
    {"components": [{"type": "TestSpinner", "car": "Hatch"}, {"type": "TestExploding"}]}]})");
  const ContentReport report = Store().LoadFolder(folder.Path());
  EXPECT_TRUE(report.HasError("templates/Exploding.json")) << report.ToString();
  EXPECT_EQ(Store().FindTemplate("Exploding"), nullptr);
  ExpectTheRestLoaded();
  // The holder it began is gone from the prototypes: only the good template's remain.
  size_t holders = 0;
  // Adds one for each root whose name matches, as a bool counts as 0 or 1.
  for (GameObject* root : Store().PrototypeScene().RootObjects()) holders += root->Name() == "<Exploding>";
  EXPECT_EQ(holders, 0u);
}

TEST_F(HostileContentTest, ObjectsAtTheDepthLimitStillLoad) {
  // 64 objects are the most allowed, and their roughly 128 JSON levels stay well under 256. The
  // template and the scene may share the name "Tall".
  folder.Write("templates/Tall.json", TemplateChain(64));
  folder.Write("scenes/Tall.json", SceneChain(64));
  const ContentReport report = Store().LoadFolder(folder.Path());
  EXPECT_TRUE(report.Clean()) << report.ToString();
  EXPECT_NE(Store().FindTemplate("Tall"), nullptr);
  EXPECT_NE(Store().FindScene("Tall"), nullptr);
  ExpectTheRestLoaded();
}

TEST_F(HostileContentTest, FloatFieldsRefuseNumbersBeyondAFloat) {
  // Both numbers are valid doubles but exceed the largest float, about 3.4e38. The error is per
  // field: the record is still made, and seats, which comes after them, is still read.
  folder.Write("cars/Big.json", R"({"type": "TestCarData", "tank": 1e300, "seatOffset": [0, 1e39, 0], "seats": 2})");
  const ContentReport report = Store().LoadFolder(folder.Path());
  EXPECT_TRUE(report.HasError("tank")) << report.ToString();
  EXPECT_TRUE(report.HasError("seatOffset[1]")) << report.ToString();
  EXPECT_TRUE(report.HasError("out of range")) << report.ToString();
  CarData* big = Store().Find<CarData>("Big");
  ASSERT_NE(big, nullptr);
  EXPECT_FLOAT_EQ(big->tank, CarData().tank) << "the field keeps its default";
  EXPECT_EQ(big->seats, 2);
  ExpectTheRestLoaded();
}

}  // namespace
}  // namespace Engine
