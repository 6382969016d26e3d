// What the pause menu's choices do to the progress: the saves, the restart's fuel and its
// refusals, the event's end and the way to the main menu; and once through the running game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/driving/VehicleEventData.h"
#include "engine/storage/TempFolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"
#include "progress/save/GameData.h"
#include "screens/menus/PauseMenuServices.h"
#include "support/FakePauseMenuServices.h"
#include "support/LocationWorld.h"
#include "systems/economy/EconomyManager.h"
#include "systems/economy/PauseMenuProgress.h"

namespace GameAssets::Scripts::Economy {
namespace {

using Steps = std::vector<std::string>;

// The last case has no event, a dead character and an empty tank at once, yet expects NoEvent, so
// the event is checked before the other two. The dead character has 20 fuel against a cost of 15,
// so only its death can refuse the restart.
TEST(PauseMenuProgress, ARestartPaysItsFuelOrIsRefusedInOrder) {
  struct Case {
    const char* name;
    bool inEvent;
    bool alive;
    float fuel;
    RestartRefusal refusal;
    Steps steps;
  };
  // The fuel limit is inclusive: 15 pays a cost of 15 and leaves 0, while 14.9 is refused. Refused
  // cases expect no steps at all, so nothing may happen before the checks are through.
  const std::vector<Case> cases = {
      {"paid", true, true, 20, RestartRefusal::None, {"fuel paid", "to the start"}},
      {"exactly enough fuel", true, true, 15, RestartRefusal::None, {"fuel paid", "to the start"}},
      {"too little fuel", true, true, 14.9f, RestartRefusal::NotEnoughFuel, {}},
      {"a dead character", true, false, 20, RestartRefusal::NoLiveCharacter, {}},
      {"no event", false, false, 0, RestartRefusal::NoEvent, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePauseMenuServices services;
    services.inEvent = c.inEvent;
    services.alive = c.alive;
    // 5000 m at 0.003 per metre gives the cost of 15 in every case, even without an event, because
    // pricing refuses nothing.
    services.fuelPerMetre = 0.003f;
    services.fuel = c.fuel;
    const float cost = PauseMenuProgress::RestartFuel(5000, services);
    EXPECT_FLOAT_EQ(cost, 15);
    EXPECT_EQ(PauseMenuProgress::Restart(cost, services), c.refusal);
    EXPECT_EQ(services.steps, c.steps);
    // A paid restart takes the cost exactly once, 20 - 15 = 5; a refused one leaves the fuel as it
    // was.
    EXPECT_FLOAT_EQ(services.fuel, c.fuel - (c.refusal == RestartRefusal::None ? cost : 0));
  }
}

TEST(PauseMenuProgress, OpeningSavesAndLeavingEndsTheEventBeforeTheMainMenuAndItsSave) {
  struct Case {
    const char* name;
    void (*choice)(IPauseMenuServices&);
    Steps steps;
  };
  // The lists are compared in order, so the event has to end before the main menu loads and the
  // save has to follow it. Cancelling ends the event without a save.
  const std::vector<Case> cases = {
      {"opened", &PauseMenuProgress::Opened, {"save"}},
      {"cancelled", &PauseMenuProgress::Cancel, {"event ended"}},
      {"to the main menu",
       &PauseMenuProgress::LeaveToMainMenu,
       {"event ended", "minimap closed", "main menu", "save", "marker removed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePauseMenuServices services;
    c.choice(services);
    EXPECT_EQ(services.steps, c.steps);
  }
}

// Through the running game: the economy's rate prices the restart, the fuel wallet pays it, the
// teleport goes to the race's spawn poses; leaving closes the minimap and saves the profile.
TEST(PauseMenuProgress, TheLiveServicesPayTheRestartAndSaveOnLeaving) {
  // Declared before the world so that it is destroyed after it; the world keeps its files in this
  // folder.
  TempFolder data;
  LocationWorld l{data.Path()};
  WalletWorld& w = l.w;
  Data::VehicleEventData* race = l.Record<Data::VehicleEventData>("GearUpSprint");
  Managers::LocationsManager::Instance()->currentEventData = race;
  Interface::PauseMenuServices services;
  const float cost = PauseMenuProgress::RestartFuel(1000, services);
  EXPECT_FLOAT_EQ(cost, w.economy->FuelPerMeterFastTravel() * 1000);
  const int32_t car = w.player->vehicle->entityIndex;
  const float fuel = w.holder->GetVehicleFuel(car);
  // With less fuel the restart would be refused, and the checks below would fail for the wrong
  // reason.
  ASSERT_GT(fuel, cost);
  EXPECT_EQ(PauseMenuProgress::Restart(cost, services), RestartRefusal::None);
  EXPECT_FLOAT_EQ(w.holder->GetVehicleFuel(car), fuel - cost);
  // Stops the test here if there was no teleport, since the next line reads the first entry.
  ASSERT_EQ(l.player->teleports.size(), 1u);
  EXPECT_EQ(l.player->teleports[0].second.position, race->eventVehicleSpawn.position);

  // Opened first, so that finding it closed afterwards proves that leaving closed it.
  Map::MapManager::Instance()->OpenMiniMap();
  // Set in memory only; reading 4321 back from the stored profile shows that leaving wrote it.
  w.holder->playerCash = 4321;
  PauseMenuProgress::LeaveToMainMenu(services);
  EXPECT_FALSE(Map::MapManager::Instance()->miniMapIsActive);
  EXPECT_EQ(Progress::GameData::GetCash(w.holder->ProfileName()), 4321);  // saved
}

}  // namespace
}  // namespace GameAssets::Scripts::Economy
