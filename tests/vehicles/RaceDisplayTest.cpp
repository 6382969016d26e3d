// The race's time-limit display and the racing line drawn on the road and the map.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "definitions/driving/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "support/RaceTestWorld.h"
#include "systems/racing/RaceCountDownTimer.h"
#include "systems/racing/RaceLineRenderer.h"
#include "systems/racing/RaceRoad.h"

namespace GameAssets::Scripts::Racing::test {
namespace {

// Holds one timer with its three labels in a world of its own, so each scene starts without an
// instance left from another.
struct TimerScene {
  Engine::World world;
  Engine::World::Scope scope{world};
  RaceCountDownTimer* timer = nullptr;
  Engine::Text* add = nullptr;
  Engine::Text* countDown = nullptr;
  Engine::Text* start = nullptr;

  TimerScene() {
    Engine::GameObject* go = Engine::GameObject::Create(world, "Timer");
    go->SetActive(false);  // texts wired first, as a template has them
    // The labels start with stale text, so a test can tell a cleared label from one that was never
    // filled.
    add = Label(*go, "old +1");
    countDown = Label(*go, "old 9");
    start = Label(*go, "old 3");
    timer = go->AddComponent<RaceCountDownTimer>();
    timer->addTimeText = add;
    timer->countDownTimerText = countDown;
    timer->startCountDownTimerText = start;
    go->SetActive(true);
  }
  Engine::Text* Label(Engine::GameObject& parent, const std::string& text) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "Label");
    go->GetTransform().SetParent(&parent.GetTransform(), false);
    auto* label = go->AddComponent<Engine::Text>();
    label->SetText(text);
    return label;
  }
  // Rounds to whole frames of 0.05 s instead of cutting off, so a quotient just under a whole
  // number does not lose a frame: 1.9 s gives 38 frames.
  void Seconds(float s) { world.StepFrames(static_cast<int>(std::lround(s / 0.05f)), 0.05f); }
};

TEST(RaceCountDownTimer, TheFirstInstanceClearsItsTextsAndALaterOneGoes) {
  TimerScene scene;
  EXPECT_EQ(RaceCountDownTimer::Instance(), scene.timer);
  // The joined string is empty only if all three texts are.
  EXPECT_EQ(scene.add->text + scene.countDown->text + scene.start->text, "");
  Engine::GameObject* second = Engine::GameObject::Create(scene.world, "Second");
  // The later timer gives way to the first. The step lets its removal finish before the timers are
  // counted.
  second->AddComponent<RaceCountDownTimer>();
  scene.world.Step(0.05f);
  EXPECT_EQ(RaceCountDownTimer::Instance(), scene.timer);
  EXPECT_TRUE(scene.world.FindObjectsOfType<RaceCountDownTimer>().size() == 1u);
}

TEST(RaceCountDownTimer, CountsDownInWholeSecondsAndStopsAtZero) {
  TimerScene scene;
  // From 3.4, half a second leaves 2.9, shown as 3; one more second leaves 1.9, shown as 2. The
  // last three seconds would overshoot to -1.1, so they prove that the timer holds at 0.
  scene.timer->InitializeTimer(3.4f);
  EXPECT_EQ(scene.countDown->text, "");  // set and cleared at once
  scene.timer->StartTimer();
  scene.Seconds(0.5f);
  EXPECT_EQ(scene.countDown->text, "3");  // 2.9 rounds to 3
  scene.Seconds(1.0f);
  EXPECT_EQ(scene.countDown->text, "2");
  scene.Seconds(3.0f);
  EXPECT_FALSE(scene.timer->CountingDown());
  EXPECT_EQ(scene.timer->Remaining(), 0);
  EXPECT_EQ(scene.countDown->text, "0");
}

