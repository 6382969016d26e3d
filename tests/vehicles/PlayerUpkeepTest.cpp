// The player's upkeep on the game's content: fuel by counted metres, the car's condition after
// collisions and its help panel, and energy regained at home and away, on the game clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/driving/CustomizationData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "entities/character/CharacterEntity.h"
#include "progress/map/LocationsManager.h"
#include "progress/property/IVisitingPlayer.h"
#include "progress/property/PropertyController.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "support/FakeCarServices.h"
#include "support/FakeHudSources.h"
#include "support/FakeVehicleHelpPanels.h"
#include "support/GamePlayUiRecorder.h"
#include "support/PlayerContentWorld.h"
#include "systems/economy/EconomyManager.h"

namespace GameAssets::Scripts::Managers {
namespace {

using TestSupport::PlayerContentWorld;

// The world with the profile's car taken as the player's car (not networked: upkeep needs none).
class UpkeepWorld : public PlayerContentWorld {
 public:
  // The base class is built first, so `world` and `players` already exist here. The profile's
  // current car names the prefab to load, the copy is placed at the origin, and `InitVehicle`
  // makes it the car the upkeep methods read; until then the manager has no spawned car to
  // measure.
  UpkeepWorld() {
    Engine::GameObject* prototype = Engine::Resources::Load(world, players->currentVehicleData->entityPrefabName);
    car = Engine::Instantiate(*prototype, {0, 0, 0}, Engine::Quaternion::identity);
    players->InitVehicle(*car);
  }
  // The key under which `DataHolder` keeps this car's fuel and condition. Tests write the stored
  // value by it first and then call the matching `Init` method, which takes its starting value
  // from the store.
  int32_t CarIndex() const { return players->currentVehicleData->entityIndex; }
  Engine::GameObject* car = nullptr;
};

// One world serves every case, so each case stores its own fuel and runs `InitFuelConsumption`
// again. That restart must also clear the distance: "exactly 1 m" expects 0 right after a case
// that ended at 0.001.
TEST(PlayerUpkeep, FuelCountsAtMostOneMetreAFrameAndNeverGoesBelowEmpty) {
  UpkeepWorld w;
  PlayerManager* players = w.players;
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const float perMetre = Economy::EconomyManager::Instance()->FuelPerMeter();
  struct Case {
    const char* name;
    float startFuel;
    std::vector<float> moves;  // metres along x, one per frame
    int counted;
  };
  // A metre is counted once the car is more than 1 m from the counting point, so exactly 1 m
  // counts nothing. Creeping adds up across frames: 0.5, 0.9, then 1.1 m counts one. Two 5 m
  // frames count 2, not 10, since a frame adds at most one metre.
  for (const Case& c : {Case{"3 m in one frame", 20, {3}, 1}, Case{"exactly 1 m", 20, {1}, 0},
                        Case{"creeping past 1 m", 20, {0.5f, 0.4f, 0.2f}, 1}, Case{"two long frames", 20, {5, 5}, 2},
                        Case{"an almost empty tank", perMetre / 2, {3}, 1}}) {
    SCOPED_TRACE(c.name);
    holder->SetVehicleFuel(w.CarIndex(), c.startFuel);
    // Away from the origin: a counting point at the zero vector reads as "not set".
    float x = 100;
    w.car->GetTransform().SetPosition({x, 0, 50});
    players->InitFuelConsumption();
    players->FuelConsumption();  // the first frame only marks where counting starts
    for (float move : c.moves) {
      x += move;
      w.car->GetTransform().SetPosition({x, 0, 50});
      players->FuelConsumption();
    }
    // Each counted metre adds 0.001, so the distance is in kilometres: the two long frames give
    // 0.002.
    EXPECT_NEAR(players->currentDistance, 0.001f * static_cast<float>(c.counted), 1e-6f);
    // The tank stops at empty: half a metre's fuel less a whole metre's would be negative, and 0
    // is expected.
    const float want = std::max(0.0f, c.startFuel - perMetre * static_cast<float>(c.counted));
    EXPECT_NEAR(players->currentFuel, want, 1e-5f);
    EXPECT_GE(players->currentFuel, 0.0f);
  }
}

TEST(PlayerUpkeep, CollisionsCostConditionAndSometimesHealth) {
  UpkeepWorld w;
  PlayerManager* players = w.players;
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  struct Case {
    int32_t condition;
    float fraction;
    int32_t wantCondition;
    int32_t hpLost;
  };
  // The fraction is taken of a full 100 points, not of the condition left: 3 hit by 0.2 loses 20
  // points and stops at 0. Less than a whole point costs nothing, as with 0.0099. Health drops by
  // one for 0.06 but not for 0.04, and still by just one for a full 1.0.
  for (const Case& c : {Case{100, 0.04f, 96, 0}, Case{100, 0.06f, 94, 1}, Case{100, 0.0099f, 100, 0},
                        Case{3, 0.2f, 0, 1}, Case{100, 1.0f, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.condition) + " hit by " + std::to_string(c.fraction));
    holder->SetVehicleHealth(w.CarIndex(), c.condition);
    players->InitPlayerVehicleDamage();
    // Health is set back to 50 for each case, or the point lost in one case would carry into the
    // next.
    players->playerCharacterData->SetCurrentHp(50);
    players->ReceivePlayerVehicleDamage(c.fraction);
    // Despite its name, `currentDamage` holds the condition left: 100 hit by 0.04 leaves 96. The
    // store is checked next because a hit must reach it at once.
    EXPECT_EQ(players->currentDamage, c.wantCondition);
    EXPECT_EQ(holder->GetVehicleHealth(w.CarIndex()), c.wantCondition);
    EXPECT_EQ(players->playerCharacterData->CurrentHp(), 50 - c.hpLost);
  }
}

TEST(PlayerUpkeep, TheDamageHelpOpensOnceAtFourteen) {
  UpkeepWorld w;
  PlayerManager* players = w.players;
  Progress::DataHolder::Instance()->SetVehicleHealth(w.CarIndex(), 15);
  players->InitPlayerVehicleDamage();
  // `ShowDamageHelp` tells whether the help has already been shown, so it starts false and turns
  // true once the panel has opened.
  ASSERT_FALSE(players->ShowDamageHelp());
  // A hit of zero leaves the condition at 15, which pins the limit from above; the next hit takes
  // one point and lands on 14.
  players->ReceivePlayerVehicleDamage(0.0f);
  EXPECT_FALSE(players->ShowDamageHelp()) << "15 is not low yet";
  players->ReceivePlayerVehicleDamage(0.01f);
  EXPECT_EQ(players->currentDamage, 14);
  EXPECT_TRUE(players->ShowDamageHelp());
  EXPECT_TRUE(Progress::GameData::GetDamageHelp()) << "stored for the next start";
}

TEST(PlayerUpkeep, TheDashboardHelpAndWarningsFollowFuelAndCondition) {
  UpkeepWorld w;
  PlayerManager* players = w.players;
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  TestSupport::GamePlayUiRecorder ui(w.world);
  auto* dashboard = Engine::GameObject::Create(w.world, "Dashboard")->AddComponent<TestSupport::FakeVehicleDashboard>();
  // The dashboard has to be in place before `InitFuelConsumption`, which sends it the fuel type
  // and the first reading.
  ui.dashboard = dashboard;
  TestSupport::FakeVehicleHelpPanels help(w.world);
  TestSupport::FakeCarNotices notices;
  // The world is given the address of a local, so it must be unregistered before the test returns
  // and `notices` is destroyed.
  w.world.RegisterSingle<ICarNotices>(&notices);
  const float perMetre = Economy::EconomyManager::Instance()->FuelPerMeter();
  const std::string fuelType =
      "FuelType " + std::to_string(static_cast<int32_t>(players->currentVehicleData->vehicleFuelType));

  // Just above the help's threshold: the first counted metre takes the tank below 15.
  holder->SetVehicleFuel(w.CarIndex(), 15 + perMetre / 2);
  w.car->GetTransform().SetPosition({100, 0, 50});
  players->InitFuelConsumption();
  EXPECT_EQ(dashboard->calls, (std::vector<std::string>{fuelType, "Fuel 15"}));
  // This call marks the counting point and sends no reading, so the two moves below account for
  // both "Fuel 14" entries. Readings are whole units, and one is sent per counted metre even when
  // the number is unchanged.
  players->FuelConsumption();
  for (float x : {103.0f, 106.0f}) {
    w.car->GetTransform().SetPosition({x, 0, 50});
    players->FuelConsumption();
  }
  EXPECT_EQ(dashboard->calls, (std::vector<std::string>{fuelType, "Fuel 15", "Fuel 14", "Fuel 14"}));
  EXPECT_EQ(help.opened, (std::vector<std::string>{"Fuel"})) << "the fuel help opens once";

  // Just the dashboard's calls are cleared; `help.opened` keeps its "Fuel" entry, which is why the
  // later check expects both panels.
  dashboard->calls.clear();
  holder->SetVehicleHealth(w.CarIndex(), 20);
  players->InitPlayerVehicleDamage();
  players->ReceivePlayerVehicleDamage(0.1f);   // 20 -> 10: help, no warning yet
  players->ReceivePlayerVehicleDamage(0.01f);  // 10 -> 9: the warning
  players->ReceivePlayerVehicleDamage(0.01f);  // 9 -> 8: warned again, no second help
  EXPECT_EQ(dashboard->calls, (std::vector<std::string>{"Health 20", "Health 10", "Health 9", "Health 8"}));
  EXPECT_EQ(help.opened, (std::vector<std::string>{"Fuel", "Damage"}));
  // The warning starts below 10 and repeats on each further hit, here at 9 and 8, while the help
  // panel opened once at 10.
  EXPECT_EQ(notices.shown,
            (std::vector<NotificationLabelType>{NotificationLabelType::HighDamage, NotificationLabelType::HighDamage}));
  w.world.UnregisterSingle<ICarNotices>(&notices);
}

TEST(PlayerUpkeep, EnergyComesBackAtAnOwnedHomeEverySecondAndSlowlyElsewhere) {
  struct Case {
    const char* where;
    bool atHome, owned;
    float seconds;
    int32_t gainedTicks;  // ticks of the away amount, or of the home amount at home
  };
  // The times sit clear of a tick's edge, so a frame more or less changes nothing: 2.5 s at home
  // lies midway between the second and third tick. Away, a tick falls between 9 and 11 s. A home
  // that isn't owned gives nothing, even in 30 s.
  for (const Case& c :
       {Case{"away for 11 s", false, false, 11.0f, 1}, Case{"away for 9 s", false, false, 9.0f, 0},
        Case{"at a home not owned", true, false, 30.0f, 0}, Case{"at an owned home for 2.5 s", true, true, 2.5f, 2}}) {
    SCOPED_TRACE(c.where);
    // A new world for each case keeps recovery time gathered in one case out of the next.
    UpkeepWorld w;
    PlayerManager* players = w.players;
    Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
    LocationsManager* locations = LocationsManager::Instance();
    ASSERT_TRUE(economy && locations);
    // The regained energy must fit under the maximum, or a cap would hide part of the gain.
    ASSERT_GE(players->PlayerCharacterData()->MaxMp(), 40) << "room to regain energy";
    Data::PropertyData villa;
    villa.propertyClass = Data::PropertyClassType::ClassA;
    Data::PropertyCustomizationData furniture;
    furniture.levelPoints = 5;
    auto* home = Engine::GameObject::Create(w.world, "Home")->AddComponent<Property::PropertyController>();
    w.world.Step(1.0f / 60);  // the home starts without a record; the case sets what it holds
    // The controller holds plain pointers to these locals, so `villa` and `furniture` must outlive
    // the frames stepped below.
    home->propertyData = &villa;
    home->currentCustomization = &furniture;
    home->owned = c.owned;
    if (c.atHome) locations->currentPropertyController = home;
    players->playerCharacterData->SetCurrentMp(0);
    // This takes 60 frames to the second, so `kFrame` must match for the cases' seconds to hold.
    const int frames = static_cast<int>(c.seconds * 60);
    for (int i = 0; i < frames; ++i) {
      w.world.Step(PlayerContentWorld::kFrame);
      // The frame's energy step as the upkeep runs it while a character plays.
      if (c.atHome) players->HomeEnergyRecovery();
      else players->EnergyRecovery();
    }
    // A home tick is the class's base level plus the furniture's 5 level points plus 10; away it
    // is the economy's flat amount. Energy started at 0, so the final value is the gain itself.
    const int32_t perTick = c.atHome ? economy->Prices().PropertyBaseLevel(Data::PropertyClassType::ClassA) + 5 + 10
                                     : economy->EnergyRecovery();
    EXPECT_EQ(players->playerCharacterData->CurrentMp(), c.gainedTicks * perTick);
    // The manager lets go of the home before this case's world is torn down.
    locations->currentPropertyController = nullptr;
  }
}

// Doors and interiors see the player through the player manager: the controller's character,
// the spawned car's position and the profile's current car.
TEST(PlayerUpkeep, DoorsAndInteriorsSeeTheControllersCharacterAndTheCurrentCar) {
  UpkeepWorld w;
  Property::IVisitingPlayer* visiting = Property::IVisitingPlayer::Instance();
  ASSERT_EQ(visiting, static_cast<Property::IVisitingPlayer*>(w.players));
  // The profile has character data already, but a visitor is the controller's live character, and
  // none is set yet.
  EXPECT_EQ(visiting->VisitingCharacter(), nullptr);
  w.car->GetTransform().SetPosition({12, 0, 34});
  ASSERT_TRUE(visiting->VisitingVehiclePosition().has_value());
  EXPECT_EQ(*visiting->VisitingVehiclePosition(), Engine::Vector3(12, 0, 34));
  EXPECT_EQ(visiting->VisitingVehicleIndex(), w.CarIndex());
  Engine::GameObject* go = Engine::GameObject::Create(w.world, "Live");
  // The object is switched off before the entity is added; the test compares just the entity's
  // address and never needs it running.
  go->SetActive(false);
  auto* live = go->AddComponent<Varkendel::CharacterEntity>();
  w.controller.character = live;
  EXPECT_EQ(visiting->VisitingCharacter(), live);
  w.controller.character = nullptr;
}

}  // namespace
}  // namespace GameAssets::Scripts::Managers
