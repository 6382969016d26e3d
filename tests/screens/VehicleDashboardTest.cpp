// The car dashboard: labels, lamps and needles from the car's readings after each frame, the
// layouts' groups, and the fuel and condition the car's bookkeeping pushes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/dashboard/PlayerManagerDashboardSources.h"
#include "screens/dashboard/VehicleUiDashboardDisplay.h"
#include "screens/dashboard/VehicleUiDashboardInputs.h"
#include "support/FakeDashboardSources.h"
#include "systems/player/PlayerManager.h"

namespace {

using GameAssets::Scripts::Interface::VehicleUiDashboardDisplay;
using GameAssets::Scripts::Interface::VehicleUiDashboardInputs;
using GameAssets::Scripts::Vehicles::DashboardDisplayType;
using TestSupport::FakeDashboardSources;

// Passed to SetPlayerCarFuelType as they are; the same number ends the name of the fuel icon, as
// in "fuel-icon-1".
constexpr int32_t kPetrol = 0;
constexpr int32_t kElectric = 1;
// An unlit lamp is plain white, but the rev lamp goes to a dark red instead, and an indicator to
// half of its lit orange.
const Engine::Color kLampOff{1, 1, 1, 1};
const Engine::Color kRevLit{1, 0, 0, 1};
const Engine::Color kRevDark{0.1f, 0, 0, 1};

class VehicleDashboardTest : public ::testing::Test {
 protected:
  // The world comes first because the scope and the sources are built on it; as the last to be
  // destroyed of the three, it also outlives them.
  Engine::World world;
  Engine::World::Scope scope{world};
  FakeDashboardSources sources{world};
  Engine::GameObject* root = nullptr;
  VehicleUiDashboardDisplay* display = nullptr;
  VehicleUiDashboardInputs* inputs = nullptr;

  // Gives tests without a table a ready dashboard. Tests with a table call Build again for rows
  // that need untouched labels.
  void SetUp() override { Build(); }

  // A dashboard with every part it binds but a few lamps and gauges (those are optional); a table
  // row builds a fresh one.
  void Build() {
    // The dashboard of an earlier row is not removed here. The helpers below search from the new
    // root, so they read only the latest one.
    root = Engine::GameObject::Create(world, "Dashboard");
    // The root stays inactive while its parts are added, so the components wake only once the tree
    // is complete. Activating it at the end of Build is what wakes them.
    root->SetActive(false);
    // Parents come before their children here: "Gauges" has to exist before "Gauges/Lamps", and
    // the lamp images further down need that group in turn.
    for (const char* group : {"TopButtons", "ControllerButtons", "Gauges", "CustomizationMenu", "Gauges/Lamps",
                              "Gauges/NOSGauge", "Fuel", "Damage"})
      Add(group);
    // The marker text lets a test tell a label the dashboard left alone from one it wrote.
    for (const char* label : {"Gauges/RPMLabel", "Gauges/KMHLabel", "Gauges/SpeedMeasurementLabel", "Gauges/GearLabel",
                              "RecordingLabel", "Fuel/Label", "Damage/Label"})
      Add(label)->AddComponent<Engine::Text>()->text = "as authored";
    for (const char* image :
         {"Gauges/Lamps/ABS", "Gauges/Lamps/Park", "Gauges/Lamps/LeftIndicator", "Gauges/Lamps/RightIndicator",
          "Gauges/Lamps/RpmIndicator", "Fuel/Fill", "Fuel/Icon", "Damage/Fill", "Gauges/NOSGauge/Fill"})
      Add(image)->AddComponent<Engine::Image>();
    for (const char* object : {"Gauges/RPMNeedle", "Gauges/KMHNeedle", "Gauges/FuelGauge", "Gauges/FuelGauge/Needle",
                               "Fuel/Warning", "Damage/Warning"})
      Add(object);
    Add("ControllerButtons/MobileControllers")->AddComponent<Engine::Dropdown>();
    inputs = root->AddComponent<VehicleUiDashboardInputs>();
    display = root->AddComponent<VehicleUiDashboardDisplay>();
    root->SetActive(true);
  }