TEST(RaceCountDownTimer, AddedAndTakenTimeShowsForTwoSecondsOfGameTime) {
  struct Case {
    bool add;
    float t;
    const char* text;
    float remaining;
  };
  // Both start from 10: adding 5 gives 15 and taking 2.5 gives 7.5. The label carries the sign and
  // keeps the fraction only where there is one.
  const Case cases[] = {{true, 5, "+5", 15}, {false, 2.5f, "-2.5", 7.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TimerScene scene;
    scene.timer->InitializeTimer(10);
    if (c.add) {
      scene.timer->AddTime(c.t);
    } else {
      scene.timer->SubtractTime(c.t);
    }
    EXPECT_FLOAT_EQ(scene.timer->Remaining(), c.remaining);
    EXPECT_EQ(scene.add->text, c.text);
    // 38 frames in, the text is still up; the 4 frames below bring the total to 2.1 s, just past
    // the two seconds.
    scene.Seconds(1.9f);
    EXPECT_EQ(scene.add->text, c.text);
    scene.Seconds(0.2f);
    EXPECT_EQ(scene.add->text, "");
  }
  TimerScene scene;
  // No frame is stepped here: 2.6 must appear rounded as 3 within the call itself, and the reset
  // must clear it just as directly.
  scene.timer->StartCountDown(2.6f);
  EXPECT_EQ(scene.start->text, "3");
  scene.timer->ResetStartCountDown();
  EXPECT_EQ(scene.start->text, "");
}

// Adds the two speed colours to a race on a straight track of 6 points, which is what the line
// renderer needs to draw and blend.
struct LineScene {
  TestSupport::RaceTestWorld race{6};
  Managers::ReferenceManager* refs = nullptr;

  LineScene() {
    Engine::GameObject* go = Engine::GameObject::Create(race.world, "References");
    refs = go->AddComponent<Managers::ReferenceManager>();
    race.world.RegisterSingle(refs);
    // Right is green and wrong is red, so a finished blend cannot be mistaken for the starting
    // colour.
    refs->rightSpeedColor = Engine::Color(0, 1, 0, 1);
    refs->wrongSpeedColor = Engine::Color(1, 0, 0, 1);
  }
  // Runs before the race member is destroyed, so the world still exists when the manager is taken
  // out of it.
  ~LineScene() { race.world.UnregisterSingle(refs); }
  // The map flag is set while the object is inactive because the lines are built on activation;
  // the tests read them straight after this call. The current race event must therefore be as the
  // test wants it beforehand.
  RaceLineRenderer* Line(bool showMapLine) {
    Engine::GameObject* go = Engine::GameObject::Create(race.world, "RaceLine");
    go->SetActive(false);
    auto* line = go->AddComponent<RaceLineRenderer>();
    line->showMapLine = showMapLine;
    go->SetActive(true);
    return line;
  }
};

TEST(RaceLineRenderer, DrawsTheRoadLineAndTheMapLineOnlyWhenAskedAndRemovesThem) {
  for (const bool map : {false, true}) {
    SCOPED_TRACE(map);
    LineScene scene;
    RaceLineRenderer* line = scene.Line(map);
    // Activation also enters the line in the race event, through which other code reaches it.
    EXPECT_EQ(scene.race.event->raceLineRenderer.Get(), line);
    Engine::LineRenderer* road = line->RoadLine();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->GetGameObject().Name(), "RaceLineRenderer");
    EXPECT_EQ(road->GetGameObject().Layer(), 19);
    EXPECT_FLOAT_EQ(road->startWidth, 0.65f);
    EXPECT_FLOAT_EQ(road->endWidth, 0.65f);
    EXPECT_EQ(road->textureMode, Engine::LineTextureMode::RepeatPerSegment);
    // It lies flat on the road, facing up.
    EXPECT_EQ(road->alignment, Engine::LineAlignment::TransformZ);
    EXPECT_NEAR(road->GetTransform().Forward().y, 1, 1e-5f);
    // One position per track point, 10 m apart: index 5 lies at z 50, raised 0.1 above the road.
    // The map line below follows the same points, so its index 3 lies at z 30, but far overhead.
    ASSERT_EQ(road->positions.size(), 6u);
    EXPECT_FLOAT_EQ(road->positions[5].y, 0.1f);
    EXPECT_FLOAT_EQ(road->positions[5].z, 50);
    EXPECT_EQ(line->GetTransform().Children().size(), map ? 2u : 1u);
    if (map) {
      const auto* mapLine = line->MapLine()->GetComponent<Engine::LineRenderer>();
      EXPECT_EQ(line->MapLine()->Name(), "MapLineRenderer");
      EXPECT_EQ(line->MapLine()->Layer(), 5);
      EXPECT_FLOAT_EQ(mapLine->startWidth, 16);
      EXPECT_FLOAT_EQ(mapLine->positions[3].y, 99004);
      EXPECT_FLOAT_EQ(mapLine->positions[3].z, 30);
    }
    // Disabling the component must take its child objects with it. The frame gives the removal
    // time to finish before the children are counted.
    line->SetEnabled(false);
    scene.race.Frames(1);
    EXPECT_TRUE(line->GetTransform().Children().empty());
  }
}

