/*
 * Moves a simulated car, or an avatar on foot, into trigger boxes and checks what the entry sets
 * off: discovery, a saved active location, a station, medical, race or furniture screen, or
 * nothing. The tests share a fixture that builds a world over a temporary folder, so a result can
 * be checked twice, in the profile held in memory (w.holder) and in the saved data (GameData). A
 * visit usually runs through DriveInto, then checks on screens, toasts, cash and recorded player
 * calls, then DriveAway before the next entry. Race start views may need further frames, so those
 * tests step the world until the screen shows or a frame limit is reached. Sounds, toasts and
 * player calls add up over a test, so the code clears them or compares with an earlier count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Slider.h"
#include "engine/util/NumberText.h"
#include "progress/events_api/ParkingEventBase.h"
#include "progress/events_api/RaceEventBase.h"
#include "progress/map/LocationsManager.h"
#include "progress/property/PropertyController.h"
#include "progress/save/GameData.h"
#include "screens/garage/PropertyCustomizationScreen.h"
#include "screens/hud/PlayerManagerHudSources.h"
#include "screens/locations/CustomizationScreenTrigger.h"
#include "support/CapturedLog.h"
#include "support/LocationWorld.h"
#include "systems/events/VehicleEventScreen.h"

namespace GameAssets::Scripts::Locations {
namespace {

using Progress::GameData;

// Member order matters: l is built from data.Path() and w refers into l, so data must come first
// and w last. Destruction runs the other way, so the world is gone before its folder object is.
struct LocationTriggerTest : ::testing::Test {
  TempFolder data;
  LocationWorld l{data.Path()};
  WalletWorld& w = l.w;

  // Finds the current car by comparing record pointers and returns it mutable, because tests set
  // its tank capacity. With no match it throws, which fails the test at once instead of handing
  // back a null reference.
  Data::VehicleData& Car() {
    for (Data::VehicleData* car : w.cars)
      if (car == w.player->vehicle) return *car;
    throw std::runtime_error("no current car");
  }
  // Names the profile whose saved data is read through GameData, so that a check can bypass the
  // values held in memory.
  const std::string& Profile() const { return w.holder->ProfileName(); }
  size_t Toasts() const { return w.toasts->messages.size(); }
};

// The road of a first visit to a fuel station: discovered with its toast, the refuel screen open
// at the room left, the purchase paid, filled and saved; a second visit shows no toast.
TEST_F(LocationTriggerTest, DrivingIntoAFuelStationDiscoversItAndSellsTheRoomLeftInTheTank) {
  auto* station = l.Record<Data::FuelStationData>("SouthFuel");
  const int32_t index = station->entityIndex;
  Data::VehicleData& car = Car();
  car.defaultFuelTankCapacity = 60;
  // The numbers of this visit: 60 - 44.6 leaves 15.4 of room, cut to 15 whole units, at 10 a unit
  // makes 150. Cash goes from 1000 to 850 and the tank from 44.6 to 59.6.
  w.holder->SetVehicleFuel(car.entityIndex, 44.6f);
  w.holder->playerCash = 1000;
  // The discovery checks below prove something only if the station starts out undiscovered, so the
  // test stops here otherwise.
  ASSERT_FALSE(w.holder->GetFuelStationUnlocked(index));
  LocationTrigger* trigger = l.Trigger(station);
  // Cleared after the trigger is made and just before the drive, so the single toast counted below
  // can come only from the entry.
  w.ClearFeedback();

  l.DriveInto(*trigger);
  EXPECT_TRUE(l.refuel->IsVisible());
  EXPECT_EQ(w.ui.ReadText("RefuelVehicleScreen/Window/Amount"), "15.0 L");
  EXPECT_EQ(w.ui.ReadText("RefuelVehicleScreen/Window/Cost"), "150");
  EXPECT_EQ(l.refuel->refuelSlider->MaxValue(), 15.0f);
  EXPECT_EQ(l.refuel->refuelSlider->Value(), 15.0f);
  EXPECT_EQ(Toasts(), 1u);  // the discovery toast
  EXPECT_TRUE(w.holder->GetFuelStationUnlocked(index));
  EXPECT_TRUE(GameData::GetFuelStationUnlocked(index, Profile()));  // saved
  EXPECT_EQ(GameData::GetActiveLocation(car.entityIndex, -1, Profile()), index);
  EXPECT_TRUE(Managers::LocationsManager::Instance()->GetRuntimeLocationData(index)->IsUnlocked());  // the map
  EXPECT_FALSE(l.player->control);
  EXPECT_EQ(l.player->Count("ResetMotion"), 1u);
  ASSERT_FALSE(l.camera.modes.empty());
  EXPECT_EQ(l.camera.modes.back(), Racing::CameraMode::Cinematic);

  l.options->measurement = 0;  // imperial
  // 15 litres are about 3.96 US gallons, and the text expected is 3.9, not the 4.0 that rounding
  // to one decimal would give.
  l.refuel->SetDesiredFuel(15);
  EXPECT_EQ(w.ui.ReadText("RefuelVehicleScreen/Window/Amount"), "3.9 Gal");
  l.options->measurement = 7;  // no such system: the amount text stays, the price follows
  l.refuel->SetDesiredFuel(10);
  EXPECT_EQ(w.ui.ReadText("RefuelVehicleScreen/Window/Amount"), "3.9 Gal");
  EXPECT_EQ(w.ui.ReadText("RefuelVehicleScreen/Window/Cost"), "100");
  l.options->measurement = 1;
  // RefuelCar sells the amount last set, so the full 15 is put back first. With the 10 from the
  // step above the cash would end at 900 and the tank at 54.6.
  l.refuel->SetDesiredFuel(15);

  l.refuel->RefuelCar();
  EXPECT_EQ(w.holder->playerCash, 850);
  EXPECT_FLOAT_EQ(w.holder->GetVehicleFuel(car.entityIndex), 59.6f);
  EXPECT_FLOAT_EQ(GameData::GetVehicleFuel(car.entityIndex, 60, Profile()), 59.6f);  // saved
  EXPECT_EQ(w.audio->Count("Refuel"), 1u);
  EXPECT_EQ(l.player->Count("InitFuel"), 1u);
  EXPECT_TRUE(l.refuel->IsVisible());  // open until the player closes it
  // After the purchase 60 - 59.6 leaves 0.4 of room, less than a whole unit, so the open screen
  // must offer nothing and price it at 0.
  EXPECT_EQ(l.refuel->refuelSlider->MaxValue(), 0.0f);
  EXPECT_EQ(l.refuel->refuelSlider->Value(), 0.0f);
  EXPECT_EQ(w.ui.ReadText("RefuelVehicleScreen/Window/Cost"), "0");

  // Hiding the screen is what gives control back and returns the camera from the cinematic mode to
  // the one behind the car.
  l.refuel->Hide();
  EXPECT_TRUE(l.player->control);
  EXPECT_EQ(l.camera.modes.back(), Racing::CameraMode::Tps);

  // Again: no toast, the flag rewritten and saved all the same.
  l.DriveAway();
  w.ClearFeedback();
  // Only the saved flag is cleared; the profile in memory still knows the station. No toast
  // therefore shows that memory decides on discovery, and the saved flag turning true again shows
  // that the visit writes it anyway.
  GameData::SetFuelStationUnlocked(index, false, Profile());
  l.DriveInto(*trigger);
  EXPECT_EQ(Toasts(), 0u);
  EXPECT_TRUE(GameData::GetFuelStationUnlocked(index, Profile()));
  EXPECT_TRUE(l.refuel->IsVisible());
}

// A tank with a fraction of room never charges for fuel it cannot take, and the slider moves in
// whole units; a room of 1 or less sells nothing.
TEST_F(LocationTriggerTest, OnlyFuelTheTankTakesIsPriced) {
  Data::VehicleData& car = Car();
  car.defaultFuelTankCapacity = 60;
  // One purchase: the tank before, the slider pick, then the amount, price and tank expected after
  // it. A negative slider value means the slider is left alone and the amount preset by Show is
  // bought.
  struct Case {
    float fuel;
    float slider;  // the player's pick, or -1 for the preset
    float amount;
    int32_t cost;
    float fuelAfter;
  };
  // A unit costs 10. The room is cut to whole units before the lower limit applies: 15.5 becomes
  // 15 and sells for 150, while 1.5 becomes 1, which counts as nothing to sell.
  const Case cases[] = {
      {44.5f, -1, 15, 150, 59.5f},  // 15.5 of room: 15 sold, not 16 paid for 15.5
      {58.5f, -1, 0, 0, 58.5f},     // 1.5 of room: nothing to sell
      {59.0f, -1, 0, 0, 59.0f},     // exactly 1
      {60.0f, -1, 0, 0, 60.0f},     // full
      {20.0f, 7.9f, 7, 70, 27.0f},  // the slider's pick in whole units
      {20.0f, 99, 40, 400, 60.0f},  // beyond the room: the room
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fuel " << c.fuel << " slider " << c.slider);
    w.holder->SetVehicleFuel(car.entityIndex, c.fuel);
    w.holder->playerCash = 1000;
    // The sound count runs on through the loop, so each case compares with the count taken just
    // before it.
    const size_t failed = w.audio->Count("Failed");
    // The fuel has to be set before Show, which works out the room and presets the slider from it.
    l.refuel->Show();
    if (c.slider >= 0) l.refuel->OnRefuelSliderValueChanged(c.slider);
    EXPECT_FLOAT_EQ(l.refuel->desiredFuelAmount, c.amount);
    EXPECT_EQ(l.refuel->desiredFuelCost, c.cost);
    // Both slider cases start at 20 of 60, hence the fixed 40. The maximum stays the room in the
    // tank whatever the pick, and a new slider case with another starting fuel would need another
    // value here.
    EXPECT_EQ(l.refuel->refuelSlider->MaxValue(), c.slider >= 0 ? 40.0f : c.amount);
    l.refuel->RefuelCar();
    EXPECT_EQ(w.holder->playerCash, 1000 - c.cost);
    EXPECT_FLOAT_EQ(w.holder->GetVehicleFuel(car.entityIndex), c.fuelAfter);
    // Trying to buy an amount of 0 counts as a failed purchase: it plays the failure sound once
    // and leaves cash and fuel alone.
    EXPECT_EQ(w.audio->Count("Failed"), failed + (c.cost == 0 ? 1 : 0));
    l.refuel->Hide();
  }
}

TEST_F(LocationTriggerTest, ARefuelOfACarTheProfileDoesNotHoldChargesNothing) {
  Data::VehicleData& car = Car();
  car.defaultFuelTankCapacity = 60;
  w.holder->SetVehicleFuel(car.entityIndex, 30);
  w.holder->playerCash = 1000;
  // The screen opens while the profile still has the car, which fixes an offer of 60 - 30 = 30
  // units for 300. The record is taken away only afterwards, so RefuelCar has a valid price but
  // nowhere to put the fuel and has to notice that before it takes the cash.
  l.refuel->Show();
  ASSERT_EQ(l.refuel->desiredFuelCost, 300);
  auto& cars = w.holder->runtimeVehicleData;
  cars.erase(std::remove_if(cars.begin(), cars.end(), [&](const auto& r) { return r.vehicleIndex == car.entityIndex; }),
             cars.end());
  const size_t failed = w.audio->Count("Failed");
  // Capturing starts just before the purchase, so the message checked below comes from RefuelCar
  // and not from opening the screen.
  TestSupport::CapturedLog log;
  l.refuel->RefuelCar();
  EXPECT_EQ(w.holder->playerCash, 1000);
  EXPECT_EQ(w.audio->Count("Failed"), failed + 1);
  EXPECT_EQ(w.audio->Count("Refuel"), 0u);
  EXPECT_TRUE(log.Has("no runtime record"));
}

// The service station: 99 % shows 1 % and refuses it; 98 % sells 2 % at the club's price.
TEST_F(LocationTriggerTest, AServiceStationRefusesOnePercentAndSellsTwo) {
  auto* station = l.Record("CentralService");
  Data::VehicleData& car = Car();
  const int32_t perPercent = w.economy->Prices().RepairPricePerPercent(car.racingClubType);
  // A price of 0 would let the cash checks below pass even if nothing were charged.
  ASSERT_GT(perPercent, 0);
  w.holder->playerCash = 100000;
  w.holder->SetVehicleHealth(car.entityIndex, 99);
  LocationTrigger* trigger = l.Trigger(station);
  l.DriveInto(*trigger);
  ASSERT_TRUE(l.repair->IsVisible());
  EXPECT_EQ(l.repair->repairSlider->MaxValue(), 1.0f);
  EXPECT_EQ(w.ui.ReadText("RepairVehicleScreen/Window/Amount"), "1 %");
  const size_t failed = w.audio->Count("Failed");
  l.repair->RepairCar();
  EXPECT_EQ(w.audio->Count("Failed"), failed + 1);
  EXPECT_EQ(w.holder->playerCash, 100000);
  EXPECT_EQ(w.holder->GetVehicleHealth(car.entityIndex), 99);

  // The condition changes while the screen is open, so SetMaxDesiredRepair has to be called to
  // take up the new room of 2 %. Otherwise the slider would still stand at the 1 % of the first
  // visit.
  w.holder->SetVehicleHealth(car.entityIndex, 98);
  l.repair->SetMaxDesiredRepair();
  l.repair->OnRepairSliderValueChanged(1.7f);  // whole percent, priced as sold
  EXPECT_EQ(l.repair->desiredRepairAmount, 1);
  EXPECT_EQ(l.repair->desiredRepairCost, perPercent);
  // Picks the full 2 % again, because the 1.7 above was cut to 1 and RepairCar works with the
  // current pick.
  l.repair->OnRepairSliderValueChanged(2);
  // The expected text is built with the number formatter instead of a literal, since the price per
  // percent comes from the economy data and its digits are grouped.
  EXPECT_EQ(w.ui.ReadText("RepairVehicleScreen/Window/Cost"), Engine::NumberText::Spaced(2 * perPercent, 0));
  l.repair->RepairCar();
  EXPECT_EQ(w.holder->playerCash, 100000 - 2 * perPercent);
  EXPECT_EQ(w.holder->GetVehicleHealth(car.entityIndex), 100);
  EXPECT_EQ(GameData::GetVehicleHealth(car.entityIndex, Profile()), 100);  // saved
  EXPECT_EQ(w.audio->Count("Repair"), 1u);
  EXPECT_EQ(l.player->Count("Repair"), 1u);
  EXPECT_EQ(l.repair->repairSlider->MaxValue(), 0.0f);
  EXPECT_TRUE(l.repair->IsVisible());
  w.Step(2.0f);  // the stats bar counts up to the new condition
  EXPECT_EQ(w.ui.ReadText("StatsBar/Info/VehicleDamage"), "100");
}

// The gameplay HUD hides while either station screen is open.
TEST_F(LocationTriggerTest, TheHudHidesWhileAStationScreenIsOpen) {
  // Created once before any screen opens, so the changing answers show that visibility is looked
  // up at each call and not kept from construction.
  const Varkendel::PlayerManagerHudSources sources;
  EXPECT_FALSE(sources.HudHidingScreenVisible());
  // The casts give both list elements one type. The two screens are of different classes, and a
  // braced list in a range loop needs elements of the same type.
  for (Interface::ScreenBase* screen :
       {static_cast<Interface::ScreenBase*>(l.refuel), static_cast<Interface::ScreenBase*>(l.repair)}) {
    screen->Show();
    EXPECT_TRUE(sources.HudHidingScreenVisible());
    screen->Hide();
    EXPECT_FALSE(sources.HudHidingScreenVisible());
  }
}

TEST_F(LocationTriggerTest, TooLittleCashChangesNothingAndOpensTheStoreOverTheScreen) {
  Data::VehicleData& car = Car();
  car.defaultFuelTankCapacity = 60;
  w.holder->SetVehicleFuel(car.entityIndex, 10);
  w.holder->SetVehicleHealth(car.entityIndex, 50);
  // 5 in cash is far below the 50 units of missing fuel, which cost 500 at 10 a unit, and is meant
  // to fall short of the 50 % repair too.
  w.holder->playerCash = 5;
  l.refuel->Show();
  l.refuel->RefuelCar();
  EXPECT_FLOAT_EQ(w.holder->GetVehicleFuel(car.entityIndex), 10.0f);
  EXPECT_TRUE(w.store->IsVisible());
  EXPECT_TRUE(l.refuel->IsVisible());
  // The store is closed before the repair is tried, so that finding it open again at the end can
  // be put down to the repair alone.
  w.store->Hide();
  l.refuel->Hide();
  l.repair->Show();
  l.repair->RepairCar();
  EXPECT_EQ(w.holder->GetVehicleHealth(car.entityIndex), 50);
  EXPECT_EQ(w.holder->playerCash, 5);
  EXPECT_TRUE(w.store->IsVisible());
  EXPECT_TRUE(l.repair->IsVisible());
}

// Entries that must not count, each leaving screens, location, flags and control as they were.
TEST_F(LocationTriggerTest, EntriesThatDoNotQualifyChangeNothing) {
  auto* station = l.Record<Data::FuelStationData>("SouthFuel");
  Data::VehicleData& car = Car();
  const int32_t location = w.holder->GetActiveLocation(car.entityIndex);
  // A second visitor with the Player tag, its own body and a box, standing 50 units from the car's
  // parking place so that the two do not overlap.
  Engine::GameObject* avatar = Engine::GameObject::Create(w.world, "Avatar");
  avatar->SetTag("Player");
  avatar->GetTransform().SetPosition(LocationWorld::kParked + Engine::Vector3{0, 0, 50});
  avatar->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  avatar->AddComponent<Engine::BoxCollider>();
  // The race and bay objects are inactive: they serve here only as the manager's current event,
  // and neither is meant to run.
  Engine::GameObject* raceObject = Engine::GameObject::Create(w.world, "RunningRace");
  raceObject->SetActive(false);
  Engine::GameObject* parkingObject = Engine::GameObject::Create(w.world, "Bay");
  parkingObject->SetActive(false);
  auto* bay = parkingObject->AddComponent<Racing::ParkingEventBase>();
  bay->eventData = l.Record<Data::VehicleEventData>("MallParking");
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();

  // arrange sets up the reason an entry must not count and undo takes it back. The cases share one
  // world, so a condition left in place would make the following ones pass for the wrong reason.
  struct Case {
    const char* name;
    Data::LocationData* record;
    std::function<void()> arrange;
    std::function<void()> undo;
    bool byAvatar = false;
  };
  const Case cases[] = {
      {"the avatar walks in", station, [] {}, [] {}, true},
      {"the car is not driven", station, [&] { l.player->driving = false; }, [&] { l.player->driving = true; }},
      {"no car handler", station, [&] { l.player->handler = false; }, [&] { l.player->handler = true; }},
      {"a race runs", station,
       [&] { locations->currentRacingEvent = raceObject->AddComponent<Racing::RaceEventBase>(); },
       [&] { locations->currentRacingEvent.Reset(); }},
      {"a parking event runs", station, [&] { locations->currentParkingEvent = bay; },
       [&] { locations->currentParkingEvent.Reset(); }},
      {"a parking record on eventData only", l.Record("MallParking"), [] {}, [] {}},
      {"a race during a parking event", l.Record("GearUpSprint"), [&] { locations->currentParkingEvent = bay; },
       [&] { locations->currentParkingEvent.Reset(); }},
      {"an empty trigger", nullptr, [] {}, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own trigger box at the fuel station's place, even when its record is a
    // race, a parking bay or none, so the route of the visitor stays the same.
    Engine::GameObject* go = Engine::GameObject::Create(w.world, std::string("Trigger ") + c.name);
    go->GetTransform().SetPosition(station->eventTriggerLocation);
    go->AddComponent<Engine::BoxCollider>()->SetSize({10, 4, 10});
    auto* trigger = go->AddComponent<LocationTrigger>();
    trigger->eventData = c.record;
    w.Step(LocationWorld::kFrame);
    c.arrange();
    w.ClearFeedback();
    // Counts every call recorded on the player, not just saves. An equal count after the visit
    // means that control was neither taken nor given back.
    const size_t saves = l.player->calls.size();
    l.DriveInto(*trigger, c.byAvatar ? avatar : nullptr);
    EXPECT_FALSE(l.refuel->IsVisible());
    EXPECT_FALSE(Interface::VehicleEventScreen::Instance()->IsVisible());
    // The profile is shared by the cases, so a station unlocked by one of them would make this
    // check fail in the later ones as well; the first name traced is the one to look at.
    EXPECT_FALSE(w.holder->GetFuelStationUnlocked(station->entityIndex));
    EXPECT_EQ(w.holder->GetActiveLocation(car.entityIndex), location);
    EXPECT_EQ(Toasts(), 0u);
    EXPECT_EQ(l.player->calls.size(), saves);  // control untouched
    // The visitor leaves before undo runs, so the blocking condition holds for the whole visit and
    // is not lifted while something still stands inside the trigger.
    l.DriveAway(c.byAvatar ? avatar : nullptr);
    c.undo();
    // Destroyed at once, because the next case puts its trigger in the same place and two
    // overlapping triggers would both receive the entry.
    Engine::DestroyImmediate(go);
  }
}

TEST_F(LocationTriggerTest, AStationTheRegistryDoesNotHoldDoesNothingAndIsLoggedOnce) {
  // A record made on the stack, so the registry does not know it or its index 9999. The trigger
  // itself is valid and the car really enters it.
  Data::FuelStationData stray;
  stray.entityIndex = 9999;
  stray.eventTriggerLocation = {0, 0, 900};
  LocationTrigger* trigger = l.Trigger(&stray);
  TestSupport::CapturedLog log;
  for (int visit = 0; visit < 2; ++visit) {
    l.DriveInto(*trigger);
    l.DriveAway();
  }
  EXPECT_FALSE(l.refuel->IsVisible());
  EXPECT_TRUE(l.player->control);
  // Two visits must leave exactly one such line: the missing location is reported at the first
  // entry and kept quiet at the second.
  const auto lines = std::count_if(log.messages.begin(), log.messages.end(), [](const std::string& m) {
    return m.find("holds no location 9999") != std::string::npos;
  });
  EXPECT_EQ(lines, 1);
}

// A car with several colliders is one entry: the screen opens and the save happens once.
TEST_F(LocationTriggerTest, ACarWithTwoCollidersCountsAsOneEntry) {
  Engine::GameObject* bumper = Engine::GameObject::Create(w.world, "Bumper");
  // As a child of the car the box moves with it, so a single drive brings two colliders into the
  // trigger.
  bumper->GetTransform().SetParent(&l.car->GetTransform(), false);
  bumper->GetTransform().SetLocalPosition({0, 0, 2});
  bumper->AddComponent<Engine::BoxCollider>();
  LocationTrigger* trigger = l.Trigger(l.Record("GearUpSprint"));
  size_t opened = 0;
  auto* screen = Interface::VehicleEventScreen::Instance();
  const auto listener = screen->OnOpenCallback.Add([&] { ++opened; });
  l.DriveInto(*trigger);
  // The start view may open some frames after the entry. The limit of 600 frames turns a view that
  // stays closed into a failed check instead of an endless loop.
  for (int i = 0; i < 600 && !screen->IsVisible(); ++i) w.Step(LocationWorld::kFrame);
  // The listener refers to the local counter, so it has to be removed before the test ends and the
  // counter goes away.
  screen->OnOpenCallback.Remove(listener);
  EXPECT_EQ(opened, 1u);
  EXPECT_EQ(l.player->Count("Control off"), 1u);
}

// The start of a race: the car drives into the race's trigger and the race's start view opens,
// the race is the car's location, saved.
TEST_F(LocationTriggerTest, DrivingIntoARaceLocationOpensItsStartView) {
  auto* race = l.Record("GearUpSprint");
  Data::VehicleData& car = Car();
  LocationTrigger* trigger = l.Trigger(race);
  auto* screen = Interface::VehicleEventScreen::Instance();
  l.DriveInto(*trigger);
  for (int i = 0; i < 600 && !screen->IsVisible(); ++i) w.Step(LocationWorld::kFrame);
  EXPECT_TRUE(screen->IsVisible());
  EXPECT_FALSE(l.player->control);
  EXPECT_EQ(GameData::GetActiveLocation(car.entityIndex, -1, Profile()), race->entityIndex);
  // Closes the start view through its own cancel path, so the event does not stay pending when the
  // test ends.
  screen->CancelCurrentEventEventButton();
}

// A car put down inside a race's trigger (the game starts it at the race's location) while the
// character is on foot opens nothing. Driven out and back in, it opens the start view, also when
// the entry of its collider was reported twice, or one of its colliders was switched off or
// removed while inside (neither reports a second exit).
TEST_F(LocationTriggerTest, ACarPutDownInsideTheTriggerOpensTheStartViewWhenDrivenBackIn) {
  LocationTrigger* trigger = l.Trigger(l.Record("GearUpSprint"));
  auto* screen = Interface::VehicleEventScreen::Instance();
  struct Case {
    const char* name;
    std::function<void(Engine::GameObject&)> whileInside;
  };
  // Lets the test report an entry by hand through the Behaviour base class, in addition to the one
  // that physics reports.
  Engine::Behaviour& physicsSide = *trigger;
  // Each case upsets a plain tally of entries and exits in its own way. With two colliders and one
  // entry reported twice there are 3 entries but 2 exits; a bare counter would stay at 1, and the
  // next drive in would no longer look like a first entry.
  const Case cases[] = {
      {"colliders unchanged", [](Engine::GameObject&) {}},
      {"an entry reported twice",
       [&](Engine::GameObject& part) { physicsSide.OnTriggerEnter(*part.GetComponent<Engine::BoxCollider>()); }},
      {"a collider switched off",
       [](Engine::GameObject& part) { part.GetComponent<Engine::BoxCollider>()->SetEnabled(false); }},
      {"a part deactivated", [](Engine::GameObject& part) { part.SetActive(false); }},
      {"a part removed", [](Engine::GameObject& part) { Engine::Destroy(&part); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::GameObject* part = Engine::GameObject::Create(w.world, "DoorZone");
    part->GetTransform().SetParent(&l.car->GetTransform(), false);
    part->AddComponent<Engine::BoxCollider>();
    // Becomes empty once the object is destroyed. The raw pointer would dangle after the case that
    // removes the part, so the cleanup below asks this reference instead.
    const Engine::Ref<Engine::GameObject> kept(part);
    // Driving is switched off before the car is moved, so the physics entry happens while nobody
    // drives and must not open the view, even over 30 frames.
    l.player->driving = false;
    l.car->GetTransform().SetPosition(trigger->GetTransform().Position() + Engine::Vector3{4, 0, 0});
    for (int i = 0; i < 30; ++i) w.Step(LocationWorld::kFrame);
    EXPECT_FALSE(screen->IsVisible());
    c.whileInside(*part);
    // Destroy takes effect later than the call, so one frame passes to let the change settle while
    // the car is still inside.
    w.Step(LocationWorld::kFrame);
    l.player->driving = true;
    // Driving is on again but the car is still in the trigger. It has to leave first, as the view
    // is expected on a new entry.
    l.DriveAway();
    l.DriveInto(*trigger);
    for (int i = 0; i < 600 && !screen->IsVisible(); ++i) w.Step(LocationWorld::kFrame);
    EXPECT_TRUE(screen->IsVisible());
    screen->CancelCurrentEventEventButton();
    if (Engine::GameObject* left = kept.Get()) Engine::Destroy(left);
    // The trigger is shared by the cases, so the next one must begin with the car outside.
    l.DriveAway();
  }
}

// A hospital at full HP is only discovered; hurt, it opens the medical screen.
TEST_F(LocationTriggerTest, AHospitalOpensTheMedicalScreenOnlyWhenTheCharacterIsHurt) {
  auto* hospital = l.Record<Data::HospitalData>("ValleyHospital");
  LocationTrigger* trigger = l.Trigger(hospital);
  // Full HP is set explicitly so that the first visit tests discovery by itself: toast and saved
  // flag, but no screen and no loss of control.
  w.player->live.hp = w.player->live.maxHp;
  w.ClearFeedback();
  l.DriveInto(*trigger);
  EXPECT_FALSE(l.medical->IsVisible());
  EXPECT_TRUE(l.player->control);
  EXPECT_EQ(Toasts(), 1u);
  EXPECT_TRUE(GameData::GetHospitalUnlocked(hospital->entityIndex, Profile()));

  l.DriveAway();
  w.player->live.hp = 40;
  w.ClearFeedback();
  l.DriveInto(*trigger);
  EXPECT_TRUE(l.medical->IsVisible());
  EXPECT_FALSE(l.player->control);
  EXPECT_EQ(Toasts(), 0u);
}

TEST_F(LocationTriggerTest, ADealerIsOnlyDiscovered) {
  auto* dealer = l.Record("DowntownDealer");
  LocationTrigger* trigger = l.Trigger(dealer);
  l.DriveInto(*trigger);
  EXPECT_TRUE(l.player->control);
  EXPECT_TRUE(w.holder->GetVehicleSalesUnlocked(dealer->entityIndex));
  // The car is not stopped at a dealer, unlike at a fuel station, where the entry resets its
  // motion once.
  EXPECT_EQ(l.player->Count("ResetMotion"), 0u);
}

// The shipped open world holds a trigger at every race, station, hospital and dealer, and a
// drive into one of them works; every parking bay carries its own, bound to the bay's event.
TEST_F(LocationTriggerTest, TheShippedWorldHasATriggerAtEveryLocationTheCarReaches) {
  // Loading additively keeps the fixture's car, player and screens in place. The load advances as
  // the world is stepped, and the 20 frames are its upper limit.
  Engine::SceneLoadOperation load =
      Engine::SceneManager::Of(w.world).LoadSceneAsync("OpenWorld", Engine::LoadSceneMode::Additive);
  for (int i = 0; i < 20 && !load.IsDone(); ++i) w.Step(LocationWorld::kFrame);
  ASSERT_TRUE(load.IsDone());
  const std::vector<LocationTrigger*> triggers = w.world.FindObjectsOfType<LocationTrigger>();
  // Compares record addresses, so a trigger is found only if the scene refers to the very record
  // that the lookup by id returns, not to an equal copy.
  const auto at = [&](const Data::LocationData* record) -> LocationTrigger* {
    for (LocationTrigger* t : triggers)
      if (t->eventData == record) return t;
    return nullptr;
  };
  for (const char* id : {"GearUpSprint", "PrimeCoastRun", "NorthFuel", "SouthFuel", "CentralService", "HarborService",
                         "CityHospital", "ValleyHospital", "DowntownDealer"}) {
    SCOPED_TRACE(id);
    const Data::LocationData* record = l.Record(id);
    LocationTrigger* trigger = at(record);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetTransform().Position(), record->eventTriggerLocation);
    EXPECT_TRUE(trigger->GetGameObject().GetComponent<Engine::Collider>()->IsTrigger());
  }
  l.DriveInto(*at(l.Record("NorthFuel")));
  EXPECT_TRUE(l.refuel->IsVisible());

  for (const char* bayName : {"MallParkingBay", "TightGarageBay"}) {
    SCOPED_TRACE(bayName);
    Engine::GameObject* bay = Engine::Instantiate(*Engine::Resources::Load(w.world, bayName));
    auto* event = bay->GetComponent<Racing::EventController>();
    auto* trigger = bay->GetComponentInChildren<LocationTrigger>();
    ASSERT_NE(trigger, nullptr);
    // The reference has to lead to the event of this instance. One still pointing into the loaded
    // template would be a different object and fail here.
    EXPECT_EQ(trigger->eventController.Get(), event);
    EXPECT_NE(dynamic_cast<Data::ParkingData*>(event->eventData), nullptr);
    Engine::DestroyImmediate(bay);
  }
}

// The shipped furnishing screen opens for the avatar at the current home while its furniture
// leaves room to grow (5 level points or fewer), for that home's record.
TEST_F(LocationTriggerTest, TheCustomizationTriggerOpensTheFurnitureOfTheCurrentPropertyForTheAvatarOnly) {
  Interface::PropertyCustomizationScreen* furniture = Interface::PropertyCustomizationScreen::Instance();
  ASSERT_NE(furniture, nullptr);
  Engine::GameObject* go = Engine::GameObject::Create(w.world, "FurnitureSpot");
  go->GetTransform().SetPosition({0, 0, 800});
  go->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 4});
  go->AddComponent<CustomizationScreenTrigger>();
  Engine::GameObject* avatar = Engine::GameObject::Create(w.world, "Avatar");
  avatar->SetTag("Player");
  avatar->GetTransform().SetPosition(LocationWorld::kParked);
  avatar->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  avatar->AddComponent<Engine::BoxCollider>();
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  Engine::GameObject* home = Engine::GameObject::Create(w.world, "Home");
  auto* controller = home->AddComponent<Property::PropertyController>();
  w.Step(LocationWorld::kFrame);
  Data::PropertyData property;
  controller->propertyData = &property;
  Data::PropertyCustomizationData installed;
  controller->currentCustomization = &installed;

  struct Visit {
    const char* what;
    Engine::GameObject* who;
    bool atHome;
    int32_t installedPoints;
    bool opens;
  };
  // The visit that opens the screen comes last because nothing in the loop closes it. The two home
  // visits of the avatar mark the limit: 6 installed points keep it shut, 5 open it.
  for (const Visit& v :
       {Visit{"the avatar away from home", avatar, false, 0, false}, Visit{"the car at home", l.car, true, 0, false},
        Visit{"the avatar at a home fully furnished", avatar, true, 6, false},
        Visit{"the avatar at home", avatar, true, 5, true}}) {
    SCOPED_TRACE(v.what);
    installed.levelPoints = v.installedPoints;
    // Home and installed points are set before the visitor moves, since the trigger judges them at
    // the moment of entry.
    locations->currentPropertyController = v.atHome ? controller : static_cast<Property::PropertyController*>(nullptr);
    v.who->GetTransform().SetPosition({0, 0, 800});
    w.Step(LocationWorld::kFrame);
    // The visitor is moved out again before the check, so the last case also shows that leaving
    // the trigger does not close the screen.
    v.who->GetTransform().SetPosition(LocationWorld::kParked);
    w.Step(LocationWorld::kFrame);
    EXPECT_EQ(furniture->IsVisible(), v.opens);
  }
  EXPECT_EQ(furniture->customizationOwnerEntity, &property);
  furniture->Hide();
  locations->currentPropertyController.Reset();
}

}  // namespace
}  // namespace GameAssets::Scripts::Locations
