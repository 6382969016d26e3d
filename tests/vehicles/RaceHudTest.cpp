// The race HUD's texts, its penalty timer and subscriptions, the standings rows' easing, the
// lap-time list and the total-time text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponentTypes.h"
#include "support/RaceTestWorld.h"
#include "systems/events/EventComponentKinds.h"
#include "systems/events/EventRows.h"
#include "systems/events/ParkingEvent.h"
#include "systems/events/RaceEvent.h"
#include "systems/events/RaceInformationHud.h"
#include "systems/events/RaceInformationLapTimes.h"
#include "systems/events/RaceStandings.h"
#include "systems/events/RaceStandingsItem.h"
#include "systems/events/RaceTotalTime.h"
#include "systems/tools/Extensions.h"

namespace GameAssets::Scripts::Racing {
namespace {

// Hangs a named Text object under the parent, since the components under test look their texts up
// by name. The false passed to SetParent keeps the local transform as created.
Engine::Text* AddText(Engine::World& world, Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject* go = Engine::GameObject::Create(world, name);
  go->GetTransform().SetParent(&parent.GetTransform(), false);
  return go->AddComponent<Engine::Text>();
}

// A HUD built as its template is: a panel with the texts it binds by name.
struct HudWorld {
  Engine::World world;
  // Declared after world because members are built in order and the scope takes the finished
  // world; it is also destroyed first, while the world still exists.
  Engine::World::Scope scope{world};
  RaceInformationHud* hud = nullptr;