TEST(RaceLineRenderer, WithoutARaceNothingIsDrawn) {
  LineScene scene;
  // Must come before the line is created, since activation is when the race is looked up. Even
  // with the map line asked for, no child may appear.
  scene.race.locations->currentRacingEvent = nullptr;
  RaceLineRenderer* line = scene.Line(true);
  EXPECT_EQ(line->RoadLine(), nullptr);
  EXPECT_TRUE(line->GetTransform().Children().empty());
}

TEST(RaceLineRenderer, TheColourBlendsTowardTheWrongSpeedColourInHalfASecond) {
  LineScene scene;
  RaceLineRenderer* line = scene.Line(false);
  line->wrongSpeed = true;
  scene.race.Frames(13);  // 0.26 s
  // 13 frames of 0.02 s are 0.26 s, and 0.26 / 0.5 is 0.52. The next 20 frames bring 0.66 s, past
  // the half second, so the value must be held at exactly 1.
  EXPECT_NEAR(line->LerpValue(), 0.52f, 1e-4);
  scene.race.Frames(20);
  EXPECT_EQ(line->LerpValue(), 1);
  EXPECT_EQ(line->RoadLine()->material.GetColor(RaceLineRenderer::kBaseColor), scene.refs->wrongSpeedColor);
  EXPECT_EQ(line->RoadLine()->material.GetColor(RaceLineRenderer::kEmissionColor), scene.refs->wrongSpeedColor);
  // The window draws the line in its material's own colour: the blend reaches the pixels.
  EXPECT_EQ(line->RoadLine()->material.color, scene.refs->wrongSpeedColor);
  // Toggled every frame the blend stays where it was, inside [0, 1].
  for (int i = 0; i < 50; ++i) {
    // Starting from 1, an even pass pushes up and stays at 1, and an odd pass drops one frame's
    // share, 0.02 / 0.5 = 0.04, to 0.96. The bound of 0.95 leaves room for rounding.
    line->wrongSpeed = i % 2 == 0;
    scene.race.Frames(1);
    EXPECT_GE(line->LerpValue(), 0.95f);
    EXPECT_LE(line->LerpValue(), 1.0f);
  }
}

TEST(RaceLineRenderer, ThePlayersCarMarksAWrongSpeedAndAiCarsDoNot) {
  for (const bool player : {false, true}) {
    SCOPED_TRACE(player);
    LineScene scene;
    RaceLineRenderer* line = scene.Line(false);
    // Moving at 10 m/s with no top speed of its own: faster than the AI would drive.
    AutoPilot::AiCarController* car = scene.race.Car({0, 0.5f, 5}, player, "car", true);
    // Both passes use the same place and speed, so only the player flag can make the difference.
    car->GetGameObject().GetComponent<Engine::Rigidbody>()->SetVelocity({0, 0, 10});
    scene.race.Frames(2);
    EXPECT_EQ(line->wrongSpeed, player);
  }
}

// Which way a triangle of a mesh faces: the vertical part of its edges' cross product.
float Facing(const Engine::Mesh& mesh, size_t triangle) {
  // Three consecutive indices make one triangle: triangle 2 uses entries 6, 7 and 8. The caller
  // must keep the number below a third of the index count.
  const Engine::Vector3& a = mesh.vertices[mesh.triangles[3 * triangle]];
  const Engine::Vector3& b = mesh.vertices[mesh.triangles[3 * triangle + 1]];
  const Engine::Vector3& c = mesh.vertices[mesh.triangles[3 * triangle + 2]];
  // The order of the corners sets the sign. For (0,0,0), (0,0,1), (1,0,0) the result is +1, facing
  // up; swapping the last two gives -1.
  return Engine::Vector3::Cross(b - a, c - a).y;
}