  // Creates the object at `path`; its parent must exist already.
  Engine::GameObject* Add(const std::string& path) {
    // "Gauges/Lamps/ABS" splits into the parent "Gauges/Lamps" and the name "ABS". Without a
    // slash, as in "Fuel", the parent is the root, and npos + 1 wraps round to 0, so the whole
    // path becomes the name.
    const auto slash = path.rfind('/');
    Engine::GameObject* parent = slash == std::string::npos ? root : &At(path.substr(0, slash));
    Engine::GameObject* go = Engine::GameObject::Create(world, path.substr(slash + 1));
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
  }
  // Paths are relative to the root. The result of the search is dereferenced unchecked, so the
  // object must have been added by Build.
  Engine::GameObject& At(const std::string& path) const { return root->GetTransform().Find(path)->GetGameObject(); }
  std::string TextAt(const std::string& path) const { return At(path).GetComponent<Engine::Text>()->text; }
  Engine::Image& ImageAt(const std::string& path) const { return *At(path).GetComponent<Engine::Image>(); }
  float NeedleAngle(const std::string& path) const {
    // Turns the rotation back into a dial angle from 0 up to 360. A needle at 125 has a z of -125,
    // or 235 if it is given as a positive angle, and both come out as 125. The outer fmod turns
    // the 360 of a needle at rest into 0.
    const float z = At(path).GetTransform().LocalEulerAngles().z;
    return std::fmod(360.0f - z, 360.0f);  // the needle turns by -angle
  }