  HudWorld() {
    Engine::GameObject* root = Engine::GameObject::Create(world, "Hud");
    // The root stays inactive until the whole tree stands and the HUD component is attached, so
    // that activating it at the end finds each text in place.
    root->SetActive(false);
    Engine::GameObject* panel = Engine::GameObject::Create(world, "Panel");
    panel->GetTransform().SetParent(&root->GetTransform(), false);
    for (const char* name : {"Position", "LapTimer", "Counter", "Penalty"}) AddText(world, *panel, name);
    Engine::GameObject* trial = Engine::GameObject::Create(world, "TimeTrial");
    trial->GetTransform().SetParent(&panel->GetTransform(), false);
    for (const char* name : {"First", "Second", "Third"}) AddText(world, *trial, name);
    hud = root->AddComponent<RaceInformationHud>();
    root->SetActive(true);
  }
  // Steps the world until s seconds have passed, rounding up to whole steps: 0.25 s at the default
  // step runs three. The small tolerance stops float rounding from adding a step when t lands just
  // under s.
  void Seconds(float s, float dt = 0.1f) {
    for (float t = 0; t < s - 1e-4f; t += dt) world.Step(dt);
  }
};

TEST(RaceInformationHud, NoticeTexts) {
  HudWorld w;
  RaceInformationHud& hud = *w.hud;
  EXPECT_FALSE(hud.panel->ActiveSelf());  // hidden at creation
  struct Case {
    int32_t position, total;
    std::string text;
  };
  // A race's notices carry the racer count; a parking event's carry 0 and show the bare place.
  for (const Case& c : std::vector<Case>{{0, 6, "- / 6"}, {3, 6, "3 / 6"}, {4, 0, "4"}, {0, 0, "-"}}) {
    // A place of 0 prints as a dash, with or without a racer count behind it.
    hud.OnPlayerPositionChange(c.position, c.total);
    EXPECT_EQ(hud.playerPosition->text, c.text);
  }
  std::vector<std::string> counting;
  // Counts arrive ascending while the text shows what is left, total - count + 1: count 1 of 5
  // gives "5" and count 5 of 5 gives "1".
  for (int32_t count = 1; count <= 5; ++count) {
    hud.OnInitialCounting(count, 5);
    counting.push_back(hud.counterText->text);
  }
  EXPECT_EQ(counting, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  // The handlers share a signature, so one loop can call them through member pointers.
  // OnResetCount comes last so that its empty text proves it wiped "PREVIEW" and did not just find
  // the counter blank.
  const std::vector<std::pair<void (RaceInformationHud::*)(), std::string>> fixed = {
      {&RaceInformationHud::OnRaceStart, "GO!"},
      {&RaceInformationHud::ShowEventComplete, "COMPLETE!"},
      {&RaceInformationHud::OnPreview, "PREVIEW"},
      {&RaceInformationHud::OnResetCount, ""}};
  for (const auto& [notice, text] : fixed) {
    (hud.*notice)();
    EXPECT_EQ(hud.counterText->text, text);
  }
  hud.OnAccuracyChanged(80);
  EXPECT_EQ(hud.counterText->text, "80%");
  // The arguments are seconds. These texts use minutes, seconds and milliseconds with a dot, so 34
  // reads 00:34.000, unlike the hundredths and colons of Extensions::TimeFormat.
  hud.SetTimeTrial(true, 30, 34, 40);
  EXPECT_EQ(hud.timeTrial1st->text, "1st 00:30.000");
  EXPECT_EQ(hud.timeTrial2nd->text, "2nd 00:34.000");
  EXPECT_EQ(hud.timeTrial3rd->text, "3rd 00:40.000");
}

TEST(RaceInformationHud, ThePenaltyHidesThreeSecondsAfterTheFirstOfSeveralCollisions) {
  HudWorld w;
  RaceInformationHud& hud = *w.hud;
  hud.OnShowPenalty(true, 3);
  EXPECT_EQ(hud.penaltyText->text, "+ 3 sec");
  w.Seconds(1);
  // The repeats come at 1 s and 2 s and must not restart the timer; if the last one did, the text
  // would stay up until 5 s.
  hud.OnShowPenalty(true, 3);
  w.Seconds(1);
  hud.OnShowPenalty(true, 3);
  // Lands at 2.9 s, so this check and the next one sit on either side of the 3 s limit.
  w.Seconds(0.9f);
  EXPECT_TRUE(hud.penaltyText->GetGameObject().ActiveSelf());
  w.Seconds(0.2f);  // 3.1 s after the first
  EXPECT_FALSE(hud.penaltyText->GetGameObject().ActiveSelf());
}

TEST(RaceInformationHud, FollowsAParkingEventOnlyBetweenShowAndHide) {
  HudWorld w;
  RaceInformationHud& hud = *w.hud;
  auto* parking = Engine::GameObject::Create(w.world, "Parking")->AddComponent<ParkingEvent>();
  // Showing the HUD for an event both subscribes it and sets an opening place of "1". The notices
  // below go through the event's own delegates, so they reach the text only if that subscription
  // exists.
  hud.ShowRaceInfoHud(true, parking);
  EXPECT_EQ(hud.playerPosition->text, "1");
  parking->onAccuracyChanged.Invoke(50);
  EXPECT_EQ(hud.counterText->text, "50%");
  hud.ShowRaceInfoHud(false, parking);
  // After hiding, no subscription may remain: either of the next two notices would otherwise
  // replace "50%", with "70%" or "PREVIEW".
  EXPECT_EQ(hud.SubscriptionCount(), 0u);
  parking->onAccuracyChanged.Invoke(70);
  parking->onPreview.Invoke();
  EXPECT_EQ(hud.counterText->text, "50%");
  // An accuracy notice within the second after "GO!" is cleared by the count reset.
  hud.ShowRaceInfoHud(true, parking);
  parking->onRaceStart.Invoke();
  parking->onAccuracyChanged.Invoke(10);
  parking->onResetCount.Invoke();
  EXPECT_EQ(hud.counterText->text, "");
}

TEST(RaceStandings, RowsEaseTowardTheirPlaceInRealTime) {
  RegisterEventComponentKinds();  // rows are copied by their registered kind
  TestSupport::RaceTestWorld w;
  auto* standings = Engine::GameObject::Create(w.world, "Standings")->AddComponent<RaceStandings>();
  Engine::GameObject* rowTemplate = Engine::GameObject::Create(w.world, "Row");
  auto* item = rowTemplate->AddComponent<RaceStandingsItem>();
  standings->standingsItemPrefab = item;
  Engine::GameObject* panel = Engine::GameObject::Create(w.world, "Panel");
  standings->standingPanel = panel;
  // This event takes the place of the current race, and its racer list, filled below by hand, is
  // what Init builds the rows from.
  auto* event = w.manager->GetGameObject().AddComponent<RaceEvent>();
  event->pelkManager = w.manager;
  w.locations->currentRacingEvent = event;
  AutoPilot::AiCarController* car = w.Car({0, 0, 0}, true, "player");
  car->racePosition = 3;
  RuntimeRacer racer;
  racer.isPlayer = true;
  racer.vehicleAi = car;
  event->runtimeRacersInformation.push_back(racer);
  standings->Init();
  // An assertion rather than an expectation, because front() on an empty list would be undefined.
  ASSERT_EQ(standings->racers.size(), 1u);
  Engine::Transform& row = standings->racers.front()->GetTransform();
  // Init puts the row straight at its place without easing: place 3 at 80 units a place is -240.
  EXPECT_FLOAT_EQ(row.LocalPosition().y, -240);
  car->racePosition = 1;
  // The target for place 1 is -80. The first step covers a quarter of the 160 units left, from
  // -240 to -200, the next a quarter of 120, and the third a quarter of 90.
  const std::vector<float> expected = {-200, -170, -147.5f};  // a quarter of the way each frame at 20 fps
  for (float y : expected) {
    standings->Refresh(0.05f);
    EXPECT_NEAR(row.LocalPosition().y, y, 1e-3);
  }
  // Only while the panel is shown.
  panel->SetActive(false);
  // With the panel hidden the row must hold still; one more step would have moved it to about
  // -130.6.
  standings->Refresh(0.05f);
  EXPECT_NEAR(row.LocalPosition().y, -147.5f, 1e-3);
}

TEST(RaceInformationLapTimes, AcceptsEightRowsAndTheFirstLapIsTheBest) {
  // Both registrations are needed before a row is added, since the row template carries an
  // InfoLapTime and Text children, and copying goes by registered kind.
  RegisterEventComponentKinds();
  Engine::RegisterUiComponentTypes();
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* root = Engine::GameObject::Create(world, "Laps");
  Engine::GameObject* container = Engine::GameObject::Create(world, "Container");
  container->GetTransform().SetParent(&root->GetTransform(), false);
  Engine::Text* best = AddText(world, *root, "BestLap");
  // Attached once the container and the best-lap text are already under the root.
  auto* laps = root->AddComponent<RaceInformationLapTimes>();
  Engine::GameObject* rowTemplate = Engine::GameObject::Create(world, "LapRow");
  AddText(world, *rowTemplate, "Lap");
  AddText(world, *rowTemplate, "LapTime");
  laps->lapTimePrefab = rowTemplate->AddComponent<InfoLapTime>();
  // With nothing to compare against, the first lap becomes the best at once: 70 s is 01:10.000.
  // The slower 72 s lap that follows must leave it alone.
  laps->AddNewElement("1", 70);
  EXPECT_EQ(best->text, "01:10.000");
  laps->AddNewElement("2", 72);
  EXPECT_EQ(best->text, "01:10.000");
  for (int lap = 3; lap <= 8; ++lap) laps->AddNewElement(std::to_string(lap), 75);
  EXPECT_EQ(laps->lapTimeList.size(), 8u);
  // The time is chosen faster than the best of 70 s, so a best lap updated before the row limit
  // was checked would show up here.
  laps->AddNewElement("9", 60);  // a ninth: nothing, not even the best lap
  EXPECT_EQ(laps->lapTimeList.size(), 8u);
  EXPECT_EQ(best->text, "01:10.000");
  // The last row still belongs to lap 8, with its 75 s.
  EXPECT_EQ(laps->lapTimeList.back()->lapTimeText->text, "01:15.000");
}

TEST(RaceTotalTime, ShowsThePlaceholderUntilTheRaceRuns) {
  TestSupport::RaceTestWorld w;
  w.locations->currentRacingEvent = nullptr;
  EXPECT_EQ(RaceTotalTime::CurrentText(), "00.00.00");
  w.locations->currentRacingEvent = w.event;
  AutoPilot::AiCarController* car = w.Car({0, 0, 0}, true, "player");
  // A finished car has a fixed total, so the final text does not depend on the clock. Setting it
  // before the race runs also shows that the placeholder wins over a time that is already there.
  car->endRace = true;
  car->totalTime = 65.25f;
  EXPECT_EQ(RaceTotalTime::CurrentText(), "00.00.00");  // counting down
  // Only this flag changes between the two checks, so it alone switches the placeholder to the
  // car's time, here 01:05:25.
  w.statistics->canRace = true;
  EXPECT_EQ(RaceTotalTime::CurrentText(), Tools::Extensions::TimeFormat(65.25f));
}

}  // namespace
}  // namespace GameAssets::Scripts::Racing
