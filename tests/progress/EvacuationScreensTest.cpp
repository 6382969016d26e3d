#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Image.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/GameData.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/service/EvacuationServices.h"
#include "screens/service/VehicleEvacuationScreen.h"
#include "support/LocationWorld.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Progress::GameData;

struct EvacuationTest : ::testing::Test {
  TempFolder data;
  LocationWorld l{data.Path()};
  WalletWorld& w = l.w;

  Data::LocationData* Location(const std::string& id) { return l.Record(id); }
  int32_t ActiveLocation() const { return w.holder->GetActiveLocation(w.player->vehicle->entityIndex); }
};

// Hurt at a hospital's trigger point, the evacuation goes to the nearest hospital: the price paid,
// HP capped at the maximum, the hospital as the car's location, the emergency art, the teleport to
// the hospital's spawn poses, saved, the screen closed.
TEST_F(EvacuationTest, TheMedicalEvacuationPaysHealsAndTakesTheCharacterToTheNearestHospital) {
  Data::LocationData* hospital = Location("ValleyHospital");  // undiscovered: it counts all the same
  l.player->characterPosition = hospital->eventTriggerLocation + Engine::Vector3{5, 0, 0};
  w.player->live.hp = 30;
  w.holder->playerCash = 5000;
  l.medical->Show();
  EXPECT_EQ(w.ui.ReadText("MedicalEvacuationScreen/Window/Price"), std::to_string(w.economy->MedicalServiceCost()));
  EXPECT_EQ(l.player->Count("ResetMotion"), 1u);

  l.medical->UseMedicalServices();
  EXPECT_EQ(w.holder->playerCash, 5000 - w.economy->MedicalServiceCost());
  EXPECT_EQ(w.player->live.hp, w.player->live.maxHp);
  EXPECT_EQ(ActiveLocation(), hospital->entityIndex);
  EXPECT_EQ(GameData::GetActiveLocation(w.player->vehicle->entityIndex, -1, w.holder->ProfileName()),
            hospital->entityIndex);  // saved
  EXPECT_EQ(l.overlay->loadingScreen->sprite, l.overlay->emergencyCarArt);
  ASSERT_EQ(l.player->teleports.size(), 1u);
  EXPECT_EQ(l.player->teleports[0].first.position, hospital->eventCharacterSpawn.position);
  EXPECT_EQ(l.player->teleports[0].second.position, hospital->eventVehicleSpawn.position);
  EXPECT_EQ(l.player->Count("LeaveRagdoll"), 1u);
  EXPECT_EQ(w.audio->Count("Emergency"), 1u);
  EXPECT_FALSE(l.medical->IsVisible());
  EXPECT_TRUE(l.player->control);  // given back on close
}

// Refusals: too little cash (the wallet's refusal only), no hospital in the world (nothing charged).
TEST_F(EvacuationTest, AMedicalEvacuationThatCannotGoAheadChangesNothing) {
  struct Case {
    const char* name;
    int32_t cash;
    bool hospitals;
    bool storeOpens;
  };
  const Case cases[] = {{"too little cash", 10, true, true}, {"no hospital", 5000, false, false}};
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.hospitals) {
      auto& holders = locations->runtimeLocationsData;
      holders.erase(std::remove_if(holders.begin(), holders.end(),
                                   [](const auto& h) {
                                     return h && h->locationData &&
                                            h->locationData->Id().find("Hospital") != std::string::npos;
                                   }),
                    holders.end());
    }
    w.player->live.hp = 30;
    w.holder->playerCash = c.cash;
    const int32_t location = ActiveLocation();
    const size_t failed = w.audio->Count("Failed");
    l.medical->Show();
    l.medical->UseMedicalServices();
    EXPECT_EQ(w.holder->playerCash, c.cash);
    EXPECT_EQ(w.player->live.hp, 30);
    EXPECT_EQ(ActiveLocation(), location);
    EXPECT_TRUE(l.player->teleports.empty());
    EXPECT_EQ(w.audio->Count("Failed"), failed + 1);
    EXPECT_EQ(w.store->IsVisible(), c.storeOpens);
    EXPECT_TRUE(l.medical->IsVisible());
    w.store->Hide();
    l.medical->Hide();
  }
}

