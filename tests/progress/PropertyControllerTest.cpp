#include <gtest/gtest.h>

#include <string>

#include "definitions/driving/PropertyCustomizationData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/map/LocationsManager.h"
#include "progress/property/VisitableEntity.h"
#include "screens/garage/CustomizationButton.h"
#include "screens/garage/PropertyCustomizationScreen.h"
#include "screens/garage/PropertyPurchaseScreen.h"
#include "support/CapturedLog.h"
#include "support/PropertyWorld.h"
#include "systems/economy/EconomyManager.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Property {
namespace {

using Interface::PropertyPurchaseScreen;

struct PropertyControllerTest : ::testing::Test {
  TempFolder data;
  PropertyWorld p{data.Path()};
  WalletWorld& w = p.w();
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  PropertyPurchaseScreen* purchase = PropertyPurchaseScreen::Instance();
  int32_t Index() const { return p.loft->propertyData->entityIndex; }

  // The car brings the interior up, with the home's furniture.
  void Arrive() {
    p.Put(*p.l.car, p.At("EntryDrive") + Engine::Vector3{0, 0, -20}, PropertyWorld::kFrame);
    p.Put(*p.l.car, p.At("EntryDrive"), 0.5f);
    p.Put(*p.avatar, p.At("EntryDrive"), 0.2f);
  }
};

// A home whose stored furniture names no set keeps the default furniture, and says which home.
TEST_F(PropertyControllerTest, AStoredFurnitureSetThatDoesNotExistFallsBackToTheDefault) {
  w.holder->SetPropertyCustomizationActive(Index(), 99);
  TestSupport::CapturedLog log;
  p.loft->SetPropertyCustomizationState();
  EXPECT_EQ(p.loft->currentCustomization, locations->defaultCustomization);
  EXPECT_TRUE(log.Has("HarborLoft")) << "the error names the home";
  EXPECT_TRUE(log.Has("99"));
}

// Furniture sets outside 0 to 6 level points have no furniture: the old furniture goes, none
// comes, with a warning; the plan preview keeps its picture and shows the level it would give.
TEST_F(PropertyControllerTest, AFurnitureSetOutsideTheLevelsSpawnsNothingAndKeepsThePlan) {
  Arrive();
  ASSERT_NE(p.Furniture(), nullptr);
  for (int32_t points : {7, -1}) {
    SCOPED_TRACE(points);
    Data::PropertyCustomizationData odd;
    odd.SetName("OddFurniture");
    odd.levelPoints = points;
    TestSupport::CapturedLog log;
    p.loft->ApplyPropertyCustomizationLevel(&odd);
    w.Step(0.2f);
    EXPECT_EQ(p.Furniture(), nullptr);
    EXPECT_TRUE(log.Has("OddFurniture"));
    EXPECT_FALSE(Interface::InterfaceManager::LoadingNow()) << "no overlay is left behind";

    Interface::PropertyCustomizationScreen* screen = Interface::PropertyCustomizationScreen::Instance();
    screen->customizationOwnerEntity = p.loft->propertyData;
    Engine::Image* plan = screen->planPreview.Get();
    plan->sprite = "textures/plans/loft_3";
    Engine::GameObject* entry = Engine::GameObject::Create(w.world, "OddEntry");
    auto* button = entry->AddComponent<Interface::CustomizationButton>();
    button->customizationData = &odd;
    screen->currentSelectionButton = button;
    screen->OpenPreviewCustomization();
    EXPECT_EQ(plan->sprite, "textures/plans/loft_3");
    const int32_t level = w.economy->Prices().PropertyBaseLevel(Data::PropertyClassType::ClassA) + points;
    EXPECT_EQ(screen->propertyLevelText->PlainText(), "Lv. " + std::to_string(level));
    screen->currentSelectionButton = nullptr;
    Engine::DestroyImmediate(entry);
  }
}

// A free home is owned without any stored flag; an owned home lets the owner in and offers
// nothing, one not owned offers the purchase screen once.
TEST_F(PropertyControllerTest, OwnershipDecidesBetweenEntryAndTheOffer) {
  Data::PropertyData gift = *p.loft->propertyData;
  gift.propertyPriceTier = Data::PropertyPriceTier::Free;
  p.loft->propertyData = &gift;
  p.loft->SetPropertyState();
  EXPECT_TRUE(p.loft->owned);
  EXPECT_FALSE(w.holder->GetPropertyUnlocked(Index())) << "no record is written for a free home";
  EXPECT_TRUE(p.loft->IsPurchased());
  EXPECT_FALSE(purchase->IsVisible());
  EXPECT_FALSE(p.loft->purchasePending);

  p.loft->propertyData = Engine::Resources::Load<Data::PropertyData>(w.world, "HarborLoft");
  p.loft->SetPropertyState();
  EXPECT_FALSE(p.loft->owned);
  EXPECT_FALSE(p.loft->IsPurchased());
  EXPECT_TRUE(purchase->IsVisible());
  EXPECT_TRUE(p.loft->purchasePending);
  purchase->Hide();
}

// While the offer is up, another home's offer changes nothing; a home in no currency is bought
// without payment, and the buy button gives way to the visit button.
TEST_F(PropertyControllerTest, TheOfferStaysWithItsHomeAndAHomeInNoCurrencyIsFree) {
  Data::PropertyData other = *p.loft->propertyData;
  other.SetName("OtherHome");
  other.propertyPlanL6 = Engine::AssetReference{"textures/plans/other_6"};
  Engine::GameObject* elsewhere = Engine::GameObject::Create(w.world, "OtherHome");
  auto* otherHome = elsewhere->AddComponent<PropertyController>();
  w.Step(PropertyWorld::kFrame);
  otherHome->propertyData = &other;

  Data::PropertyData& loft = *p.loft->propertyData;
  loft.currencyType = Data::CurrencyType::None;
  ASSERT_FALSE(p.loft->IsPurchased());
  const std::string plan = w.ui.Find("PropertyPurchaseScreen/Window/Plan").GetComponent<Engine::Image>()->sprite;
  EXPECT_FALSE(otherHome->IsPurchased());
  EXPECT_EQ(locations->currentPropertyController.Get(), p.loft);
  EXPECT_EQ(w.ui.Find("PropertyPurchaseScreen/Window/Plan").GetComponent<Engine::Image>()->sprite, plan);

  const int32_t cash = w.holder->GetPlayerCash();
  ASSERT_TRUE(w.ui.Click("PropertyPurchaseScreen/Window/Buy"));
  w.Step(0.2f);
  EXPECT_TRUE(p.loft->owned);
  EXPECT_EQ(w.holder->GetPlayerCash(), cash);
  EXPECT_TRUE(w.holder->GetPropertyUnlocked(Index()));
  EXPECT_TRUE(w.ui.IsActive("PropertyPurchaseScreen/Window/Visit"));
  EXPECT_FALSE(w.ui.IsActive("PropertyPurchaseScreen/Window/Buy"));
  purchase->Hide();
}

}  // namespace
}  // namespace GameAssets::Scripts::Property