  // New readings reach the dashboard only through a frame, so setting them and stepping belong
  // together.
  void Drive(const FakeDashboardSources::CarReadings& car) {
    sources.car = car;
    world.StepFrames(1, 1.0f / 60);
  }
};

TEST_F(VehicleDashboardTest, LabelsFollowTheCarAndTheUnitOption) {
  struct Row {
    const char* what;
    int32_t measurement;
    int32_t direction;
    bool changingGear, neutral;
    const char* speed;
    const char* unit;
    const char* gear;
  };
  // At 100 the imperial label reads 62. A gear change in progress, or no gear engaged, shows N and
  // takes precedence over the R of reverse. An unknown unit setting leaves the speed and unit
  // labels alone, but the gear is still written.
  const Row rows[] = {
      {"metric, first gear forward", 1, 1, false, false, "100", "KMH", "1"},
      {"imperial, reverse", 0, -1, false, false, "62", "MPH", "R"},
      {"shifting", 1, 1, true, false, "100", "KMH", "N"},
      {"no gear engaged in reverse", 1, -1, false, true, "100", "KMH", "N"},
      {"another unit leaves the speed and unit texts", 5, 1, false, false, "as authored", "as authored", "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A fresh dashboard for each row: the last one expects "as authored", which the rows before it
    // would have overwritten.
    Build();
    sources.measurement = row.measurement;
    auto car = FakeDashboardSources::Drivable();
    car.speed = 100;
    // The fraction shows that the label is cut to whole revs, "2500".
    car.engineRPM = 2500.4f;
    car.direction = row.direction;
    car.changingGear = row.changingGear;
    car.NGear = row.neutral;
    Drive(car);
    EXPECT_EQ(TextAt("Gauges/KMHLabel"), row.speed);
    EXPECT_EQ(TextAt("Gauges/SpeedMeasurementLabel"), row.unit);
    EXPECT_EQ(TextAt("Gauges/GearLabel"), row.gear);
    EXPECT_EQ(TextAt("Gauges/RPMLabel"), "2500");
  }
}

TEST_F(VehicleDashboardTest, NeedlesAndLampsFollowTheCar) {
  struct Row {
    const char* what;
    float rpm, maxRpm;
    bool speedInMiles;
    float revNeedle, speedNeedle;
    Engine::Color revLamp;
  };
  // The rev needle turns by revs / maximum x 250: 3500 of 7000 gives 125, and 6500 of 7000 gives
  // 6500 / 28, about 232. 20000 would give about 714 and is held at 250. With a maximum of 0 there
  // is no division and the needle rests, yet the lamp is lit, since 3500 is above 0 - 500.
  const Row rows[] = {
      {"half revs", 3500, 7000, false, 125, 100, kRevDark},
      {"maximum revs less 500 lights the rev lamp", 6500, 7000, false, 6500.0f / 28, 100, kRevLit},
      {"the rev needle stops at 250", 20000, 7000, false, 250, 100, kRevLit},
      {"the speedometer follows the car's own unit", 3500, 7000, true, 125, 62, kRevDark},
      {"a maximum of 0 revs leaves the rev needle at rest", 3500, 0, false, 0, 100, kRevLit},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Build();
    // Belongs to the car and moves only the needle, from 100 to 62. The speed label reads 100 in
    // every row, because it goes by the measurement option.
    sources.speedInMiles = row.speedInMiles;
    auto car = FakeDashboardSources::Drivable();
    car.engineRPM = row.rpm;
    car.maxEngineRPM = row.maxRpm;
    car.speed = 100;
    // A handbrake pulled halfway already lights the park lamp in full red.
    car.handbrakeInput = 0.5f;
    car.indicatorsOn = 2;  // left
    Drive(car);
    // The tolerance allows for float rounding on the way through the transform's rotation.
    EXPECT_NEAR(NeedleAngle("Gauges/RPMNeedle"), row.revNeedle, 0.05f);
    EXPECT_NEAR(NeedleAngle("Gauges/KMHNeedle"), row.speedNeedle, 0.05f);
    EXPECT_EQ(TextAt("Gauges/KMHLabel"), "100");  // the label follows the player's option
    EXPECT_EQ(ImageAt("Gauges/Lamps/RpmIndicator").color, row.revLamp);
    EXPECT_EQ(ImageAt("Gauges/Lamps/ABS").color, kLampOff);
    EXPECT_EQ(ImageAt("Gauges/Lamps/Park").color, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ImageAt("Gauges/Lamps/LeftIndicator").color, Engine::Color(1, 0.5f, 0, 1));
    // The right indicator is off, so it shows half of the left one's orange.
    EXPECT_EQ(ImageAt("Gauges/Lamps/RightIndicator").color, Engine::Color(0.5f, 0.25f, 0, 1));
  }
}

// Without a car, or with one driven from outside, the dashboard keeps what it showed; a car held
// still out of the player's control (on a race's grid) shows its own readings, not the speed it
// was driven at before it was stopped.
TEST_F(VehicleDashboardTest, ACarHeldStillShowsItsReadingsAndOneDrivenFromOutsideLeavesThem) {
  struct Row {
    const char* what;
    const char* speed;
    float revNeedle;
  };
  for (const Row& row :
       {Row{"held still on the grid", "0", 0}, Row{"driven from outside", "80", 125}, Row{"no car", "80", 125}}) {
    SCOPED_TRACE(row.what);
    Build();
    // The first frame drives the car at 80 so that there is something to keep. The second frame
    // then brings the changed car, or none.
    auto car = FakeDashboardSources::Drivable();
    car.speed = 80;
    car.engineRPM = 3500;
    Drive(car);
    auto other = car;
    other.speed = 0;
    other.engineRPM = 0;
    // The row driven from outside has control as well, and the held car has neither. So the held
    // car shows its zeros although the player cannot control it, while the car under an external
    // controller leaves 80 and 125 on the dials.
    other.canControl = std::string(row.what) == "driven from outside";
    other.externalController = std::string(row.what) == "driven from outside";
    // Empties the optional reading, which is how the sources report that there is no car.
    if (std::string(row.what) == "no car") sources.car.reset();
    else sources.car = other;
    world.StepFrames(1, 1.0f / 60);
    EXPECT_EQ(TextAt("Gauges/KMHLabel"), row.speed);
    EXPECT_NEAR(NeedleAngle("Gauges/RPMNeedle"), row.revNeedle, 0.05f);
  }
}

TEST_F(VehicleDashboardTest, TheLayoutSwitchesItsGroups) {
  struct Row {
    DashboardDisplayType layout;
    bool top, controller, gauges, customization;
  };
  // The rows run on one dashboard without a rebuild, so each layout has to undo the one before it.
  // Full comes after Off and must bring back three groups that were switched off, while the
  // customization menu shows in its own layout alone.
  const Row rows[] = {
      {DashboardDisplayType::Customization, false, false, false, true},
      {DashboardDisplayType::TopButtonsOnly, true, false, false, false},
      {DashboardDisplayType::Off, false, false, false, false},
      {DashboardDisplayType::Full, true, true, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.layout));
    display->SetDisplayType(row.layout);
    world.StepFrames(1, 1.0f / 60);
    EXPECT_EQ(At("TopButtons").ActiveSelf(), row.top);
    EXPECT_EQ(At("ControllerButtons").ActiveSelf(), row.controller);
    EXPECT_EQ(At("Gauges").ActiveSelf(), row.gauges);
    EXPECT_EQ(At("CustomizationMenu").ActiveSelf(), row.customization);
  }
}

TEST_F(VehicleDashboardTest, FuelAndConditionShowAsPushed) {
  struct Row {
    const char* what;
    int32_t fuelType;
    int32_t measurement;
    float fuel;
    const char* label;
    float fill;
    bool warning;
  };
  // The fill is fuel / 60 and does not depend on the unit: 30 gives 0.5 and 9.9 gives 0.165.
  // Imperial multiplies only the text, 30 x 0.26 = 7.8. The warning goes by the raw amount and
  // shows strictly below 10. An unknown unit leaves the text alone but still sets the fill.
  const Row rows[] = {
      {"half a 60-litre tank, metric", kPetrol, 1, 30, "30.0 L", 0.5f, false},
      {"half a 60-litre tank, imperial", kPetrol, 0, 30, "7.8 Gal", 0.5f, false},
      {"an electric car", kElectric, 0, 30, "30.0 kWh", 0.5f, false},
      {"9.9 litres warns", kPetrol, 1, 9.9f, "9.9 L", 0.165f, true},
      {"10 litres does not", kPetrol, 1, 10, "10.0 L", 10.0f / 60, false},
      {"another unit leaves the text", kPetrol, 7, 30, "as authored", 0.5f, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Build();
    sources.measurement = row.measurement;
    // The fuel type is pushed before the amount, because it decides whether the text reads in
    // litres, gallons or kWh. No frame is stepped in this test, so the pushes have to show at
    // once.
    display->SetPlayerCarFuelType(row.fuelType);
    display->SetVehicleFuel(row.fuel);
    EXPECT_EQ(TextAt("Fuel/Label"), row.label);
    EXPECT_NEAR(ImageAt("Fuel/Fill").FillAmount(), row.fill, 1e-5f);
    EXPECT_EQ(At("Fuel/Warning").ActiveSelf(), row.warning);
    EXPECT_EQ(ImageAt("Fuel/Icon").sprite, "fuel-icon-" + std::to_string(row.fuelType));
  }
  // Runs on the dashboard of the last row. 9.9 switches the warning on, and 10.0 then has to
  // switch it off again. Condition is counted out of 100, so 9.9 fills 0.099.
  for (float health : {9.9f, 10.0f}) {
    SCOPED_TRACE(health);
    display->SetVehicleHealth(health);
    EXPECT_EQ(TextAt("Damage/Label"), health < 10 ? "9.9%" : "10.0%");
    EXPECT_NEAR(ImageAt("Damage/Fill").FillAmount(), health / 100, 1e-6f);
    EXPECT_EQ(At("Damage/Warning").ActiveSelf(), health < 10);
  }
}

TEST_F(VehicleDashboardTest, TheRecordingLabelFollowsTheRecordMode) {
  struct Row {
    int32_t mode;
    bool shown;
    const char* text;
    Engine::Color color;
  };
  // The order matters, as the rows share one dashboard. Mode 0 hides the label and empties its
  // text but does not touch the colour, so the green expected there is the one left by the
  // "Playing" row.
  const Row rows[] = {
      {2, true, "Recording", Engine::Color(1, 0, 0, 1)},
      {1, true, "Playing", Engine::Color(0, 1, 0, 1)},
      {0, false, "", Engine::Color(0, 1, 0, 1)},
  };
  // Without a car the dashboard keeps what it showed, so one is put in place before the frames
  // run.
  sources.car = FakeDashboardSources::Drivable();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    sources.recordMode = row.mode;
    world.StepFrames(1, 1.0f / 60);
    EXPECT_EQ(At("RecordingLabel").ActiveSelf(), row.shown);
    EXPECT_EQ(TextAt("RecordingLabel"), row.text);
    EXPECT_EQ(At("RecordingLabel").GetComponent<Engine::Text>()->color, row.color);
  }
}

// Nothing to divide by: a tank of 0 and a car without a tank fill nothing and turn no needle.
TEST_F(VehicleDashboardTest, AnEmptyTankSizeFillsNothing) {
  // There are two tank sizes. This one divides the fuel pushed to the bar, while fuelTankCapacity
  // below belongs to the car's readings and divides for the gauge needle. Each is set to 0 with 30
  // units of fuel, so a plain division would give infinity.
  sources.tankCapacity = 0;
  display->SetPlayerCarFuelType(kPetrol);
  display->SetVehicleFuel(30);
  EXPECT_FLOAT_EQ(ImageAt("Fuel/Fill").FillAmount(), 0);
  EXPECT_FLOAT_EQ(display->FuelPercentage(), 0);
  auto car = FakeDashboardSources::Drivable();
  car.fuelTank = 30;
  car.fuelTankCapacity = 0;
  Drive(car);
  EXPECT_FLOAT_EQ(inputs->fuelNeedleRotation, 0);
}

TEST_F(VehicleDashboardTest, TheTouchControllerChoiceOpensOnlyWhileTheCarPhysicsAllowsIt) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    // Set before Build so that the value is in place however early the new dashboard reads it.
    sources.mobileControllerEnabled = enabled;
    Build();
    world.StepFrames(1, 1.0f / 60);  // the dashboard starts
    EXPECT_EQ(At("ControllerButtons/MobileControllers").GetComponent<Engine::Dropdown>()->interactable, enabled);
  }
}

