// The event screen: locks and unlocking, the result texts, prizes and best results, and what the
// start does for a location without its holder or controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/TranslationManager.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/util/NumberText.h"
#include "progress/map/LocationHolder.h"
#include "progress/runtime/RuntimeEventData.h"
#include "progress/save/GameData.h"
#include "support/EventTestWorld.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/ParkingEvent.h"
#include "systems/events/RaceEvent.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Data::CurrencyType;
using Data::EventPositionType;
using Data::EventPriceTier;
using Data::RacingClubType;
using TestSupport::EventTestWorld;

// The race and parking records are loaded through w.world, and members are initialised in the
// order they are declared, so w has to stay first.
struct ScreenWorld {
  EventTestWorld w;
  Economy::EconomyManager& economy = *Economy::EconomyManager::Instance();
  Data::RaceData* race = Engine::Resources::Load<Data::RaceData>(w.world, "GearUpSprint");
  Data::ParkingData* parking = Engine::Resources::Load<Data::ParkingData>(w.world, "MallParking");

  // Both buttons are checked because exactly one of them should show: a start button left on
  // beside a visible unlock button counts as not shown.
  bool StartShown() const { return w.screen->startButton->ActiveSelf() && !w.screen->unlockButton->ActiveSelf(); }

  // The result view for a race the player ended in `place` after `time` seconds, left through
  // its return button after `shownFor` seconds.
  void RaceResult(int32_t place, float time, float shownFor = 0.2f) {
    // FinishRace opens the result view but its texts come only after a short wait. The default of
    // 0.2 seconds lets that wait run out before the view is left; a shownFor of 0 skips it, so the
    // return button is pressed while the result is still pending.
    w.FinishRace(race, place, time);
    if (shownFor > 0) w.Seconds(shownFor);
    w.screen->CancelCurrentEventEventButton();
    w.Frames(1);
  }
};

// Each case opens the start view on a changed copy of the race and checks the overlay, the visible
// button, the selected control and the price together, since all of them follow from the same
// locked state.
TEST(VehicleEventScreen, AnEventIsLockedOnlyWhenItHasAPriceAndIsNotUnlocked) {
  struct Case {
    EventPriceTier price;
    bool unlocked;
    bool locked;
  };
  // A free event is open although its progress says it was not unlocked. With a price, the
  // unlocked flag alone decides: CashT2 is locked while the flag is false and open once it is
  // true.
  const std::vector<Case> cases = {{EventPriceTier::Free, false, false},
                                   {EventPriceTier::CashT2, false, true},
                                   {EventPriceTier::CashT2, true, false}};
  ScreenWorld s;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.price));
    // The price and currency are changed on a copy, so the loaded race is the same at the start of
    // each case.
    Data::RaceData record = *s.race;
    record.eventUnlockPrice = c.price;
    record.eventUnlockCurrency = CurrencyType::Cash;
    Progress::RuntimeEventData progress;
    progress.eventUnlocked = c.unlocked;
    auto* holder = Engine::GameObject::Create(s.w.world, "Holder")->AddComponent<Map::LocationHolder>();
    holder->locationData = &record;
    holder->runtimeData = &progress;
    s.w.screen->ShowVehicleEventStart(holder);
    EXPECT_EQ(s.w.screen->startLockedOverlay->ActiveSelf(), c.locked);
    EXPECT_EQ(s.StartShown(), !c.locked);
    // The selection must move with the buttons, or a player without a pointer would be left on a
    // hidden one.
    EXPECT_EQ(s.w.input->Selected(), c.locked ? s.w.screen->unlockButton.Get() : s.w.screen->startButton.Get());
    if (c.locked) {
      // The expected text is built from the economy's own price table and number format, so a
      // change of price does not break the test.
      EXPECT_EQ(s.w.screen->startUnlockPriceText->text,
                Engine::NumberText::Spaced(s.economy.Prices().RaceUnlockPrice(c.price, RacingClubType::GearUp), 0));
    }
  }
}