TEST(RaceRoad, TheRoadLiesBetweenTheLimitsFacingUpWithTheFinishBandAcrossIt) {
  // A straight track of 6 points 10 m apart, its limits 10 m either side of the racing line.
  TestSupport::RaceTestWorld race{6};
  Engine::GameObject& root = race.manager->GetGameObject();
  auto* road = root.AddComponent<RaceRoad>();
  race.Frames(1);
  ASSERT_NE(road->Surface(), nullptr);
  EXPECT_EQ(road->Surface()->Layer(), 19);
  EXPECT_EQ(road->Surface()->GetComponent<Engine::Renderer>()->texture, RaceRoad::kRoadTexture);
  const Engine::Mesh& surface = *road->Surface()->GetComponent<Engine::MeshFilter>()->sharedMesh;
  // Each of the 6 points gives a left and a right vertex, 12 in all. Each of the 5 gaps between
  // points gives two triangles, or 6 indices.
  ASSERT_EQ(surface.vertices.size(), 12u);
  ASSERT_EQ(surface.triangles.size(), 5u * 6u);
  for (size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    // Even indices are the left limit and odd ones the right, in track order: k = 3 gives vertices
    // 6 and 7, both at z 30.
    EXPECT_EQ(surface.vertices[2 * k], Engine::Vector3(-10, RaceRoad::kSurfaceRise, 10.0f * static_cast<float>(k)));
    EXPECT_EQ(surface.vertices[2 * k + 1], Engine::Vector3(10, RaceRoad::kSurfaceRise, 10.0f * static_cast<float>(k)));
    // Its markings across (edges at u 0 and 1, the centre at 0.5), repeating every 20 m along.
    EXPECT_FLOAT_EQ(surface.uv[2 * k].x, 0);
    EXPECT_FLOAT_EQ(surface.uv[2 * k + 1].x, 1);
    // The distance along the track over 20 m: point 3 lies at 30 m, so v is 1.5.
    EXPECT_FLOAT_EQ(surface.uv[2 * k].y, 0.5f * static_cast<float>(k));
  }
  // Every triangle faces the sky as the ground plane's do (back faces are not drawn).
  const std::shared_ptr<const Engine::Mesh> plane = Engine::PrimitiveMesh::Plane(1);
  // Ties the sign used by Facing to a mesh known to be visible from above, before the road is
  // judged by it.
  ASSERT_GT(Facing(*plane, 0), 0);
  for (size_t t = 0; t < surface.triangles.size() / 3; ++t) EXPECT_GT(Facing(surface, t), 0) << t;
  // The finish band: across the whole road at the second-to-last racing-line point, 2 m deep,
  // above the surface.
  ASSERT_NE(road->Finish(), nullptr);
  const Engine::Mesh& band = *road->Finish()->GetComponent<Engine::MeshFilter>()->sharedMesh;
  ASSERT_EQ(band.vertices.size(), 4u);
  // The second-to-last of 6 points is index 4 at z 40, so a band 2 m deep runs from 39 to 41.
  // Vertices 0 and 3 are opposite corners and together fix its whole extent.
  EXPECT_EQ(band.vertices[0], Engine::Vector3(-10, RaceRoad::kFinishRise, 39));
  EXPECT_EQ(band.vertices[3], Engine::Vector3(10, RaceRoad::kFinishRise, 41));
  EXPECT_GT(Facing(band, 0), 0);
  // Both go with the race template.
  const Engine::Ref<Engine::GameObject> surfaceObject(road->Surface()), finishObject(road->Finish());
  // The references taken above turn false once their objects are gone, so they can be tested after
  // the removal where plain pointers could not.
  Engine::Destroy(&root);
  race.Frames(1);
  EXPECT_FALSE(surfaceObject);
  EXPECT_FALSE(finishObject);
}

TEST(RaceRoad, LinesOfFewerThanTwoPairsGiveNoRoad) {
  EXPECT_EQ(RaceRoad::Strip({}, {}, 20), nullptr);
  // One point against two makes a single pair, which encloses no area, so no mesh is returned.
  EXPECT_EQ(RaceRoad::Strip({{0, 0, 0}}, {{1, 0, 0}, {1, 0, 1}}, 20), nullptr);
  // Three points against two leave two pairs, hence four vertices; the left point at z 9 has no
  // partner and is dropped. The length of 0 must not be divided by.
  const auto strip = RaceRoad::Strip({{0, 0, 0}, {0, 0, 5}, {0, 0, 9}}, {{4, 0, 0}, {4, 0, 5}}, 0);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->vertices.size(), 4u);  // the shorter line decides
  // Vertex 3 is the right side of the second pair, 5 m along, where a tiling of 20 m would have
  // given 0.25.
  EXPECT_FLOAT_EQ(strip->uv[3].y, 0);     // no tiling asked: v stays 0
}

}  // namespace
}  // namespace GameAssets::Scripts::Racing::test