// The game's own readings: the player manager's car-physics settings decide the speedometer's
// unit and the touch-controller choice, whatever the player's measurement option says.
TEST(VehicleDashboardGameSourcesTest, TheCarPhysicsSettingsOfThePlayerManagerAreRead) {
  Engine::World world;
  Engine::World::Scope scope{world};
  // Created before the manager and kept for the whole test. It looks up the settings at each call,
  // so it starts with the defaults and later follows every change made to the manager.
  GameAssets::Scripts::Interface::PlayerManagerDashboardSources sources;
  EXPECT_FALSE(sources.SpeedInMiles());  // no player manager: km/h, no touch controllers
  EXPECT_FALSE(sources.MobileControllerEnabled());
  auto* manager =
      Engine::GameObject::Create(world, "PlayerManager")->AddComponent<GameAssets::Scripts::Managers::PlayerManager>();
  ASSERT_EQ(GameAssets::Scripts::Managers::PlayerManager::Instance(), manager);
  struct Row {
    int32_t units;
    bool mobile;
    bool miles;
  };
  // Units 0 means km/h, while 1 and 2 both count as miles. The touch-controller flag is varied
  // separately, so it cannot be derived from the units.
  for (const Row row : {Row{0, false, false}, Row{1, true, true}, Row{2, false, true}}) {
    SCOPED_TRACE(row.units);
    manager->carPhysicsSettings.units = row.units;
    manager->carPhysicsSettings.mobileControllerEnabled = row.mobile;
    EXPECT_EQ(sources.SpeedInMiles(), row.miles);
    EXPECT_EQ(sources.MobileControllerEnabled(), row.mobile);
  }
}

