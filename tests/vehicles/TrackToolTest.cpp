// The offline track tool: the arrays it computes from a track's lines and the template text it
// writes them into.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/HeadlessGameStart.h"
#include "app/TrackTemplateFile.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/storage/TempFolder.h"
#include "systems/racing/TrackProcessing.h"
#include "systems/racing/WayPointsManager.h"

namespace GameAssets::Scripts::Data {
namespace {

using Racing::ProcessedTrack;
using Racing::WayPointsManager;

// Content is loaded once per test into a world of its own. The scope is declared after the world,
// so it is entered once the world exists and left before the world is destroyed. A load problem is
// only an EXPECT in the constructor, so the test goes on and later checks may fail as a result.
struct ContentWorld {
  Engine::World world;
  Engine::World::Scope scope{world};
  ContentWorld() {
    const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    EXPECT_TRUE(report.Clean()) << report.ToString();
  }
  // Returns null when the template, its PelkManager child or the component is missing, so a test
  // must assert the result before using it.
  const WayPointsManager* Oval() {
    const Engine::GameObject* track = Engine::Resources::Load(world, "OvalTrack");
    const Engine::Transform* holder = track ? track->GetTransform().Find("PelkManager") : nullptr;
    return holder ? holder->GetGameObject().GetComponent<WayPointsManager>() : nullptr;
  }
};

// Recomputes the arrays from the shipped lines and compares them with the ones stored beside those
// lines.
TEST(TrackTool, TheShippedOvalCarriesTheArraysOfItsLines) {
  ContentWorld w;
  const WayPointsManager* lines = w.Oval();
  ASSERT_NE(lines, nullptr);
  ProcessedTrack arrays;
  std::string error;
  ASSERT_TRUE(Racing::ProcessTrack(*lines, arrays, error)) << error;
  const size_t n = lines->waypointsSerialized.size();
  // These sizes are asserted, not just expected, because the loop below indexes the arrays up to
  // n. Of the hill and pit radii only the length is compared.
  ASSERT_EQ(arrays.radius1.size(), n);
  ASSERT_EQ(lines->radius1.size(), n) << "run roadhaven-track-tool on the oval's template";
  ASSERT_EQ(lines->radiusHill1.size(), n);
  ASSERT_EQ(lines->currentWaypointLeft1.size(), n);
  ASSERT_EQ(lines->radiusPit1.size(), arrays.radiusPit1.size());
  for (size_t k = 0; k < n; ++k) {
    // The tolerance is a thousandth of the computed value but at least 0.001: a radius of 50 may
    // differ by 0.05, one of 100000 by 100. A fixed tolerance would be too strict for the
    // straights or too loose for the bends.
    EXPECT_NEAR(lines->radius1[k], arrays.radius1[k], 1e-3f * std::max(1.0f, arrays.radius1[k])) << k;
    EXPECT_EQ(lines->currentWaypointLeft1[k], arrays.currentWaypointLeft1[k]) << k;
    EXPECT_EQ(lines->currentWaypointRight1[k], arrays.currentWaypointRight1[k]) << k;
  }
  // The bends are half circles of 50 m: points well inside them measure about that (the lines are
  // polygons, so a little more); the straights far more.
  EXPECT_NEAR(arrays.radius1[50], 50.0f, 2.0f);
  // A straight has no exact radius to compare with, so only a lower bound is checked.
  EXPECT_GT(arrays.radius1[10], 500.0f);
}

TEST(TrackTool, LinesTheCarsCannotDriveAreRefused) {
  ContentWorld w;
  const WayPointsManager* oval = w.Oval();
  ASSERT_NE(oval, nullptr);
  struct Case {
    const char* what;
    void (*spoil)(WayPointsManager&);
    // A part of the expected message. "the left has 134" depends on the shipped oval: its left
    // limit has 135 points and the case removes one, so a change to the oval's point count must be
    // carried over here.
    const char* error;
  };
  const Case cases[] = {
      {"one point", [](WayPointsManager& m) { m.waypointsSerialized.resize(1); }, "racing line has 1 points"},
      {"short limit", [](WayPointsManager& m) { m.waypointsLeftSerialized.pop_back(); }, "the left has 134"},
      {"missing point", [](WayPointsManager& m) { m.waypointsRightSerialized[3] = nullptr; }, "right limit point 3"},
  };
  for (const Case& c : cases) {
    // Each case starts from a new manager with the oval's three valid lines, so only the one
    // spoiled item can cause the refusal and the loaded oval itself stays as it was.
    WayPointsManager copy;
    copy.waypointsSerialized = oval->waypointsSerialized;
    copy.waypointsLeftSerialized = oval->waypointsLeftSerialized;
    copy.waypointsRightSerialized = oval->waypointsRightSerialized;
    c.spoil(copy);
    ProcessedTrack arrays;
    std::string error;
    EXPECT_FALSE(Racing::ProcessTrack(copy, arrays, error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

// Spacing, key order and line breaks are part of the test data. Objects are addressed by child
// names below the root, as in "Lines" or "Ground/Tile", and Ground follows Lines so that damage
// behind the inserted arrays would show.
constexpr const char* kTemplate = R"({
  "type": "Template",
  "address": "races/small",
  "children": [
    {"name": "Lines", "components": [{"type": "WayPointsManager", "dataNotProcessed": true, "AutoClose": false}]},
    {"name": "Ground", "children": [
        {"name": "Tile", "position": [0.0, 0.0, 1.5]}
    ]}
  ]
}
)";

TEST(TrackTool, ArraysGoIntoTheManagerAndNothingElseChanges) {
  ProcessedTrack arrays;
  // Chosen for the number format: 5.000012 has to come out as 5.0, while 50.25 keeps its decimals
  // and 1e5 is written as 100000.0, not with an exponent.
  arrays.SegmentDistanceFromStart1 = {0, 5.000012f, 10.5f};
  arrays.radius1 = {1e5f, 50.25f, 49.75f};
  // The largest finite float. Its text is not compared here, but it has to survive the second
  // Apply below unchanged.
  arrays.radiusHill1 = {3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
  arrays.currentWaypointLeft1 = {0, 1, 0};
  arrays.currentWaypointRight1 = {0, 1, 0};
  std::string out, error;
  ASSERT_TRUE(TrackTemplateFile::Apply(kTemplate, "Lines", arrays, out, error)) << error;
  // The flag turns false in its old place, AutoClose stays where it was, and the arrays follow
  // after the last existing key.
  EXPECT_NE(out.find(R"({"name": "Lines", "components": [{"type": "WayPointsManager", "dataNotProcessed": false, )"
                     R"("AutoClose": false, "SegmentDistanceFromStart1": [0.0, 5.0, 10.5], )"
                     R"("radius1": [100000.0, 50.25, 49.75], )"),
            std::string::npos)
      << out;
  // Integer arrays are written without a decimal part, unlike the float arrays.
  EXPECT_NE(out.find(R"("currentWaypointLeft1": [0, 1, 0])"), std::string::npos) << out;
  EXPECT_NE(out.find("  \"address\": \"races/small\",\n"), std::string::npos) << "keys keep their order";
  EXPECT_NE(
      out.find("    {\"name\": \"Ground\", \"children\": [\n        {\"name\": \"Tile\", \"position\": [0.0, 0.0, "
               "1.5]}\n    ]}"),
      std::string::npos)
      << out;
  // The input now already holds the arrays, so Apply must replace them; adding them a second time
  // would make the text grow on each run.
  std::string again;
  ASSERT_TRUE(TrackTemplateFile::Apply(out, "Lines", arrays, again, error));
  EXPECT_EQ(again, out) << "a processed file rewrites to the same text";

  // The brackets are balanced, so this text is refused for its depth and not for broken syntax.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  const struct {
    std::string text, path, error;
  } refusals[] = {
      {"[1, 2]", "Lines", "not a JSON object"},
      {R"({"children": [)", "Lines", "not a JSON object"},
      {kTemplate, "Ground/Tile", "has no WayPointsManager"},
      {kTemplate, "Nowhere", "no object 'Nowhere'"},
      {R"({"children": )" + deep + "}", "Lines", "nested deeper"},
  };
  for (const auto& r : refusals) {
    // A marker value: a refused call must leave the output string alone, neither emptied nor half
    // written.
    out = "untouched";
    EXPECT_FALSE(TrackTemplateFile::Apply(r.text, r.path, arrays, out, error)) << r.text.substr(0, 40);
    EXPECT_NE(error.find(r.error), std::string::npos) << error;
    EXPECT_EQ(out, "untouched");
  }
}

TEST(TrackTool, RefreshWritesAnOutOfDateTemplateAndThenFindsItCurrent) {
  ContentWorld w;
  TempFolder folder;
  // Refresh works on a copy, so the shipped file is never written. The copy keeps the file name
  // because the template is looked up by it, as the NoSuchTrack message at the end shows.
  const std::filesystem::path file = folder.Path() / "OvalTrack.json";
  const std::filesystem::path shipped =
      std::filesystem::path(Engine::BuildContentDir()) / "templates/races/OvalTrack.json";
  std::filesystem::copy_file(shipped, file);
  std::string report;
  // With true as third argument Refresh only reports. The later Written result relies on this: had
  // the check before it saved the file, nothing would be left to write.
  EXPECT_EQ(TrackTemplateFile::Refresh(w.world, file, true, report), TrackTemplateFile::Outcome::Unchanged) << report;

  // Spoil the arrays in the copy: the check notices, the refresh writes them back.
  std::string text;
  {
    // The inner block closes the reader before the same file is truncated and rewritten below.
    std::ifstream in(file);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const size_t at = text.find("\"radius1\": [");
  ASSERT_NE(at, std::string::npos);
  // The searched text is 12 characters long, so the extra number lands right behind the bracket
  // and radius1 gets one element too many.
  text.insert(at + 12, "1.0, ");
  // The temporary stream is flushed and closed at the end of this statement, so the next Refresh
  // reads the complete text.
  std::ofstream(file, std::ios::trunc) << text;
  EXPECT_EQ(TrackTemplateFile::Refresh(w.world, file, true, report), TrackTemplateFile::Outcome::WouldChange);
  EXPECT_EQ(TrackTemplateFile::Refresh(w.world, file, false, report), TrackTemplateFile::Outcome::Written) << report;
  EXPECT_EQ(TrackTemplateFile::Refresh(w.world, file, true, report), TrackTemplateFile::Outcome::Unchanged) << report;

  EXPECT_EQ(TrackTemplateFile::Refresh(w.world, folder.Path() / "NoSuchTrack.json", true, report),
            TrackTemplateFile::Outcome::Failed);
  EXPECT_NE(report.find("no template 'NoSuchTrack'"), std::string::npos) << report;
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
