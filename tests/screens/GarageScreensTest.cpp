/*
 * Drives the garage's car, part, paint, vinyl and avatar screens and checks what they show,
 * charge, store and report. A test builds a world over a temporary folder, opens a screen,
 * previews an entry, lets the preview settle and then presses buy, select or back. Results are
 * read from the UI texts and from the data holder, the fake player's recorded calls and the event
 * and sound counts. One test goes through the boot scene instead and uses button presses for its
 * steps. Previewing has to come before buying or selecting, since those buttons act on the entry
 * previewed last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/util/NumberText.h"
#include "progress/options/OptionsValues.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/garage/CustomizationButton.h"
#include "screens/garage/GarageTexts.h"
#include "screens/garage/SelectionButton.h"
#include "screens/menus/MainMenuScreen.h"
#include "support/GarageWorld.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Interface {
namespace {

constexpr const char* kGarage = "VehicleSelectionMenu/Window/";
// The stat card is a panel of its own, outside the garage window, so the same labels are read
// while a part screen is open.
constexpr const char* kCard = "VehicleDataUi/Panel/";

bool Loading() { return InterfaceManager::Instance()->loadingInProgress(); }
// Judges a save by the overlay's icon only. That the data can be read back is checked by opening a
// second world on the same folder.
bool Saved(GarageWorld& w) { return w.ui.IsActive("OverlayScreen/LoadingIcon"); }
std::string Card(GarageWorld& w, const std::string& label) { return w.ui.ReadText(kCard + label); }

// What a customisation screen offers for a part once it is previewed: the padlock when it shows,
// then "buy", "select" or "none".
std::string Offer(GarageWorld& w, const std::string& screen, const std::string& part) {
  const std::string entry = screen + "/Window/List/Content/" + part;
  // This really previews the part, so a call to Offer also decides what the next Button_Buy or
  // Button_Select acts on. Some tests call it for that alone and ignore the text.
  w.ui.Find(entry).GetComponent<CustomizationButton>()->SelectCustomization();
  const std::string lock = w.ui.IsActive(entry + "/Lock/Padlock") ? "padlock " : "";
  const std::string window = screen + "/Window/";
  // Buy is looked at first, so a screen that showed both buttons would read as "buy".
  if (w.ui.IsActive(window + "Buy")) return lock + "buy";
  if (w.ui.IsActive(window + "Select")) return lock + "select";
  return lock + "none";
}

// The garage opened on the profile's active car, settled.
void OpenGarage(GarageWorld& w) {
  w.garage->Show();
  w.Settle();
}

// Previews the car by tapping its entry.
void Preview(GarageWorld& w, const std::string& car) {
  // The list entry is found by the car's record name, such as "Roadster", not by the name shown on
  // the card.
  w.ui.Find(std::string(kGarage) + "List/Content/" + car).GetComponent<SelectionButton>()->SelectedPressed();
  w.Settle();
}

// Opens a part screen from the garage's customise button and the hub.
void OpenPartScreen(GarageWorld& w, void (VehicleCustomizationMenu::*open)()) {
  w.garage->ButtonCustomize();
  (w.hub->*open)();
  w.Settle();
}

// The car road: preview another car with its stat card, a refused and a paid purchase, the
// engine's unlock sequence and upgrade, and a paint tried on the preview car and put back.
TEST(GarageScreensTest, PreviewBuyUpgradeAndTryAPaint) {
  TempFolder data;
  // Held by pointer so that this world can be destroyed in the middle of the test and a second one
  // opened on the same folder.
  auto w = std::make_unique<GarageWorld>(data.Path());
  OpenGarage(*w);
  EXPECT_EQ(w->player->calls.back(), "SpawnVehicle:Hatchback");
  EXPECT_TRUE(w->ui.IsActive(std::string(kGarage) + "Customize"));
  EXPECT_FALSE(w->ui.IsActive(std::string(kGarage) + "Buy"));
  EXPECT_FALSE(w->ui.IsActive(std::string(kGarage) + "Select"));
  EXPECT_EQ(w->ui.ReadText(std::string(kGarage) + "Collection"), "1 / 4");
  EXPECT_FLOAT_EQ(w->ui.Fill(std::string(kGarage) + "CollectionBar"), 0.25f);

  // Next: the roadster previews while input waits for its spawn.
  const Data::VehicleData* roadster = w->Car("Roadster");
  const int32_t price = w->economy->Prices().VehiclePrice(roadster->priceTier);
  // One short of the price, the largest balance that must still be refused.
  w->holder->SetPlayerCash(price - 1);
  w->garage->ButtonNext();
  // A single frame instead of Settle, which would finish the spawn and leave no loading state to
  // press into.
  w->Step(GarageWorld::kFrame);
  ASSERT_TRUE(Loading());
  w->garage->ButtonBuy();  // nothing while the preview spawns
  w->Settle();
  // Read after settling, so a press that was kept and carried out later would show up as well as
  // one that acted at once.
  EXPECT_EQ(w->Cash(), price - 1);
  EXPECT_EQ(w->player->previewEntityData, roadster);
  EXPECT_TRUE(w->ui.IsActive("VehicleDataUi/Panel"));
  EXPECT_EQ(Card(*w, "Name"), roadster->entityName);
  // Derived figures are rounded to the nearest whole number: 373.2 shows as 373 and 139.5 MPH as
  // 140.
  EXPECT_EQ(Card(*w, "Horsepower"), "373 HP");  // 280 Nm x 7000 rpm / 5252
  EXPECT_EQ(Card(*w, "Speed"), "140 MPH");      // 225 km/h x 0.62
  EXPECT_EQ(Card(*w, "Torque"), "280 Nm");
  EXPECT_EQ(Card(*w, "Rpm"), "7000 RM");
  EXPECT_EQ(Card(*w, "Engine"), "I4 Turbo 2L");
  EXPECT_EQ(Card(*w, "Wheels"), "R0.33");
  EXPECT_EQ(Card(*w, "Mass"), "1150 KG");
  EXPECT_EQ(Card(*w, "Drive"), "Rwd");
  EXPECT_TRUE(w->ui.IsActive(std::string(kGarage) + "Buy"));
  EXPECT_FALSE(w->ui.IsActive(std::string(kGarage) + "Customize"));
  EXPECT_EQ(w->ui.ReadText(std::string(kGarage) + "Price"), Engine::NumberText::Spaced(price, 0));

  // Too little cash: the store opens and nothing else changes.
  w->garage->ButtonBuy();
  EXPECT_TRUE(w->store->IsVisible());
  EXPECT_EQ(w->Cash(), price - 1);
  EXPECT_FALSE(w->holder->GetVehicleOwned(roadster->entityIndex));
  EXPECT_EQ(w->holder->playerVehicleIndex, 0);
  EXPECT_FALSE(Saved(*w));
  // The report belongs to a completed purchase, so the refused one must leave the count at zero.
  EXPECT_EQ(w->Events("select_content"), 0u);
  w->store->Hide();

  // Enough cash: paid once, owned, active at once, saved, customise offered.
  w->holder->SetPlayerCash(price + 500);
  w->garage->ButtonBuy();
  EXPECT_EQ(w->Cash(), 500);
  EXPECT_TRUE(w->holder->GetVehicleOwned(roadster->entityIndex));
  EXPECT_EQ(w->holder->playerVehicleIndex, roadster->entityIndex);
  EXPECT_TRUE(Saved(*w));
  EXPECT_EQ(w->Events("select_content"), 1u);
  EXPECT_TRUE(w->ui.IsActive(std::string(kGarage) + "Customize"));
  EXPECT_FALSE(w->ui.IsActive(std::string(kGarage) + "Buy"));
  EXPECT_TRUE(w->ui.IsActive(std::string(kGarage) + "List/Content/Roadster/Purchased"));
  EXPECT_EQ(w->ui.ReadText(std::string(kGarage) + "Collection"), "2 / 4");
  w->garage->ButtonBuy();  // the buy button is gone; a stray press charges nothing
  w->Settle();

  // The engine screen: the fitted stock engine previews only, the next one is for sale, the
  // rest wait behind the padlock.
  OpenPartScreen(*w, &VehicleCustomizationMenu::Button_OpenVehicleEngineMenu);
  ASSERT_TRUE(w->engineScreen->IsVisible());
  EXPECT_FALSE(w->hub->IsVisible());
  EXPECT_EQ(Offer(*w, "VehicleEngineScreen", "EngineStock"), "none");
  EXPECT_EQ(Offer(*w, "VehicleEngineScreen", "EngineSport"), "padlock none");
  EXPECT_EQ(Offer(*w, "VehicleEngineScreen", "EngineRace"), "padlock none");
  // Asked last on purpose: the labels below and the purchase further down both refer to the part
  // previewed last, which has to be the street engine.
  EXPECT_EQ(Offer(*w, "VehicleEngineScreen", "EngineStreet"), "buy");
  EXPECT_EQ(w->ui.ReadText(std::string(kCard) + "TorqueAdd"), "+25");
  EXPECT_EQ(w->ui.ReadText(std::string(kCard) + "LevelAdd"), "+2");
  EXPECT_EQ(w->ui.ReadText(std::string(kCard) + "SpeedAdd"), "+5");  // 8 km/h x 0.62
  // This engine leaves the rpm at 7000, so there is no difference to show. Horsepower does change,
  // from 373 to 407 once fitted, yet its difference label stays hidden.
  EXPECT_FALSE(w->ui.IsActive(std::string(kCard) + "RpmAdd"));
  EXPECT_FALSE(w->ui.IsActive(std::string(kCard) + "HorsepowerAdd"));

  const auto* street = w->records.engines[1];
  // The price depends on the racing club of the car as well as on the part, so it has to be worked
  // out for the roadster.
  const int32_t upgrade = w->economy->Prices().VehicleCustomizationPrice(street, roadster->racingClubType);
  w->holder->SetPlayerCash(upgrade);
  w->engineScreen->Button_Buy();
  EXPECT_EQ(w->Cash(), 0);
  EXPECT_EQ(w->holder->GetEngineActive(roadster->entityIndex), street->entityIndex);
  EXPECT_EQ(w->audio->Count("Repair"), 1u);
  EXPECT_EQ(Card(*w, "Torque"), "305 Nm");
  // The sum is 406.51, so cutting off the fraction would show 406; the expected 407 pins the
  // rounding.
  EXPECT_EQ(Card(*w, "Horsepower"), "407 HP");  // 305 x 7000 / 5252 = 406.5
  // The fitted engine has moved from the first place to the second, so the offers move along:
  // sport is now for sale and race is still locked.
  EXPECT_EQ(Offer(*w, "VehicleEngineScreen", "EngineStreet"), "none");
  EXPECT_EQ(Offer(*w, "VehicleEngineScreen", "EngineSport"), "buy");
  EXPECT_EQ(Offer(*w, "VehicleEngineScreen", "EngineRace"), "padlock none");

  // A paint tried on the preview car, then put back by Back.
  w->engineScreen->Button_Back();
  EXPECT_TRUE(w->hub->IsVisible());
  w->hub->Button_OpenVehiclePaintMenu();
  w->Settle();
  EXPECT_EQ(Offer(*w, "VehiclePaintScreen", "PaintCrimson"), "buy");
  EXPECT_EQ(w->player->car.paint, "PaintCrimson");
  w->paintScreen->Button_Back();
  // Crimson was only previewed, never paid for, so going back has to reload the look stored for
  // the car.
  EXPECT_EQ(w->player->car.looks.back(), "LoadActive");
  EXPECT_EQ(w->player->car.paint, "PaintFactory");
  EXPECT_TRUE(w->hub->IsVisible());

  // The game started again reads what was bought.
  const int32_t bought = roadster->entityIndex;
  // The first world has to be gone before the next one starts: the managers are reached through
  // single instances, and both worlds use the same folder.
  w.reset();
  GarageWorld again(data.Path());
  EXPECT_TRUE(again.holder->GetVehicleOwned(bought));
  EXPECT_EQ(again.holder->playerVehicleIndex, bought);
  EXPECT_EQ(again.holder->GetEngineActive(bought), 1);
}

// Presses a button only when it accepts input and otherwise returns false without touching it. A
// test can therefore assert that a step is blocked as well as that it works.
bool Press(BootWorld& boot, const std::string& path) {
  auto* button = boot.ui.Find(path).GetComponent<Engine::Button>();
  if (!button || !button->IsInteractable()) return false;
  button->Press();
  return true;
}

// One session from the boot scene, every step a player's press read back through the UI: the
// main menu's garage, another car previewed with its stat card and bought, its engine upgraded
// along the unlock sequence, a paint tried on the preview car and taken back, and the way back to
// the main menu.
TEST(GarageScreensTest, FromTheMainMenuThroughTheGarageAndBack) {
  GarageBootWorld session;
  BootWorld& boot = session.boot;
  boot.LoadBootScene();
  boot.StepUntil([&] {
    const Managers::SceneLoaderManager* loader = Managers::SceneLoaderManager::Instance();
    // The scene's name alone is not enough, since the loader may still be working when the scene
    // is already active. The loader may also not exist yet in the first frames, hence the null
    // check.
    return boot.ActiveSceneName() == "MainMenu" && loader && !loader->processing;
  });
  boot.StepSeconds(1.0f);
  boot.ui.Find("UserProfileScreen/ExtraWindow/Name").GetComponent<Engine::InputField>()->SetText("Racer");
  // The name is submitted before a slot is pressed; the profile then loads, and the wait below
  // lasts until input is free again.
  ASSERT_TRUE(Press(boot, "UserProfileScreen/ExtraWindow/Submit"));
  ASSERT_TRUE(Press(boot, "UserProfileScreen/Window/Slot1"));
  boot.StepUntil([] { return !Loading(); }, 120);
  auto* holder = Progress::DataHolder::Instance();
  auto* economy = Economy::EconomyManager::Instance();

  ASSERT_TRUE(Press(boot, "MainMenuScreen/Window/Garage"));
  EXPECT_FALSE(MainMenuScreen::Instance()->IsVisible());
  boot.StepSeconds(1.0f);
  EXPECT_TRUE(boot.ui.IsActive(std::string(kGarage) + "Customize"));
  EXPECT_EQ(boot.ui.ReadText(std::string(kCard) + "Name"), session.records.cars[0]->entityName);

  const Data::VehicleData* roadster = session.records.cars[1];
  const int32_t price = economy->Prices().VehiclePrice(roadster->priceTier);
  // Exactly the price, so the purchase must go through and leave zero.
  holder->SetPlayerCash(price);
  ASSERT_TRUE(Press(boot, std::string(kGarage) + "Next"));
  EXPECT_FALSE(Press(boot, std::string(kGarage) + "Next"));  // input waits for the preview
  boot.StepSeconds(1.0f);
  EXPECT_EQ(boot.ui.ReadText(std::string(kCard) + "Name"), roadster->entityName);
  EXPECT_EQ(boot.ui.ReadText(std::string(kCard) + "Horsepower"), "373 HP");
  ASSERT_TRUE(Press(boot, std::string(kGarage) + "Buy"));
  EXPECT_EQ(holder->GetPlayerCash(), 0);
  EXPECT_TRUE(holder->GetVehicleOwned(roadster->entityIndex));
  EXPECT_EQ(holder->playerVehicleIndex, roadster->entityIndex);
  EXPECT_TRUE(boot.ui.IsActive("OverlayScreen/LoadingIcon"));  // saved

  ASSERT_TRUE(Press(boot, std::string(kGarage) + "Customize"));
  ASSERT_TRUE(Press(boot, "VehicleCustomizationMenu/Window/Engine"));
  boot.StepSeconds(1.0f);
  const auto* street = session.records.engines[1];
  holder->SetPlayerCash(economy->Prices().VehicleCustomizationPrice(street, roadster->racingClubType));
  EXPECT_FALSE(boot.ui.IsActive("VehicleEngineScreen/Window/Buy"));  // the fitted stock engine
  ASSERT_TRUE(Press(boot, "VehicleEngineScreen/Window/Next"));
  EXPECT_EQ(boot.ui.ReadText(std::string(kCard) + "TorqueAdd"), "+25");
  ASSERT_TRUE(Press(boot, "VehicleEngineScreen/Window/Buy"));
  EXPECT_EQ(holder->GetPlayerCash(), 0);
  EXPECT_EQ(holder->GetEngineActive(roadster->entityIndex), street->entityIndex);
  EXPECT_EQ(boot.ui.ReadText(std::string(kCard) + "Torque"), "305 Nm");
  // With the second engine fitted, the third loses its whole lock and the fourth keeps its
  // padlock. Here the parent object is checked for sport, and the padlock inside it for race.
  EXPECT_FALSE(boot.ui.IsActive("VehicleEngineScreen/Window/List/Content/EngineSport/Lock"));
  EXPECT_TRUE(boot.ui.IsActive("VehicleEngineScreen/Window/List/Content/EngineRace/Lock/Padlock"));
  ASSERT_TRUE(Press(boot, "VehicleEngineScreen/Window/Next"));
  EXPECT_TRUE(boot.ui.IsActive("VehicleEngineScreen/Window/Buy"));  // the sport engine is next

  // Back leads from a part screen to the hub, not to the garage, so the paint button can be
  // pressed straight away.
  ASSERT_TRUE(Press(boot, "VehicleEngineScreen/Window/Back"));
  ASSERT_TRUE(Press(boot, "VehicleCustomizationMenu/Window/Paint"));
  boot.StepSeconds(1.0f);
  ASSERT_TRUE(Press(boot, "VehiclePaintScreen/Window/Next"));
  EXPECT_EQ(session.player->car.paint, "PaintCrimson");
  ASSERT_TRUE(Press(boot, "VehiclePaintScreen/Window/Back"));
  EXPECT_EQ(session.player->car.paint, "PaintFactory");

  ASSERT_TRUE(Press(boot, "VehicleCustomizationMenu/Window/Garage"));
  boot.StepSeconds(1.0f);
  ASSERT_TRUE(Press(boot, std::string(kGarage) + "Back"));
  EXPECT_TRUE(MainMenuScreen::Instance()->IsVisible());
  // The card is not part of the garage window, so leaving the garage has to hide it separately.
  EXPECT_FALSE(boot.ui.IsActive("VehicleDataUi/Panel"));
}

// Who owns what: free records, recorded paints across cars, free paints that still have to be
// bought, sequences with nothing owned, and the paint and vinyl rules of select.
TEST(GarageScreensTest, OwnershipRules) {
  // One rule each: act brings about the ownership and opens the screens on a garage already
  // showing, and check reads the outcome and may press on from there.
  struct Case {
    const char* rule;
    std::function<void(GarageWorld&)> act;
    std::function<void(GarageWorld&)> check;
  };
  const std::vector<Case> cases = {
      {"a free car is owned without a flag", [](GarageWorld&) {},
       [](GarageWorld& w) {
         // The holder has no ownership flag for the free car, yet the list marks it as purchased.
         // Code that asks only for the flag would take this car for unowned.
         EXPECT_FALSE(w.holder->GetVehicleOwned(0));
         EXPECT_TRUE(w.ui.IsActive(std::string(kGarage) + "List/Content/Hatchback/Purchased"));
         EXPECT_FALSE(w.ui.IsActive(std::string(kGarage) + "List/Content/Hatchback/PriceTag"));
         EXPECT_TRUE(w.ui.IsActive(std::string(kGarage) + "List/Content/Roadster/PriceTag"));
       }},
      {"a paint bought on one car is owned on another",
       [](GarageWorld& w) {
         // The roadster is handed over directly, so that it can be selected later without buying
         // it first.
         w.holder->SetVehicleOwned(1, true);
         OpenPartScreen(w, &VehicleCustomizationMenu::Button_OpenVehiclePaintMenu);
         // Called only to preview crimson, which makes it the part that Button_Buy pays for.
         Offer(w, "VehiclePaintScreen", "PaintCrimson");
         w.holder->SetPlayerCash(1000000);
         w.paintScreen->Button_Buy();
         w.paintScreen->Button_Back();
         w.hub->Button_OpenVehicleSelectionMenu();
         w.Settle();
         Preview(w, "Roadster");
         // Selecting makes the roadster the active car; the paint screen opened next then works on
         // it instead of the hatchback.
         w.garage->ButtonSelect();
         OpenPartScreen(w, &VehicleCustomizationMenu::Button_OpenVehiclePaintMenu);
       },
       [](GarageWorld& w) {
         EXPECT_EQ(w.paintScreen->customizationOwnerEntity, w.Car("Roadster"));
         // Crimson was paid for on the hatchback and is not fitted here, so it can be selected.
         // Ocean was never bought on either car and is still for sale.
         EXPECT_EQ(Offer(w, "VehiclePaintScreen", "PaintCrimson"), "select");
         EXPECT_EQ(Offer(w, "VehiclePaintScreen", "PaintOcean"), "buy");
       }},
      {"a free paint that is not the car's default is bought, for nothing",
       [](GarageWorld& w) {
         auto* ocean = w.records.paints[2];
         // The record is changed before the paint screen opens, so the offer is judged with the
         // new price.
         ocean->priceTier = Data::PartPriceTier::Free;
         ocean->currencyType = Data::CurrencyType::None;
         OpenPartScreen(w, &VehicleCustomizationMenu::Button_OpenVehiclePaintMenu);
       },
       [](GarageWorld& w) {
         const int32_t cash = w.Cash();
         EXPECT_EQ(Offer(w, "VehiclePaintScreen", "PaintOcean"), "buy");
         w.paintScreen->Button_Buy();
         // Unlike a free car, a free paint counts as owned only once the purchase has set its
         // flag, even though the cash does not change.
         EXPECT_TRUE(w.holder->GetCustomizationOwned(w.records.paints[2]->entityIndex));
         EXPECT_EQ(w.holder->GetPaintActive(0), w.records.paints[2]->entityIndex);
         EXPECT_EQ(w.Cash(), cash);
         EXPECT_EQ(w.audio->Count("Paint"), 1u);
       }},
      {"a sequence with nothing active or owned unlocks only its second part",
       [](GarageWorld& w) {
         Data::VehicleData* hatchback = w.Car("Hatchback");
         // Three edits take away every way to hold an engine: the car has no default one, the
         // first in the list is no longer free, and the active index 99 matches no record.
         hatchback->engine = nullptr;
         w.records.engines[0]->priceTier = Data::PartPriceTier::CashT1;
         w.holder->SetEngineActive(0, 99);
         OpenPartScreen(w, &VehicleCustomizationMenu::Button_OpenVehicleEngineMenu);
       },
       [](GarageWorld& w) {
         // The path falls back to its start: the offers are the same as if the first engine were
         // fitted, so the second part can be bought and the player is not stuck.
         EXPECT_EQ(Offer(w, "VehicleEngineScreen", "EngineStock"), "none");
         EXPECT_EQ(Offer(w, "VehicleEngineScreen", "EngineStreet"), "buy");
         EXPECT_EQ(Offer(w, "VehicleEngineScreen", "EngineSport"), "padlock none");
       }},
      {"a plain paint puts the default vinyl back; a vinyl leaves the paint",
       [](GarageWorld& w) {
         const int32_t stripes = w.records.vinyls[1]->entityIndex;
         const int32_t crimson = w.records.paints[1]->entityIndex;
         // Both parts are marked as owned so that the screens offer "select"; buying would test a
         // different path.
         w.holder->SetCustomizationOwned(stripes, true);
         w.holder->SetCustomizationOwned(crimson, true);
         w.holder->SetVinylActive(0, stripes);
         OpenPartScreen(w, &VehicleCustomizationMenu::Button_OpenVehiclePaintMenu);
         EXPECT_EQ(Offer(w, "VehiclePaintScreen", "PaintCrimson"), "select");
         w.paintScreen->Button_Select();
       },
       [](GarageWorld& w) {
         EXPECT_EQ(w.holder->GetPaintActive(0), w.records.paints[1]->entityIndex);
         // Selecting the paint also reset the stored vinyl from the stripes to the first vinyl
         // record.
         EXPECT_EQ(w.holder->GetVinylActive(0), w.records.vinyls[0]->entityIndex);
         w.paintScreen->Button_Back();
         w.hub->Button_OpenVehicleVinylMenu();
         w.Settle();
         // The stripes stay owned after being taken off, so they are selected again without
         // paying. This time only the vinyl changes and crimson stays.
         EXPECT_EQ(Offer(w, "VehicleVinylScreen", "VinylStripes"), "select");
         w.vinylScreen->Button_Select();
         EXPECT_EQ(w.holder->GetVinylActive(0), w.records.vinyls[1]->entityIndex);
         EXPECT_EQ(w.holder->GetPaintActive(0), w.records.paints[1]->entityIndex);
       }},
      {"selecting the empty vinyl shows the car without one",
       [](GarageWorld& w) {
         const int32_t stripes = w.records.vinyls[1]->entityIndex;
         w.holder->SetCustomizationOwned(stripes, true);
         w.holder->SetVinylActive(0, stripes);
         OpenPartScreen(w, &VehicleCustomizationMenu::Button_OpenVehicleVinylMenu);
         // The stripes are confirmed on the car first, so that their absence in the check is a
         // real change.
         EXPECT_EQ(w.player->car.vinyl, "VinylStripes");
         // No ownership flag was set for this entry, yet it can be selected rather than bought.
         EXPECT_EQ(Offer(w, "VehicleVinylScreen", "VinylNone"), "select");
         w.vinylScreen->Button_Select();
       },
       [](GarageWorld& w) {
         EXPECT_EQ(w.holder->GetVinylActive(0), w.records.vinyls[0]->entityIndex);
         EXPECT_EQ(w.player->car.vinyl, "");
         EXPECT_EQ(w.player->car.paint, "PaintFactory");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // A fresh folder and world for each case keep purchases from leaking into the next. The folder
    // is declared first so that it outlives the world that writes into it.
    TempFolder data;
    GarageWorld w(data.Path());
    OpenGarage(w);
    c.act(w);
    c.check(w);
  }
}

// The upgrade path of five engines with the third one fitted: every part up to the fitted one
// previews only, the next is for sale, the last shows the padlock; buying moves the path on.
TEST(GarageScreensTest, UnlockSequenceMovesOnWithEachUpgrade) {
  TempFolder data;
  // The world's records hold only a plain pointer to this engine. It is declared before the world
  // so that it is destroyed after it.
  auto extra = std::make_unique<Data::EngineCustomizationData>();
  GarageWorld w(data.Path(), [&extra](GarageRecords& r) {
    extra->SetName("EngineTrack");
    extra->entityIndex = 4;
    extra->currencyType = Data::CurrencyType::Cash;
    extra->priceTier = Data::PartPriceTier::CashT5;
    r.engines.push_back(extra.get());
  });
  // Set before the garage opens, so the screens start with the third engine, index 2, as the
  // fitted one.
  w.holder->SetEngineActive(0, 2);
  OpenGarage(w);
  OpenPartScreen(w, &VehicleCustomizationMenu::Button_OpenVehicleEngineMenu);
  const std::vector<std::string> parts = {"EngineStock", "EngineStreet", "EngineSport", "EngineRace", "EngineTrack"};
  std::vector<std::string> offers;
  for (const std::string& part : parts) offers.push_back(Offer(w, "VehicleEngineScreen", part));
  // With index 2 fitted, indices 0 to 2 have nothing to offer, 3 is the next step and 4 waits
  // behind it.
  EXPECT_EQ(offers, (std::vector<std::string>{"none", "none", "none", "buy", "padlock none"}));

  w.holder->SetPlayerCash(10000000);
  // The loop above left the last engine previewed. Previewing the race engine again makes it the
  // one that is bought.
  Offer(w, "VehicleEngineScreen", "EngineRace");
  // Cash and crypto are both filled, so the purchase goes through whichever of the two the race
  // engine costs.
  w.holder->SetPlayerCrypto(10000000);
  w.engineScreen->Button_Buy();
  EXPECT_EQ(w.holder->GetEngineActive(0), 3);
  offers.clear();
  for (const std::string& part : parts) offers.push_back(Offer(w, "VehicleEngineScreen", part));
  EXPECT_EQ(offers, (std::vector<std::string>{"none", "none", "none", "none", "buy"}));
  EXPECT_TRUE(w.ui.IsActive("VehicleEngineScreen/Window/List/Content/EngineRace/Selected"));
}

// The stat card's totals, units and difference labels.
TEST(GarageScreensTest, StatCardTextsFollowThePartsAndTheUnitSetting) {
  TempFolder data;
  GarageWorld w(data.Path());
  OptionsValues* options = OptionsValues::Instance();  // the options screen's
  Data::VehicleData car;
  car.entityName = "Test car";
  car.defaultTorque = 400;
  car.defaultRpm = 6500;
  car.defaultMaxSpeed = 250;
  car.entityIndex = 0;  // the hatchback's parts are fitted: stock parts add nothing
  struct Unit {
    int32_t measurement;
    const char* speed;
  };
  w.card->ShowVehicleDataPanel(true);
  // A marker text: the first unit tried, 2, must leave the speed label untouched, and the marker
  // shows that it did.
  w.card->vehicleSpeed->SetText("before");
  // The order matters. Unit 2 has to come while the marker is still there, and 7 comes after 0, so
  // it expects the 155 MPH (250 x 0.62) already on the label.
  for (const Unit& u : {Unit{2, "before"}, Unit{1, "250 KMH"}, Unit{0, "155 MPH"}, Unit{7, "155 MPH"}}) {
    SCOPED_TRACE(u.measurement);
    options->measurement = u.measurement;
    w.card->SetVehicleSelectUi(&car);
    EXPECT_EQ(Card(w, "Horsepower"), "495 HP");  // 400 x 6500 / 5252 = 495.05
    EXPECT_EQ(Card(w, "Speed"), u.speed);
  }

  // Against the fitted street engine (+25 Nm, +8 km/h, 2 points).
  w.holder->SetEngineActive(0, 1);
  struct Diff {
    int32_t engine;  // list position of the previewed engine
    int32_t measurement;
    const char* torque;  // "" when hidden
    const char* speed;
    const char* level;
  };
  // The last row depends on the one before it: its "-5" is the text left by the stock engine in
  // MPH, while torque and level are updated as usual. Moving or inserting rows changes what it
  // must expect.
  const Diff diffs[] = {
      {1, 1, "", "", ""},         // the fitted engine: every label hidden
      {0, 1, "-25", "-8", "-2"},  // weaker
      {2, 1, "+25", "+8", "+2"},  // stronger
      {0, 0, "-25", "-5", "-2"},  // 8 km/h x 0.62 = 4.96
      {3, 2, "+50", "-5", "+4"},  // any other unit keeps the speed label's text
  };
  for (const Diff& d : diffs) {
    // Engine and unit are packed into one number for the failure message: engine 3 with unit 2
    // reads 32.
    SCOPED_TRACE(d.engine * 10 + d.measurement);
    options->measurement = d.measurement;
    // The car is shown again before each preview, so the totals and the unit are fresh when the
    // difference is worked out.
    w.card->SetVehicleSelectUi(&car);
    w.card->SetPreview(w.records.engines[static_cast<size_t>(d.engine)]);
    using Label = std::pair<const char*, const char*>;
    for (const auto& [label, text] :
         {Label{"TorqueAdd", d.torque}, Label{"SpeedAdd", d.speed}, Label{"LevelAdd", d.level}}) {
      // A hidden label counts as empty, so old text left in it does not matter.
      const std::string shown = w.ui.IsActive(std::string(kCard) + label) ? Card(w, label) : "";
      EXPECT_EQ(shown, text) << label;
    }
    EXPECT_FALSE(w.ui.IsActive(std::string(kCard) + "HorsepowerAdd"));
  }
  // The race engine's "+50" was showing until now, so this proves that clearing the preview hides
  // the label.
  w.card->SetPreview(nullptr);
  EXPECT_FALSE(w.ui.IsActive(std::string(kCard) + "TorqueAdd"));
}

TEST(GarageScreensTest, NumberTexts) {
  using Price = std::pair<int32_t, const char*>;
  // The pair 999 and 1000 marks where grouping begins, and 1500000 shows that a second space is
  // put in.
  for (const auto& [price, text] : {Price{900, "900"}, Price{999, "999"}, Price{1000, "1 000"}, Price{20000, "20 000"},
                                    Price{1500000, "1 500 000"}})
    EXPECT_EQ(GarageTexts::Price(price), text);
  EXPECT_EQ(GarageTexts::CollectionText(3, 25), "3 / 25");
  EXPECT_FLOAT_EQ(GarageTexts::CollectionFill(3, 25), 0.12f);
  // An empty list reads 0 of 0 with an empty bar instead of dividing by zero.
  EXPECT_EQ(GarageTexts::CollectionText(0, 0), "0 / 0");
  // Compared exactly: a division of zero by zero would give a NaN, which equals nothing and would
  // fail here.
  EXPECT_EQ(GarageTexts::CollectionFill(0, 0), 0.0f);
}

// The avatar menu: buying and selecting write the template name into the character save with
// one select report each; a refused buy changes nothing; no step past the last entry.
TEST(GarageScreensTest, AvatarBuySelectAndBrowse) {
  TempFolder data;
  GarageWorld w(data.Path());
  w.avatars->Show();
  w.Settle();
  EXPECT_EQ(w.player->calls.back(), "SpawnAvatar:AvatarDriver");
  // The avatar shown at opening is the active one, so there is nothing to buy or select.
  EXPECT_FALSE(w.ui.IsActive("AvatarSelectionMenu/Window/Select"));
  EXPECT_FALSE(w.ui.IsActive("AvatarSelectionMenu/Window/Buy"));

  w.avatars->ButtonNext();
  w.Settle();
  const Data::AvatarData* mechanic = w.records.avatars[1];
  const int32_t price = w.economy->Prices().AvatarPrice(mechanic->priceTier);
  EXPECT_TRUE(w.ui.IsActive("AvatarSelectionMenu/Window/Buy"));
  // This avatar is paid for in crypto, and one unit too little must lead to the store with nothing
  // written.
  w.holder->SetPlayerCrypto(price - 1);
  w.avatars->ButtonBuy();
  EXPECT_TRUE(w.store->IsVisible());
  EXPECT_FALSE(w.holder->GetAvatarOwned(mechanic->entityIndex));
  EXPECT_EQ(w.holder->playerAvatarIndex, 0);
  EXPECT_TRUE(w.player->avatarSaves.empty());
  w.store->Hide();

  w.holder->SetPlayerCrypto(price);
  w.avatars->ButtonBuy();
  EXPECT_EQ(w.holder->GetPlayerCrypto(), 0);
  EXPECT_TRUE(w.holder->GetAvatarOwned(mechanic->entityIndex));
  EXPECT_EQ(w.holder->playerAvatarIndex, mechanic->entityIndex);
  // The character save gets the prefab name, not the index, and gets it once for the purchase.
  EXPECT_EQ(w.player->avatarSaves, (std::vector<std::string>{mechanic->entityPrefabName}));
  EXPECT_EQ(w.Events("select_content"), 1u);

  w.avatars->ButtonPrevious();
  w.Settle();
  EXPECT_TRUE(w.ui.IsActive("AvatarSelectionMenu/Window/Select"));
  // Going back to the first avatar costs nothing but is still a change, so it adds a second save
  // and a second report.
  w.avatars->ButtonSelect();
  EXPECT_EQ(w.holder->playerAvatarIndex, 0);
  EXPECT_EQ(w.player->avatarSaves.size(), 2u);
  EXPECT_EQ(w.Events("select_content"), 2u);

  // Two steps from index 0 reach the last entry, index 2. Settling after each press lets that
  // preview finish before the next one.
  for (int i = 0; i < 2; ++i) {
    w.avatars->ButtonNext();
    w.Settle();
  }
  // The call count is taken at the last entry. If it stays the same, the extra presses did not
  // even spawn the same avatar again.
  const size_t spawns = w.player->calls.size();
  EXPECT_FALSE(w.avatars->SelectNext());
  w.avatars->ButtonNext();
  w.Settle();
  EXPECT_EQ(w.player->calls.size(), spawns);
  EXPECT_EQ(w.avatars->currentSelection, 2);

  w.avatars->Hide();
  // Hiding the menu has to release the preview avatar, or it would be left in the scene.
  EXPECT_EQ(w.player->calls.back(), "ReleaseAvatar");
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