// The dashboard's object may be hidden and never have woken when the car's bookkeeping first
// pushes to it; the pushes still land.
TEST(VehicleDashboardAsleepTest, PushesReachADashboardThatNeverWoke) {
  Engine::World world;
  Engine::World::Scope scope{world};
  FakeDashboardSources sources{world};
  Engine::GameObject* hidden = Engine::GameObject::Create(world, "Hidden");
  // Hidden before the dashboard is put under it, so the components added later never wake,
  // although the dashboard's own object is not switched off itself.
  hidden->SetActive(false);
  Engine::GameObject* root = Engine::GameObject::Create(world, "Dashboard");
  root->GetTransform().SetParent(&hidden->GetTransform());
  // Only the condition label is built. The push has to work without the fill image, the warning
  // and the other parts.
  Engine::GameObject* damage = Engine::GameObject::Create(world, "Damage");
  damage->GetTransform().SetParent(&root->GetTransform());
  Engine::GameObject* label = Engine::GameObject::Create(world, "Label");
  label->GetTransform().SetParent(&damage->GetTransform());
  auto* text = label->AddComponent<Engine::Text>();
  root->AddComponent<VehicleUiDashboardInputs>();
  auto* display = root->AddComponent<VehicleUiDashboardDisplay>();
  // No frame is stepped before or after, so the display has to find its label during the push
  // itself.
  display->SetVehicleHealth(80);
  EXPECT_EQ(text->text, "80.0%");
}

}  // namespace