TEST(VehicleEventScreen, UnlockingPaysInTheEventsCurrencyAndSavesAtOnce) {
  ScreenWorld s;
  // The currency, not the price tier, decides whether anything is paid. This copy keeps a CashT4
  // price but has no currency, so the unlock succeeds and the cash stays as it was.
  Data::RaceData free = *s.race;
  free.eventUnlockCurrency = CurrencyType::None;
  free.eventUnlockPrice = EventPriceTier::CashT4;
  // UnlockEventButton acts on the current event of the locations manager. Setting it directly
  // spares the test from opening the start view first.
  s.w.locations->currentEventData = &free;
  const int32_t cash = s.w.holder->GetPlayerCash();
  s.w.screen->UnlockEventButton();
  EXPECT_EQ(s.w.holder->GetPlayerCash(), cash);
  EXPECT_TRUE(s.StartShown());
  const int32_t index = s.economy.ClubRaceIndex(RacingClubType::GearUp, free.entityIndex);
  // The flag is read back from the saved data by profile name, which shows that the unlock was
  // written without a separate save.
  EXPECT_TRUE(Progress::GameData::GetRaceUnlocked(index, s.w.holder->ProfileName()));

  Data::RaceData dear = *s.race;
  dear.eventUnlockCurrency = CurrencyType::Cash;
  dear.eventUnlockPrice = EventPriceTier::CashT4;
  // With no cash at all the CashT4 price cannot be met, whatever amount the table gives for it.
  s.w.holder->SetPlayerCash(0);
  s.w.locations->currentEventData = &dear;
  // The first unlock left the start button showing. It is hidden by hand here, so that finding it
  // still hidden afterwards proves the second unlock was refused.
  s.w.screen->startButton->SetActive(false);
  s.w.screen->UnlockEventButton();  // refused: not enough cash
  EXPECT_FALSE(s.w.screen->startButton->ActiveSelf());
}

// The steps share one world and build on each other, so their order matters. Place and time are
// kept apart: after 1st in 80 s, a 2nd place in 70 s leaves the best place at 1 but lowers the
// best time to 70.
TEST(VehicleEventScreen, BestResultsKeepTheBestPlaceAndTheFastestTime) {
  ScreenWorld s;
  const int32_t index = s.economy.ClubRaceIndex(RacingClubType::GearUp, s.race->entityIndex);
  struct Step {
    int32_t place;
    float time;
    int32_t bestPlace;
    float bestTime;
  };
  // A first result is kept however poor; a stored 0 means none; a place of 0 is no result.
  const std::vector<Step> steps = {{5, 90, 5, 90}, {1, 80, 1, 80}, {2, 70, 1, 70}, {0, 75, 1, 70}};
  // The last step guards against a plain minimum: place 0 is smaller than 1, yet it must not
  // become the best place.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.place);
    s.RaceResult(step.place, step.time);
    EXPECT_EQ(s.w.holder->GetBestRacePosition(index), step.bestPlace);
    EXPECT_FLOAT_EQ(s.w.holder->GetBestRaceFinish(index), step.bestTime);
  }
}

