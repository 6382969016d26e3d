// The race's time-limit display and the racing line drawn on the road and the map.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "definitions/driving/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "support/RaceTestWorld.h"
#include "systems/racing/RaceCountDownTimer.h"
#include "systems/racing/RaceLineRenderer.h"

namespace GameAssets::Scripts::Racing::test {
namespace {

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
  void Seconds(float s) { world.StepFrames(static_cast<int>(std::lround(s / 0.05f)), 0.05f); }
};

TEST(RaceCountDownTimer, TheFirstInstanceClearsItsTextsAndALaterOneGoes) {
  TimerScene scene;
  EXPECT_EQ(RaceCountDownTimer::Instance(), scene.timer);
  EXPECT_EQ(scene.add->text + scene.countDown->text + scene.start->text, "");
  Engine::GameObject* second = Engine::GameObject::Create(scene.world, "Second");
  second->AddComponent<RaceCountDownTimer>();
  scene.world.Step(0.05f);
  EXPECT_EQ(RaceCountDownTimer::Instance(), scene.timer);
  EXPECT_TRUE(scene.world.FindObjectsOfType<RaceCountDownTimer>().size() == 1u);
}

TEST(RaceCountDownTimer, CountsDownInWholeSecondsAndStopsAtZero) {
  TimerScene scene;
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
    scene.Seconds(1.9f);
    EXPECT_EQ(scene.add->text, c.text);
    scene.Seconds(0.2f);
    EXPECT_EQ(scene.add->text, "");
  }
  TimerScene scene;
  scene.timer->StartCountDown(2.6f);
  EXPECT_EQ(scene.start->text, "3");
  scene.timer->ResetStartCountDown();
  EXPECT_EQ(scene.start->text, "");
}

struct LineScene {
  TestSupport::RaceTestWorld race{6};
  Managers::ReferenceManager* refs = nullptr;

  LineScene() {
    Engine::GameObject* go = Engine::GameObject::Create(race.world, "References");
    refs = go->AddComponent<Managers::ReferenceManager>();
    race.world.RegisterSingle(refs);
    refs->rightSpeedColor = Engine::Color(0, 1, 0, 1);
    refs->wrongSpeedColor = Engine::Color(1, 0, 0, 1);
  }
  ~LineScene() { race.world.UnregisterSingle(refs); }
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
    EXPECT_EQ(scene.race.event->raceLineRenderer.Get(), line);
    Engine::LineRenderer* road = line->RoadLine();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->GetGameObject().Name(), "RaceLineRenderer");
    EXPECT_EQ(road->GetGameObject().Layer(), 19);
    EXPECT_FLOAT_EQ(road->startWidth, 0.65f);
    EXPECT_FLOAT_EQ(road->endWidth, 0.65f);
    EXPECT_EQ(road->textureMode, Engine::LineTextureMode::RepeatPerSegment);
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
    line->SetEnabled(false);
    scene.race.Frames(1);
    EXPECT_TRUE(line->GetTransform().Children().empty());
  }
}

TEST(RaceLineRenderer, WithoutARaceNothingIsDrawn) {
  LineScene scene;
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
  EXPECT_NEAR(line->LerpValue(), 0.52f, 1e-4);
  scene.race.Frames(20);
  EXPECT_EQ(line->LerpValue(), 1);
  EXPECT_EQ(line->RoadLine()->material.GetColor(RaceLineRenderer::kBaseColor), scene.refs->wrongSpeedColor);
  EXPECT_EQ(line->RoadLine()->material.GetColor(RaceLineRenderer::kEmissionColor), scene.refs->wrongSpeedColor);
  // Toggled every frame the blend stays where it was, inside [0, 1].
  for (int i = 0; i < 50; ++i) {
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
    car->GetGameObject().GetComponent<Engine::Rigidbody>()->SetVelocity({0, 0, 10});
    scene.race.Frames(2);
    EXPECT_EQ(line->wrongSpeed, player);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Racing::test