// Death shows the medical screen 3 s of real time later, under a normal and under a slowed game
// clock; a respawn before then hides it for good.
TEST_F(EvacuationTest, DeathShowsTheMedicalScreenThreeRealSecondsLater) {
  auto* root = Engine::GameObject::Create(w.world, "GamePlayUi")->AddComponent<Avatar::UI::Scenes::GamePlayUi>();
  w.Step(LocationWorld::kFrame);
  for (const float timeScale : {1.0f, 1e-6f}) {
    SCOPED_TRACE(timeScale);
    w.world.GetTime().timeScale = timeScale;
    root->OnCharacterDead();
    w.Step(2.9f);
    EXPECT_FALSE(l.medical->IsVisible());
    w.Step(0.2f);
    EXPECT_TRUE(l.medical->IsVisible());
    root->OnCharacterRespawn();
    EXPECT_FALSE(l.medical->IsVisible());

    root->OnCharacterDead();
    w.Step(1.0f);
    root->OnCharacterRespawn();
    w.Step(3.0f);
    EXPECT_FALSE(l.medical->IsVisible());
  }
  w.world.GetTime().timeScale = 1;
}

// The vehicle evacuation: to the station nearest the character (here an undiscovered one), priced
// as shown, behind the evacuation art; never offered to a dead character.
TEST_F(EvacuationTest, TheVehicleEvacuationTakesCarAndCharacterToTheNearestStation) {
  VehicleEvacuationScreen* evacuation = w.evacuation;
  const int32_t price = w.economy->EvacuationServiceCost();
  struct Case {
    const char* station;
    void (VehicleEvacuationScreen::*action)();
  };
  for (const Case& c : {Case{"SouthFuel", &VehicleEvacuationScreen::EvacuateToFuelStation},
                        Case{"HarborService", &VehicleEvacuationScreen::EvacuateToServiceStation}}) {
    SCOPED_TRACE(c.station);
    Data::LocationData* station = Location(c.station);
    l.player->characterPosition = station->eventTriggerLocation + Engine::Vector3{0, 0, 3};
    l.player->teleports.clear();
    w.holder->playerCash = 5000;
    evacuation->ShowEvacuationScreen();
    ASSERT_TRUE(evacuation->IsVisible());
    EXPECT_EQ(w.ui.ReadText("VehicleEvacuationScreen/Window/Price"), std::to_string(price));
    (evacuation->*c.action)();
    EXPECT_EQ(w.holder->playerCash, 5000 - price);
    EXPECT_EQ(ActiveLocation(), station->entityIndex);
    EXPECT_EQ(l.overlay->loadingScreen->sprite, l.overlay->evacuationCarArt);
    ASSERT_EQ(l.player->teleports.size(), 1u);
    EXPECT_EQ(l.player->teleports[0].second.position, station->eventVehicleSpawn.position);
    EXPECT_FALSE(evacuation->IsVisible());
  }

  w.player->live.hp = 0;
  evacuation->ShowEvacuationScreen();
  EXPECT_FALSE(evacuation->IsVisible());
}

// The evacuation through the running game's services, without a screen: the quote is the
// economy's price, the receipt names the nearest place, and the profile holds the result.
TEST_F(EvacuationTest, TheLiveServicesQuoteAndRunAnEvacuationToTheNearestPlace) {
  using Economy::EvacuationKind;
  Data::LocationData* station = Location("HarborService");
  l.player->characterPosition = station->eventTriggerLocation + Engine::Vector3{0, 0, 3};
  w.holder->playerCash = 5000;
  EXPECT_EQ(EvacuationServices::CurrentQuote(EvacuationKind::Hospital), w.economy->MedicalServiceCost());
  EXPECT_EQ(EvacuationServices::CurrentQuote(EvacuationKind::ServiceStation), w.economy->EvacuationServiceCost());
  const auto receipt = EvacuationServices::RunCurrent(EvacuationKind::ServiceStation);
  ASSERT_TRUE(receipt.has_value());
  EXPECT_EQ(receipt->refusal, Economy::EvacuationRefusal::None);
  EXPECT_EQ(receipt->place, station);
  EXPECT_EQ(receipt->cost, w.economy->EvacuationServiceCost());
  EXPECT_EQ(w.holder->playerCash, 5000 - receipt->cost);
  EXPECT_EQ(GameData::GetActiveLocation(w.player->vehicle->entityIndex, -1, w.holder->ProfileName()),
            station->entityIndex);  // saved
  ASSERT_EQ(l.player->teleports.size(), 1u);
  EXPECT_EQ(l.player->Count("LeaveRagdoll"), 0u);  // only a hospital heals
  EXPECT_EQ(w.audio->Count("Emergency"), 1u);
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
