// The parking event: a run from the preview through the countdown, two collisions and the filled
// bay to the result view; places by time and accuracy steps; calls in the wrong state; the reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/driving/ParkingData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/scene/Resources.h"
#include "support/EventTestWorld.h"
#include "support/FakeCarServices.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/ParkingEvent.h"
#include "systems/events/ParkingTarget.h"
#include "systems/events/RaceInformationHud.h"
#include "systems/vehicles/VehicleCustomization.h"

namespace GameAssets::Scripts::Racing {
namespace {

using TestSupport::EventTestWorld;

// The members are set up in the order they are declared. w has to stay first, because record is
// loaded from its world and the economy manager is asked for only after that world is built.
struct ParkingRun {
  EventTestWorld w;
  Data::ParkingData* record = Engine::Resources::Load<Data::ParkingData>(w.world, "MallParking");
  ParkingEvent* event = nullptr;
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();

  // A missing template leaves event null, and Enter then fails on its ASSERT_NE before the pointer
  // is used. The one frame steps the new bay once before a test touches it.
  ParkingRun() {
    const Engine::GameObject* bay = Engine::Resources::Load(w.world, "MallParkingBay");
    if (bay) event = Engine::Instantiate(*bay)->GetComponent<ParkingEvent>();
    w.Frames(1);
  }
  void Enter() {
    ASSERT_NE(event, nullptr);
    w.screen->StartCoroutine(w.screen->ShowVehicleEventScreen(record, event));
    ASSERT_TRUE(w.Until([&] { return w.screen->IsVisible(); }, 10));
  }
  // Raises the car's collision event directly, so a test decides the moment of each hit without
  // any physics contact.
  void Collide() { w.car->vehicleCustomization->onPlayerVehicleCollision.Invoke(0.2f); }
  std::vector<ParkingTrigger*> Triggers() {
    std::vector<ParkingTrigger*> out;
    for (const auto& t : event->parkingTarget->parkingTriggers) out.push_back(t.Get());
    return out;
  }
};

// Each stage starts from the state the one before it left: preview, confirm, countdown, run,
// filled bay, result view, cancel. A step can't be moved or dropped without changing what the
// later checks see.
TEST(ParkingEvent, APreviewedRunWithTwoPenaltiesEndsInTheResultViewAndAResetGivesTheCarBack) {
  ParkingRun r;
  r.Enter();
  EXPECT_FALSE(r.event->parkingTarget->GetGameObject().ActiveSelf());  // hidden until the preview
  // Read before the start button is pressed, since that press takes the energy price.
  const int32_t mp = r.w.player->saved.mp;
  r.w.screen->StartEventButton();
  EXPECT_EQ(r.w.player->saved.mp, mp - r.economy->Prices().ParkingEnergyPrice(r.record->energyPrice));
  RaceInformationHud& hud = *RaceInformationHud::Instance();
  EXPECT_TRUE(r.event->parkingTarget->GetGameObject().ActiveSelf());
  EXPECT_EQ(r.w.events.photoMode.shown, 1);
  EXPECT_EQ(hud.counterText->text, "PREVIEW");
  EXPECT_EQ(r.w.events.camera.previewDistance, r.event->previewDistance);
  EXPECT_EQ(hud.timeTrial2nd->text.substr(0, 4), "2nd ");
  r.Collide();  // during the preview: nothing
  EXPECT_FLOAT_EQ(r.event->eventStartTime, 0);

  r.w.screen->StartEventConfirmButton();  // photo mode closed
  EXPECT_TRUE(r.event->eventStarted);
  EXPECT_EQ(r.w.events.camera.previewTarget.Get(), nullptr);
  r.w.Seconds(2);
  EXPECT_FALSE(r.event->canGo);
  // The car may not go 2 s after the confirm but may after 2 + 3.1 = 5.1 s, so the countdown has
  // to end between those two moments.
  r.w.Seconds(3.1f);
  ASSERT_TRUE(r.event->canGo);

  r.w.Seconds(1);
  r.Collide();
  r.w.Seconds(1);
  r.Collide();
  r.w.Frames(1);
  EXPECT_TRUE(hud.penaltyText->GetGameObject().ActiveSelf());
  EXPECT_EQ(hud.penaltyText->text, "+ 3 sec");
  // Two driven seconds plus one penalty for each collision; the hit during the preview adds
  // nothing. The 0.2 s of slack takes up the time already run when canGo was checked and the extra
  // frame.
  EXPECT_NEAR(r.event->eventTimer, 2 + 2 * r.economy->ParkingColPenaltySec(), 0.2);

  // Setting the flags by hand stands in for a car that covers the whole bay. The run ends on the
  // next frame, not at this assignment.
  for (ParkingTrigger* t : r.Triggers()) t->detected = true;
  r.w.Frames(1);
  EXPECT_FALSE(r.event->canGo);
  EXPECT_TRUE(r.w.input->blockInput);
  const float time = r.event->eventTimer;
  const int32_t place = r.event->GetPlayerPosition();
  EXPECT_EQ(place, 1);
  // Has to be read after the finish and before the wait: the prize is paid within the 6.3 s that
  // follow, so a later reading would already contain it.
  const int32_t cash = r.w.holder->GetPlayerCash();
  r.w.Seconds(6.3f);
  ASSERT_TRUE(r.w.screen->IsVisible());
  EXPECT_EQ(r.w.holder->GetPlayerCash(),
            cash + r.economy->Prices().ParkingEventPrize(Data::EventPositionType::Position1St,
                                                         r.record->eventUnlockPrice, Data::RacingClubType::GearUp));
  const int32_t index = r.economy->ClubParkingIndex(Data::RacingClubType::GearUp, r.record->entityIndex);
  EXPECT_FLOAT_EQ(r.w.holder->GetBestParkingFinish(index), time);
  EXPECT_TRUE(r.w.screen->completeEventImageBox->ActiveSelf());

  r.w.screen->CancelCurrentEventEventButton();
  r.w.Frames(1);
  EXPECT_FALSE(r.w.locations->currentParkingEvent);
  EXPECT_FALSE(r.w.input->blockInput);
  EXPECT_FALSE(r.event->parkingTarget->GetGameObject().ActiveSelf());
  for (ParkingTrigger* t : r.Triggers()) EXPECT_FALSE(t->detected);
  EXPECT_EQ(r.w.race.players.teleports.back(), r.record->eventVehicleSpawn.position);
  EXPECT_EQ(r.w.events.camera.modes.back(), CameraMode::Tps);
  // The HUD no longer follows this event; a later preview subscribes it once.
  const size_t listening = hud.SubscriptionCount();
  r.event->onAccuracyChanged.Invoke(70);
  EXPECT_NE(hud.counterText->text, "70%");
  // The cancel cleared the current event, so it is set again by hand before the second preview.
  // Comparing with listening + 1 catches a missing subscription as well as a doubled one.
  r.w.locations->currentParkingEvent = r.event;
  r.event->Preview();
  EXPECT_EQ(hud.SubscriptionCount(), listening + 1);
}

TEST(ParkingEvent, PlacesFollowTheTargetTimes) {
  Engine::World world;
  Engine::World::Scope scope(world);
  ParkingEvent& event = *Engine::GameObject::Create(world, "Parking")->AddComponent<ParkingEvent>();
  Data::ParkingData record;
  record.baseTimer = 30;
  event._parkingData = &record;
  const std::vector<std::pair<float, int32_t>> cases = {{0, 1},     {30.0f, 1}, {30.1f, 2}, {34.0f, 2},
                                                        {40.0f, 3}, {40.1f, 4}, {500, 4}};
  for (const auto& [time, place] : cases) {
    event.eventTimer = time;
    EXPECT_EQ(event.GetPlayerPosition(), place) << time;
  }
}

// The result is a step, not the plain share: 1 of 4 gives 20 and not 25, and 19 of 20 (95 %)
// already counts as 100. A bay without triggers gives 0. Each case has its own world, so no
// trigger carries over.
TEST(ParkingTarget, AccuracyStepsByCoveredTriggers) {
  struct Case {
    int triggers;
    int covered;
    int32_t accuracy;
  };
  const std::vector<Case> cases = {{4, 0, 0},   {4, 1, 20},    {4, 2, 50}, {4, 3, 80},
                                   {4, 4, 100}, {20, 19, 100}, {3, 1, 30}, {0, 0, 0}};
  for (const Case& c : cases) {
    Engine::World world;
    Engine::World::Scope scope(world);
    Engine::GameObject* bay = Engine::GameObject::Create(world, "Bay");
    auto* target = bay->AddComponent<ParkingTarget>();
    for (int i = 0; i < c.triggers; ++i) {
      auto* t = Engine::GameObject::Create(world, "T")->AddComponent<ParkingTrigger>();
      t->detected = i < c.covered;
      target->parkingTriggers.emplace_back(t);
    }
    EXPECT_EQ(target->ParkingAccuracyPercent(), c.accuracy) << c.triggers << " triggers, " << c.covered << " covered";
  }
}

TEST(ParkingEvent, DrivingBeyondTheAllowedAreaPutsTheCarBackAndTheClockRunsOn) {
  ParkingRun r;
  TestSupport::FakeCarServices cars(r.w.world);
  r.Enter();
  r.w.screen->StartEventButton();
  r.w.screen->StartEventConfirmButton();
  ASSERT_TRUE(r.w.Until([&] { return r.event->canGo; }, 400));
  const Engine::Vector3 area = r.event->resetPoint->Position();
  // Exactly 100 units from the reset point is still inside; 100.5 is outside and causes one reset
  // on the next frame.
  r.w.car->GetTransform().SetPosition(area + Engine::Vector3{0, 0, 100});
  r.w.Frames(1);
  EXPECT_EQ(cars.players.resets, 0);
  r.w.car->GetTransform().SetPosition(area + Engine::Vector3{0, 0, 100.5f});
  r.w.Frames(1);
  EXPECT_EQ(cars.players.resets, 1);
  EXPECT_TRUE(r.event->canGo);
}

TEST(ParkingEvent, CallsInTheWrongStateDoNothing) {
  ParkingRun r;
  r.Enter();
  r.event->Initialize();  // before the preview: the countdown starts
  r.event->Initialize();  // a second time: nothing more
  r.event->Preview();     // while counting down: nothing
  EXPECT_EQ(r.w.events.photoMode.shown, 0);
  // A finished run blocks the input, so input that is still free shows that this call was ignored.
  r.event->EventComplete();  // not running: nothing
  EXPECT_FALSE(r.w.input->blockInput);
}

}  // namespace
}  // namespace GameAssets::Scripts::Racing
