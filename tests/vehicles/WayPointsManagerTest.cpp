/*
 * Checks where the way points of a race track come from: the serialised lists if they are
 * complete, otherwise the named line objects in the scene. Each test builds a race root with an
 * inactive manager under it, adds the lines it wants, and calls PrepareLines by hand. The outcome
 * is read from the lists and from the captured log, because a missing line is reported as an error
 * and not thrown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/RaceTestWorld.h"
#include "systems/racing/WayPointsManager.h"

namespace GameAssets::Scripts::Racing::test {
namespace {

// These are compared as whole messages, so the wording has to match the manager's exactly,
// including its capitals.
constexpr const char* kNoRacingLine = "No racing line found, please Add the racing line on PelkManager Object";
constexpr const char* kNoRight = "No trackLimitRight line found, please Add the racing line on PelkManager Object";
constexpr const char* kNoLeft = "No trackLimitLeft line found, please Add the racing line on PelkManager Object";
constexpr const char* kNoPits = "No Pit line found, please Add the Pit line on PelkManager Object";

struct TrackScene {
  Engine::World world;
  // The scope follows the world it refers to and precedes the objects, so it is in force when they
  // are created and ends before the world does.
  Engine::World::Scope scope{world};
  Engine::GameObject* root = Engine::GameObject::Create(world, "Race");
  WayPointsManager* track = nullptr;

  TrackScene() {
    Engine::GameObject* go = Engine::GameObject::Create(world, "PelkManager");
    go->GetTransform().SetParent(&root->GetTransform(), false);
    go->SetActive(false);  // each test prepares the lines itself
    track = go->AddComponent<WayPointsManager>();
  }
  // A line object under the race root with `count` points, the second one holding a child.
  Engine::GameObject* Line(const std::string& name, int count) {
    Engine::GameObject* line = Engine::GameObject::Create(world, name);
    line->GetTransform().SetParent(&root->GetTransform(), false);
    // Points are named after the line and their index, such as RacingLine0 and RacingLine1, so a
    // test can check the order by name.
    for (int i = 0; i < count; ++i) {
      Engine::GameObject* p = Engine::GameObject::Create(world, name + std::to_string(i));
      p->GetTransform().SetParent(&line->GetTransform(), false);
    }
    return line;
  }
};

TEST(WayPointsManager, CompleteSerialisedListsAreUsedAsTheyAre) {
  TrackScene scene;
  TestSupport::BuildStraightLine(scene.world, scene.root->GetTransform(), *scene.track, 4, 10, 5);
  // Renamed away so the scene holds none of the named lines.
  for (size_t i = 0; i < scene.root->GetTransform().ChildCount(); ++i)
    scene.root->GetTransform().GetChild(i)->GetGameObject().SetName("elsewhere");
  // The capture starts after the track is built, so only what PrepareLines logs is counted. With
  // the lines renamed, any attempt to search the scene would show up as an error.
  Engine::LogCapture log;
  scene.track->PrepareLines();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  EXPECT_EQ(scene.track->waypoints.size(), 4u);
  EXPECT_EQ(scene.track->waypointsLeft.size(), 4u);
  EXPECT_EQ(scene.track->SegmentDistanceFromStart, scene.track->SegmentDistanceFromStart1);
}

TEST(WayPointsManager, ShortListsAreRebuiltFromTheScene) {
  TrackScene scene;
  Engine::GameObject* racing = scene.Line("RacingLine", 3);
  // Depth first in hierarchy order, inactive points left out.
  Engine::GameObject* nested = Engine::GameObject::Create(scene.world, "nested");
  // The three points gain a nested one and lose the inactive third, which leaves three. The nested
  // point comes right after its parent, so the order is RacingLine0, nested, RacingLine1.
  nested->GetTransform().SetParent(racing->GetTransform().GetChild(0), false);
  racing->GetTransform().GetChild(2)->GetGameObject().SetActive(false);
  scene.Line("trackLimitRight", 3);
  scene.Line("trackLimitLeft", 3);
  scene.track->waypointsSerialized = {&scene.root->GetTransform()};  // one point is not a line
  Engine::LogCapture log;
  // With this flag off the manager does not log its error about unprocessed data, and with pits
  // off it does not look for a pit line, so the log should hold no errors at all.
  scene.track->dataNotProcessed = false;
  scene.track->pitsActive = false;
  scene.track->PrepareLines();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  ASSERT_EQ(scene.track->waypoints.size(), 3u);
  EXPECT_EQ(scene.track->waypoints[0]->Name(), "RacingLine0");
  EXPECT_EQ(scene.track->waypoints[1]->Name(), "nested");
  EXPECT_EQ(scene.track->waypoints[2]->Name(), "RacingLine1");
  // The rebuilt line also replaces the single serialised point given above.
  EXPECT_EQ(scene.track->waypointsSerialized.size(), 3u);
  EXPECT_EQ(scene.track->waypointsRight.size(), 3u);
  EXPECT_EQ(scene.track->waypointsLeft.size(), 3u);
}

TEST(WayPointsManager, MissingLinesAreReportedAndLeaveTheListsAsTheyWere) {
  struct Case {
    bool right, left, pits;
    std::vector<const char*> errors;
  };
  // The errors are listed in the order they are logged. In the first row the right line is
  // missing, so the left one is not mentioned although it is missing too; in the second the right
  // one is found and the left is reported instead.
  const Case cases[] = {
      {false, false, true, {WayPointsManager::kNotProcessedError.data(), kNoRacingLine, kNoRight, kNoPits}},
      // The left line is looked for only once the right one is found; neither list changes.
      {true, false, false, {WayPointsManager::kNotProcessedError.data(), kNoRacingLine, kNoLeft}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errors.size());
    TrackScene scene;
    if (c.right) scene.Line("trackLimitRight", 3);
    if (c.left) scene.Line("trackLimitLeft", 3);
    scene.track->pitsActive = c.pits;
    Engine::LogCapture log;
    scene.track->PrepareLines();
    const auto errors = log.AtLeast(Engine::LogLevel::Error);
    // The sizes must agree before the loop below uses the same index in both lists.
    ASSERT_EQ(errors.size(), c.errors.size());
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].message, c.errors[i]);
    // In the second case the right line is in the scene, yet its list stays empty: the two limits
    // are taken together or not at all.
    EXPECT_TRUE(scene.track->waypointsRight.empty());
    EXPECT_TRUE(scene.track->waypointsLeft.empty());
    EXPECT_FALSE(log.Contains(kNoPits) && !c.pits);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Racing::test
