/*
 * Checks the stats bar against the player, the save data and the options it draws from. Show reads
 * the values afresh and sets the texts, warnings and icons, while the Animate calls count a text
 * from one number to another over several frames without touching the stored value. Tests
 * therefore write the stored values first, then show the bar, and step the world only when a count
 * has to run. An animation asked of a hidden bar does nothing, and the next Show catches up.
 */
#include <gtest/gtest.h>

#include <set>

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/VehicleData.h"
#include "progress/options/OptionsValues.h"
#include "progress/save/DataHolder.h"
#include "screens/ScreenWorld.h"
#include "support/FakeAudioManager.h"
#include "support/FakePlayerManager.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Data::VehicleFuelType;
using Testing::ScreenWorld;

// The member initialisers create the persistent managers before the constructor body calls Start,
// so the scene starts with them in place.
struct BarWorld : ScreenWorld {
  FakeAudioManager* audio = Persistent<FakeAudioManager>("AudioManager");
  FakePlayerManager* player = Persistent<FakePlayerManager>("PlayerManager");
  Progress::DataHolder* holder = Persistent<Progress::DataHolder>("DataHolder");
  OptionsValues* options = Persistent<OptionsValues>("Options");
  Data::VehicleData car;
  Data::AvatarData avatar;

  BarWorld() {
    Start();
    // The same 7 is the vehicleIndex of the saved entry added below; it ties the car to its stored
    // fuel and condition.
    car.entityIndex = 7;
    car.entityIcon.key = "CarIcon";
    avatar.entityIcon.key = "AvatarIcon";
    player->vehicle = &car;
    player->avatar = &avatar;
    holder->runtimeVehicleData.push_back({.vehicleIndex = 7});
  }
  // The constructor adds exactly one entry, so the front one belongs to the car.
  Progress::RuntimeVehicleData& Car() { return holder->runtimeVehicleData.front(); }
  std::string Text(const char* value) { return ui.ReadText(std::string("StatsBar/Info/") + value); }
  bool Warning(const char* value) { return ui.IsActive(std::string("StatsBar/Info/") + value + "/Warning"); }
};

