#include <gtest/gtest.h>

#include <string>

#include "definitions/driving/PropertyCustomizationData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Image.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/property/DoorController.h"
#include "progress/property/VisitableEntity.h"
#include "progress/save/GameData.h"
#include "screens/garage/CustomizationButton.h"
#include "screens/garage/GarageTexts.h"
#include "screens/garage/PropertyCustomizationScreen.h"
#include "screens/garage/PropertyPurchaseScreen.h"
#include "support/PropertyWorld.h"
#include "systems/economy/EconomyManager.h"

namespace GameAssets::Scripts::Property {
namespace {

using Interface::PropertyCustomizationScreen;
using Interface::PropertyPurchaseScreen;

constexpr const char* kBuy = "PropertyPurchaseScreen/Window/Buy";
constexpr const char* kVisit = "PropertyPurchaseScreen/Window/Visit";

struct PropertyVisitTest : ::testing::Test {
  TempFolder data;
  PropertyWorld p{data.Path()};
  WalletWorld& w = p.w();
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  PropertyPurchaseScreen* purchase = PropertyPurchaseScreen::Instance();
  PropertyCustomizationScreen* furnishing = PropertyCustomizationScreen::Instance();

  // The object comes from 30 m in front of the point and stops on it, as a driver or a walker
  // would, then `seconds` more run.
  void Arrive(Engine::GameObject& who, const Engine::Vector3& target, float seconds = 0.3f) {
    constexpr int kFrames = 10;
    for (int i = 0; i <= kFrames; ++i) {
      const float t = static_cast<float>(i) / kFrames;
      who.GetTransform().SetPosition(target + Engine::Vector3{0, 0, -30.0f * (1 - t)});
      w.Step(PropertyWorld::kFrame);
    }
    w.Step(seconds);
  }
  // The avatar rides in the car: both arrive together.
  void Drive(const Engine::Vector3& target, float seconds = 0.3f) {
    constexpr int kFrames = 10;
    for (int i = 0; i <= kFrames; ++i) {
      const float t = static_cast<float>(i) / kFrames;
      const Engine::Vector3 at = target + Engine::Vector3{0, 0, -30.0f * (1 - t)};
      p.l.car->GetTransform().SetPosition(at);
      Avatar().GetTransform().SetPosition(at + Engine::Vector3{0, 0.5f, 0});
      w.Step(PropertyWorld::kFrame);
    }
    w.Step(seconds);
  }
  void Leave(float seconds = 0.3f) {
    p.avatar->GetTransform().SetPosition(PropertyWorld::kAvatarParked);
    p.l.car->GetTransform().SetPosition(LocationWorld::kParked);
    w.Step(seconds);
  }
  Engine::GameObject& Avatar() const { return p.avatar->GetGameObject(); }
  const DoorController& Door() const { return *p.building->doorController; }
  int32_t Price() const { return w.economy->Prices().PropertyPrice(p.loft->propertyData->propertyPriceTier); }
  int32_t BaseLevel() const { return w.economy->Prices().PropertyBaseLevel(Data::PropertyClassType::ClassA); }
  bool OutsideShown() { return w.ui.IsActive("Properties/Property_HarborLoft/HideOnSpawn"); }
};

// The road of a first visit: the car arrives and the home opens up; the avatar at the door is
// offered the home once per visit; a refused payment changes nothing, a paid one owns and saves;
// the owner walks in, furnishes the home and gets the new furniture in place of the old.
TEST_F(PropertyVisitTest, AHomeIsReachedOfferedBoughtEnteredAndFurnished) {
  ASSERT_TRUE(purchase && furnishing && locations);
  ASSERT_FALSE(p.loft->owned);
  const int32_t index = p.loft->propertyData->entityIndex;
  ASSERT_NE(locations->GetRuntimeLocationData(index), nullptr) << "the map shows the home";
  const auto nearestHome = [&]() -> const Data::LocationData* {
    const Map::LocationHolder* holder = locations->GetClosestHouse(p.At("EntryDrive"));
    return holder ? holder->locationData : nullptr;
  };
  EXPECT_NE(nearestHome(), p.loft->propertyData) << "the map counts only owned homes";
  EXPECT_TRUE(OutsideShown());

  Drive(p.At("EntryDrive"), 1.0f);
  ASSERT_NE(p.Interior(), nullptr);
  EXPECT_TRUE(p.building->activated);
  EXPECT_EQ(Door().doorState, DoorState::Opened);
  EXPECT_FALSE(OutsideShown());
  EXPECT_EQ(locations->currentPropertyController.Get(), p.loft);
  ASSERT_NE(p.Furniture(), nullptr);
  EXPECT_NE(p.Furniture()->Name().find("FurnitureLevel0"), std::string::npos) << p.Furniture()->Name();
  EXPECT_EQ(w.holder->GetActiveLocation(p.visitor->vehicleIndex), p.loft->propertyData->entityIndex);

  // The avatar far inside the car's reach keeps the interior.
  p.Put(*p.avatar, PropertyWorld::kAvatarParked, 1.0f);
  EXPECT_TRUE(p.building->activated);

  Arrive(Avatar(), p.At("EntryDoor"));
  ASSERT_TRUE(purchase->IsVisible());
  EXPECT_EQ(w.ui.ReadText("PropertyPurchaseScreen/Window/Price"), Interface::GarageTexts::Price(Price()));
  EXPECT_EQ(w.ui.ReadText("PropertyPurchaseScreen/Window/Level"), "Lv. " + std::to_string(BaseLevel()));
  EXPECT_EQ(w.ui.ReadText("PropertyPurchaseScreen/Window/Recovery"),
            "+" + std::to_string(w.economy->Prices().PropertyEnergyRecoveryPerSecond(BaseLevel())) + " / sec");
  EXPECT_EQ(w.ui.Find("PropertyPurchaseScreen/Window/Plan").GetComponent<Engine::Image>()->sprite,
            "textures/plans/loft_6");
  EXPECT_TRUE(w.ui.IsActive(kBuy));
  EXPECT_FALSE(w.ui.IsActive(kVisit));
  EXPECT_EQ(Avatar().GetTransform().Position(), p.At("EntryDoor")) << "the offer does not move a non-owner in";

  // Closed, the offer does not come back during this visit.
  ASSERT_TRUE(w.ui.Click("PropertyPurchaseScreen/Window/Close"));
  EXPECT_FALSE(purchase->IsVisible());
  w.Step(0.3f);
  p.Put(*p.avatar, p.At("EntryDrive"));
  Arrive(Avatar(), p.At("EntryDoor"));
  EXPECT_FALSE(purchase->IsVisible());
  EXPECT_TRUE(p.loft->purchasePending);

  // Both away: the door closes first, the interior goes once it reports closed.
  Leave(0.12f);
  EXPECT_EQ(Door().doorState, DoorState::CloseInProgress);
  EXPECT_NE(p.Interior(), nullptr);
  EXPECT_TRUE(p.building->waitingForDoorClose);
  w.Step(1.0f);
  EXPECT_EQ(Door().doorState, DoorState::Closed);
  EXPECT_EQ(p.Interior(), nullptr);
  EXPECT_FALSE(p.loft->purchasePending);
  EXPECT_TRUE(OutsideShown());
  EXPECT_EQ(locations->currentPropertyController.Get(), nullptr);

  // Back again: offered again; a refused payment keeps the home unowned with the buy button.
  Drive(p.At("EntryDrive"), 1.0f);
  Arrive(Avatar(), p.At("EntryDoor"));
  ASSERT_TRUE(purchase->IsVisible());
  w.holder->SetPlayerCash(Price() - 1);
  ASSERT_TRUE(w.ui.Click(kBuy));
  w.Step(0.2f);
  EXPECT_FALSE(p.loft->owned);
  EXPECT_FALSE(w.holder->GetPropertyUnlocked(p.loft->propertyData->entityIndex));
  EXPECT_EQ(w.holder->GetPlayerCash(), Price() - 1);
  EXPECT_TRUE(w.ui.IsActive(kBuy));
  if (w.store->IsVisible()) w.store->Hide();
  w.Step(0.2f);

  w.holder->SetPlayerCash(Price() + 250000);
  ASSERT_TRUE(w.ui.Click(kBuy));
  w.Step(0.2f);
  EXPECT_EQ(w.holder->GetPlayerCash(), 250000);
  EXPECT_TRUE(p.loft->owned);
  EXPECT_FALSE(p.loft->purchasePending);
  EXPECT_TRUE(Progress::GameData::GetPropertyOwned(index, w.holder->ProfileName()));
  EXPECT_EQ(nearestHome(), p.loft->propertyData) << "the map shows the home owned";
  EXPECT_FALSE(w.ui.IsActive(kBuy));
  EXPECT_TRUE(w.ui.IsActive(kVisit));
  EXPECT_NE(Avatar().GetTransform().Position(),
            p.Interior()->GetComponent<VisitableEntity>()->characterSpawnPoint->Position());

  // The next poll after the screen closes moves the owner in.
  ASSERT_TRUE(w.ui.Click(kVisit));
  w.Step(0.3f);
  EXPECT_FALSE(purchase->IsVisible());
  const VisitableEntity* interior = p.Interior()->GetComponent<VisitableEntity>();
  EXPECT_EQ(Avatar().GetTransform().Position(), interior->characterSpawnPoint->Position());

  // The furniture spot opens the furnishing screen; a previewed set shows what it would give.
  Engine::Transform* spot = p.Interior()->GetTransform().Find("FurnitureSpot");
  ASSERT_NE(spot, nullptr);
  Arrive(Avatar(), spot->Position(), 0.5f);
  ASSERT_TRUE(furnishing->IsVisible());
  // The entries sit on one another without a layout: the press goes to the entry's handler.
  w.ui.Find("PropertyCustomizationScreen/Window/List/Content/FurnitureCozy")
      .GetComponent<Interface::CustomizationButton>()
      ->SelectCustomization();
  w.Step(0.2f);
  EXPECT_EQ(w.ui.Find("PropertyCustomizationScreen/Window/Plan").GetComponent<Engine::Image>()->sprite,
            "textures/plans/loft_2");
  EXPECT_EQ(w.ui.ReadText("PropertyCustomizationScreen/Window/Level"), "Lv. " + std::to_string(BaseLevel() + 2));
  EXPECT_EQ(w.ui.ReadText("PropertyCustomizationScreen/Window/Recovery"),
            "+" + std::to_string(w.economy->Prices().PropertyEnergyRecoveryPerSecond(BaseLevel() + 2)) + " / sec");

  // Buying it installs it: its furniture replaces the bare set's.
  Engine::Ref<Engine::GameObject> bare = p.Furniture();
  ASSERT_TRUE(w.ui.Click("PropertyCustomizationScreen/Window/Buy"));
  w.Step(0.5f);
  EXPECT_EQ(p.loft->currentCustomization->Id(), "FurnitureCozy");
  EXPECT_EQ(w.holder->GetPropertyCustomizationActive(p.loft->propertyData->entityIndex),
            p.loft->currentCustomization->entityIndex);
  EXPECT_EQ(bare.Get(), nullptr);
  ASSERT_NE(p.Furniture(), nullptr);
  EXPECT_NE(p.Furniture()->Name().find("FurnitureLevel2"), std::string::npos) << p.Furniture()->Name();
}

}  // namespace
}  // namespace GameAssets::Scripts::Property