// The texts are read after RaceResult has left the view, so closing it must not clear them. Cash
// is read afresh before each result, because the earlier ones may have paid a prize.
TEST(VehicleEventScreen, ResultTextsAndPrizesByPlace) {
  ScreenWorld s;
  const std::string& earnings = TranslationManager::earningsLabel;
  // No place reached: nothing paid.
  int32_t cash = s.w.holder->GetPlayerCash();
  s.RaceResult(0, 30);
  EXPECT_EQ(s.w.screen->completePrizeText->text, earnings + " 0");
  EXPECT_EQ(s.w.holder->GetPlayerCash(), cash);
  // Fifth of a race: the runner-up prize.
  cash = s.w.holder->GetPlayerCash();
  s.RaceResult(5, 30);
  // The expected prize takes the race's own unlock price tier and club, the same inputs that the
  // result has to use.
  const int32_t runnerUp =
      s.economy.Prices().RaceEventPrize(EventPositionType::RunnerUp, s.race->eventUnlockPrice, RacingClubType::GearUp);
  EXPECT_EQ(s.w.screen->completeRankText->text, "5");
  EXPECT_EQ(s.w.screen->completePrizeText->text, earnings + " " + Engine::NumberText::Spaced(runnerUp, 0));
  EXPECT_EQ(s.w.holder->GetPlayerCash(), cash + runnerUp);

  // A parking result of 4th shows "-", pays the runner-up prize and reports no success.
  s.economy.Events().debugAnalyticsEvents = true;
  // The analytics line is looked for in the log, so the capture has to exist before the event is
  // completed.
  Engine::LogCapture log;
  auto* event = Engine::GameObject::Create(s.w.world, "Parking")->AddComponent<Racing::ParkingEvent>();
  event->_parkingData = s.parking;
  // A parking result depends on the time taken against the record's baseTimer; eleven seconds over
  // it is what gives the fourth place here.
  event->eventTimer = static_cast<float>(s.parking->baseTimer) + 11;
  // The parking event is completed without having been started through the screen, so both it and
  // its record are made current by hand.
  s.w.locations->currentParkingEvent = event;
  s.w.locations->currentEventData = s.parking;
  cash = s.w.holder->GetPlayerCash();
  event->ShowEventComplete();
  s.w.Seconds(0.2f);
  EXPECT_EQ(s.w.screen->completeRankText->text, "-");
  EXPECT_EQ(s.w.holder->GetPlayerCash(),
            cash + s.economy.Prices().ParkingEventPrize(EventPositionType::RunnerUp, s.parking->eventUnlockPrice,
                                                        RacingClubType::GearUp));
  // The analytics name the level by the club's parking level, not by the record's eventLevel
  // itself, so the expected number goes through the same conversion.
  const int32_t level = s.economy.ClubParkingLevel(RacingClubType::GearUp, s.parking->eventLevel);
  EXPECT_TRUE(log.Contains("ANALYTICS: LevelEnd " + std::to_string(level) + " parking False")) << level;
}

// A second race's result view, as it opens and before its short wait is over, shows none of the
// first race's figures; once filled it shows its own.
TEST(VehicleEventScreen, ASecondResultShowsItsOwnFiguresNotThoseOfTheFirst) {
  ScreenWorld s;
  s.RaceResult(4, 39.32f);
  ASSERT_EQ(s.w.screen->completeRankText->text, "4");
  // These are copies. References to the text fields would change with the second result and make
  // the later comparisons meaningless.
  const std::string firstTime = s.w.screen->completeTimeText->text, firstPrize = s.w.screen->completePrizeText->text;
  // FinishRace is called directly instead of RaceResult, since RaceResult would wait and leave the
  // view before the blank texts could be seen.
  s.w.FinishRace(s.race, 1, 30.7f);
  EXPECT_EQ(s.w.screen->completeRankText->text, "");
  EXPECT_EQ(s.w.screen->completeTimeText->text, "");
  EXPECT_EQ(s.w.screen->completePrizeText->text, "");
  s.w.Seconds(0.2f);
  EXPECT_EQ(s.w.screen->completeRankText->text, "1");
  // The time is shown as minutes, seconds and three decimals, so 30.7 seconds becomes 00:30.700.
  EXPECT_EQ(s.w.screen->completeTimeText->text, "00:30.700");
  EXPECT_NE(s.w.screen->completeTimeText->text, firstTime);
  EXPECT_NE(s.w.screen->completePrizeText->text, firstPrize);
}