TEST(UserInfoPanel, ShowReadsEveryValueWithWarningsAtTheirThresholds) {
  // The two rows sit on either side of the limits: a warning shows strictly below 5 health, 100
  // energy, 10 fuel and 10 condition, and is gone at exactly those values.
  struct Case {
    int32_t hp, mp;
    float fuel;
    int32_t condition;
    bool hpWarning, mpWarning, fuelWarning, damageWarning;
  } cases[] = {
      {4, 99, 9.9f, 9, true, true, true, true},
      {5, 100, 10.0f, 10, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    BarWorld w;
    w.player->hp = c.hp;
    w.player->mp = c.mp;
    w.Car().vehicleFuel = c.fuel;
    w.Car().vehicleHealth = c.condition;
    w.holder->playerCash = 1500000;
    w.holder->playerCrypto = 25;
    w.options->measurement = 1;
    w.bar->Show();
    EXPECT_TRUE(w.ui.IsActive("StatsBar/Info"));
    EXPECT_EQ(w.Text("Health"), std::to_string(c.hp));
    EXPECT_EQ(w.Text("Cash"), "1 500 000");
    EXPECT_EQ(w.Text("Crypto"), "25");
    EXPECT_EQ(w.Text("VehicleDamage"), std::to_string(c.condition) + " %");
    EXPECT_EQ(w.Warning("Health"), c.hpWarning);
    EXPECT_EQ(w.Warning("Energy"), c.mpWarning);
    EXPECT_EQ(w.Warning("Fuel"), c.fuelWarning);
    EXPECT_EQ(w.Warning("VehicleDamage"), c.damageWarning);
    EXPECT_EQ(w.bar->vehicleIcon->sprite, "CarIcon");
    EXPECT_EQ(w.bar->playerPortrait->sprite, "AvatarIcon");
  }
}

TEST(UserInfoPanel, FuelTextsByFuelTypeAndUnitSystem) {
  // 9.9 litres times 0.26 is 2.574, shown as "2.6 Gal". Setting 2 is neither unit system and
  // leaves a petrol text alone, while an electric car shows kWh under both settings tried.
  struct Case {
    VehicleFuelType type;
    int32_t measurement;
    const char* text;
  } cases[] = {
      {VehicleFuelType::PetrolEngine, 1, "9.9 L"},     {VehicleFuelType::PetrolEngine, 0, "2.6 Gal"},  // 9.9 x 0.26
      {VehicleFuelType::PetrolEngine, 2, "unchanged"}, {VehicleFuelType::ElectricEngine, 0, "9.9 kWh"},
      {VehicleFuelType::ElectricEngine, 1, "9.9 kWh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BarWorld w;
    w.car.vehicleFuelType = c.type;
    w.options->measurement = c.measurement;
    w.Car().vehicleFuel = 9.9f;
    // A marker written before Show, so that the row with setting 2 can tell an untouched text from
    // a rewritten one.
    w.bar->playerFuelText->text = "unchanged";
    w.bar->Show();
    EXPECT_EQ(w.Text("Fuel"), c.text);
    EXPECT_TRUE(w.Warning("Fuel")) << "by the raw value";
  }
}

TEST(UserInfoPanel, CountingAnimationsStepThenJumpAndEndOnTheNewValue) {
  BarWorld w;
  w.holder->playerCash = 1000;
  w.bar->Show();
  // The count has to reach its end even at the time scale of a paused game.
  w.world.GetTime().timeScale = InterfaceManager::kPausedTimeScale;
  w.bar->AnimateAddCash(1000, 1500);
  EXPECT_EQ(w.audio->Count("AddCoins"), 1u);
  std::set<std::string> seen;
  // The limit of 2000 frames ends the loop if the text never arrives; the check after it then
  // fails instead of the test hanging.
  for (int frame = 0; frame < 2000 && w.Text("Cash") != "1 500"; ++frame) {
    w.world.Step(1.0f / 60);
    // Read after every frame, so a frame that advanced by two values would leave a gap and make
    // the set smaller than expected.
    seen.insert(w.Text("Cash"));
  }
  EXPECT_EQ(w.Text("Cash"), "1 500");
  EXPECT_TRUE(seen.count("1 301")) << "301 visible steps";
  EXPECT_FALSE(seen.count("1 302")) << "then a jump";
  EXPECT_EQ(seen.size(), 303u) << "1 000, each of 1 001..1 301, 1 500";

  // Down, and onto the fuel text: a bare grouped integer without unit until the next Show.
  w.Car().vehicleFuel = 7.9f;
  w.options->measurement = 1;
  // The count works in whole numbers: 7.9 ends as "8" and 9.9 as "10". The stored 7.9 is
  // unaffected, so Show brings back "7.9 L".
  w.bar->AnimateDeductFuel(9.9f, 7.9f);
  EXPECT_EQ(w.audio->Count("AddCoins"), 1u) << "fuel counts silently";
  w.world.StepSeconds(1.0f);
  EXPECT_EQ(w.Text("Fuel"), "8");
  w.bar->Show();
  EXPECT_EQ(w.Text("Fuel"), "7.9 L");
  w.bar->AnimateAddFuel(7.9f, 9.9f);
  w.world.StepSeconds(1.0f);
  EXPECT_EQ(w.Text("Fuel"), "10");
  EXPECT_EQ(w.audio->Count("AddCoins"), 1u);

  // Health and energy play the coin sound only when they go down, cash and crypto also when they
  // go up, and the vehicle's condition in neither direction.
  const struct {
    void (UserInfoPanel::*animate)(int32_t, int32_t);
    const char* text;
    bool coins;
  } table[] = {{&UserInfoPanel::AnimateDeductCash, "Cash", true},
               {&UserInfoPanel::AnimateAddCrypto, "Crypto", true},
               {&UserInfoPanel::AnimateDeductCrypto, "Crypto", true},
               {&UserInfoPanel::AnimateAddEnergy, "Energy", false},
               {&UserInfoPanel::AnimateDeductEnergy, "Energy", true},
               {&UserInfoPanel::AnimateAddHealth, "Health", false},
               {&UserInfoPanel::AnimateDeductHealth, "Health", true},
               {&UserInfoPanel::AnimateAddVehicleHealth, "VehicleDamage", false},
               {&UserInfoPanel::AnimateDeductVehicleHealth, "VehicleDamage", false}};
  for (const auto& t : table) {
    SCOPED_TRACE(t.text);
    // The counter runs on through the rows, so each row compares with its own starting count.
    const size_t coins = w.audio->Count("AddCoins");
    (w.bar->*t.animate)(40, 42);
    w.world.StepSeconds(0.5f);
    EXPECT_EQ(w.Text(t.text), "42");
    EXPECT_EQ(w.audio->Count("AddCoins"), coins + (t.coins ? 1 : 0));
  }
}

TEST(UserInfoPanel, NothingAnimatesWhileHiddenAndTheNextShowReadsTheValues) {
  BarWorld w;
  w.bar->Show();
  w.bar->Hide();
  w.holder->playerCash = 2000;
  w.bar->AnimateAddCash(1000, 2000);
  w.world.StepSeconds(1.0f);
  // Still the text of the first Show, when the player had no cash: the hidden bar neither counted
  // nor played the sound.
  EXPECT_EQ(w.Text("Cash"), "0");
  EXPECT_EQ(w.audio->Count("AddCoins"), 0u);
  w.bar->Show();
  EXPECT_EQ(w.Text("Cash"), "2 000");
}

TEST(UserInfoPanel, ASecondBarDestroysItselfAndTheFirstStaysHidden) {
  BarWorld w;
  // Added after the scene's own bar, which remains the instance; the newcomer removes its whole
  // object.
  Engine::GameObject::Create(w.world, "Bar2")->AddComponent<UserInfoPanel>();
  w.world.Step(0.02f);
  EXPECT_EQ(UserInfoPanel::Instance(), w.bar);
  EXPECT_EQ(w.world.Find("Bar2"), nullptr);
  EXPECT_FALSE(w.ui.IsActive("StatsBar/Info")) << "created hidden";
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