// Leaving the result view before its short wait is over still pays the prize and keeps the best
// result, once: the wait running out afterwards pays nothing more.
TEST(VehicleEventScreen, LeavingTheResultAtOnceStillPaysThePrizeOnce) {
  ScreenWorld s;
  const int32_t index = s.economy.ClubRaceIndex(RacingClubType::GearUp, s.race->entityIndex);
  const int32_t first = s.economy.Prices().RaceEventPrize(EventPositionType::Position1St, s.race->eventUnlockPrice,
                                                          RacingClubType::GearUp);
  const int32_t cash = s.w.holder->GetPlayerCash();
  // A shownFor of 0 lets no time pass between the finish and the return button, so leaving has to
  // settle the result itself.
  s.RaceResult(1, 42, 0);
  // Nothing may remain pending once the view is left, or the wait could settle the same result
  // again.
  EXPECT_FALSE(s.w.screen->ResultPending());
  EXPECT_EQ(s.w.holder->GetPlayerCash(), cash + first);
  EXPECT_EQ(s.w.holder->GetBestRacePosition(index), 1);
  // Half a second is longer than the 0.2 seconds in which the other tests see the view filled. A
  // wait still running would pay here and bring the cash to twice the first prize.
  s.w.Seconds(0.5f);
  EXPECT_EQ(s.w.holder->GetPlayerCash(), cash + first);
}

TEST(VehicleEventScreen, AStartThatCannotGoAheadChargesNoEnergyAndTheScreenCanBeLeft) {
  ScreenWorld s;
  Engine::LogCapture log;
  // A parking location without its parking event.
  s.w.screen->StartCoroutine(s.w.screen->ShowVehicleEventScreen(s.parking, nullptr));
  // The view is opened by a coroutine, so it needs frames to run before the error is logged and
  // the screen is visible.
  s.w.Frames(2);
  EXPECT_TRUE(log.Contains("ERROR! Couldn't find parking event controller"));
  ASSERT_TRUE(s.w.screen->IsVisible());
  const int32_t mp = s.w.player->saved.mp;
  s.w.screen->StartEventButton();
  EXPECT_EQ(s.w.player->saved.mp, mp);
  EXPECT_TRUE(s.w.screen->IsVisible());
  // Leaving must work even though no event was found, or the player would be stuck on a screen
  // whose start is refused.
  s.w.screen->CancelCurrentEventEventButton();
  EXPECT_FALSE(s.w.screen->IsVisible());

  // A location without its holder: the start view offers only the way out.
  s.w.screen->ShowVehicleEventStart(nullptr);
  EXPECT_FALSE(s.w.screen->startButton->ActiveSelf());
  EXPECT_FALSE(s.w.screen->CanStart());
  // The start is called although its button is hidden, so the refusal has to come from the handler
  // itself and not just from the hidden button.
  s.w.screen->StartEventButton();
  EXPECT_EQ(s.w.player->saved.mp, mp);
}

TEST(VehicleEventScreen, NotEnoughEnergyRefusesTheStartAndChangesNothing) {
  ScreenWorld s;
  s.w.player->saved.mp = 0;
  s.w.screen->StartCoroutine(s.w.screen->ShowVehicleEventScreen(s.race, nullptr));
  // The race location takes a number of frames to open its screen, so the test waits for it, with
  // 20 as the limit. The assertion stops the test there instead of letting it go on without a
  // current event.
  ASSERT_TRUE(s.w.Until([&] { return s.w.screen->IsVisible(); }, 20));
  auto* event = dynamic_cast<Racing::RaceEvent*>(s.w.locations->currentRacingEvent.Get());
  ASSERT_NE(event, nullptr);
  s.w.screen->StartEventButton();
  EXPECT_TRUE(s.w.screen->IsVisible());
  // A refused start must leave the race event untouched, not merely keep the screen open.
  EXPECT_FALSE(event->startSpawn);
  EXPECT_EQ(s.w.player->saved.mp, 0);
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
