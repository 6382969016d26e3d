/*
 * Runs the store screen, the wallet and the links screen together in one headless world and checks
 * the effects of pressing real scene buttons. A press on the ad offer starts a rewarded view, the
 * ad network's answer arrives on a later step of the world, and then cash, save file, toast,
 * events and further ad loads are compared with their values before the press. Ad outcomes other
 * than a watched view are queued before the press that is to meet them. The remaining tests cover
 * a purchase without an opened store, a refused purchase elsewhere that brings the store up, and
 * the outgoing links.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/services/LocalPlatformBackends.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/util/NumberText.h"
#include "progress/save/GameData.h"
#include "screens/garage/CrossPromoScreen.h"
#include "screens/garage/StoreButton.h"
#include "support/WalletWorld.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Interface {
namespace {

constexpr const char* kOffer = "StoreScreen/Window/Offers/CashForAds";

// Declaration order matters: the wallet world is built on the folder's path and the reward is read
// from that world's economy. Destruction runs the other way, so the folder is still there while
// the world shuts down.
struct StoreTest : ::testing::Test {
  TempFolder data;
  WalletWorld w{data.Path()};
  int32_t reward = w.economy->Tuning().CurCashForAds();

  // The button is dereferenced unchecked, so the path must name an object that carries one.
  void Press(const std::string& path) { w.ui.Find(path).GetComponent<Engine::Button>()->Press(); }
  void OpenStore() {
    w.store->Show();
    w.Step(0.2f);  // the first offer becomes current 0.1 s after opening
  }
  int32_t SavedCash() { return Progress::GameData::GetCash(w.holder->ProfileName()); }
};

TEST_F(StoreTest, AWatchedAdPaysTheOfferOnceSavesItAndReportsOneAdsEvent) {
  EXPECT_EQ(w.ads->loads, std::vector<std::string>{"Rewarded_Android"});  // loaded once initialised
  OpenStore();
  EXPECT_EQ(w.ui.ReadText(std::string(kOffer) + "/Earning"), Engine::NumberText::Spaced(reward, 0));
  EXPECT_FALSE(w.ui.IsActive(std::string(kOffer) + "/SaleFrame"));
  // Sampled after the store has opened, so the difference below comes from the ad alone.
  const int32_t cash = w.holder->playerCash;

  Press(kOffer);
  w.Step(0.1f);  // the network's reports reach the main loop
  EXPECT_EQ(w.holder->playerCash, cash + reward);
  EXPECT_EQ(SavedCash(), cash + reward);
  EXPECT_EQ(w.NewestToast(), "+ " + Engine::NumberText::Spaced(reward, 0));
  EXPECT_EQ(w.Events("ads"), 1u);
  // The paid offer is no longer pending, which is why the second view further down adds no cash.
  EXPECT_EQ(w.store->pendingStoreItem.Get(), nullptr);
  EXPECT_EQ(w.ads->loads.size(), 2u);  // loaded again for the next view

  // A view completed with nothing pending grants nothing but is still reported.
  w.adManager->ShowRewardAd();
  w.Step(0.1f);
  EXPECT_EQ(w.holder->playerCash, cash + reward);
  EXPECT_EQ(w.Events("ads"), 2u);
}

TEST_F(StoreTest, ASkippedAdGrantsNothingAndTheNextPressLoadsThenShows) {
  OpenStore();
  const int32_t cash = w.holder->playerCash;
  // The queued result serves one show. The second press queues nothing and ends as a watched view.
  w.ads->shows.push_back({Engine::AdsShowCompletionState::Skipped, false, std::nullopt});
  Press(kOffer);
  w.Step(0.1f);
  EXPECT_EQ(w.holder->playerCash, cash);
  EXPECT_EQ(w.Events("ads"), 0u);
  EXPECT_EQ(w.ads->loads.size(), 1u);  // nothing reloaded after a skip
  EXPECT_NE(w.store->pendingStoreItem.Get(), nullptr);

  Press(kOffer);
  w.Step(0.1f);
  EXPECT_EQ(w.ads->loads.size(), 3u);  // loaded for this press, then again after the watched view
  EXPECT_EQ(w.ads->shown.size(), 2u);
  EXPECT_EQ(w.holder->playerCash, cash + reward);
  EXPECT_EQ(w.Events("ads"), 1u);
}

TEST_F(StoreTest, AFailedShowGrantsNothingAndIsLogged) {
  OpenStore();
  const int32_t cash = w.holder->playerCash;
  // The state says Completed but an error comes with it: the error decides, and no cash is paid.
  w.ads->shows.push_back({Engine::AdsShowCompletionState::Completed, false, Engine::AdsShowError::NoConnection});
  Engine::LogCapture log;
  Press(kOffer);
  w.Step(0.1f);
  EXPECT_EQ(w.holder->playerCash, cash);
  EXPECT_TRUE(log.Contains("Error showing Ad Unit Rewarded_Android: "));
}

TEST_F(StoreTest, BuyingBeforeTheFirstOpeningPlaysTheFailedSound) {
  const size_t failed = w.audio->Count("Failed");
  // Called directly, without opening the store first, so no offer has become current. The purchase
  // stops at the sound, before an ad is shown or an item is left pending.
  w.store->ButtonBuy();
  EXPECT_EQ(w.audio->Count("Failed"), failed + 1);
  EXPECT_TRUE(w.ads->shown.empty());
  EXPECT_EQ(w.store->pendingStoreItem.Get(), nullptr);
}

// A cash purchase in another screen that the wallet refuses opens the store on top of it.
TEST_F(StoreTest, ARefusedCashPurchaseOpensTheStoreOverTheScreenThatAsked) {
  Engine::GameObject* garageObject =
      w.world.Service<Engine::ContentStore>().FindTemplate("ScreenTemplate")->Instantiate();
  garageObject->SetName("Garage");
  auto* garage = garageObject->GetComponent<ScreenBase>();
  garage->Show();
  // 10 in the wallet against a price of 5000 forces the refusal, and the 10 must still be there
  // afterwards.
  w.holder->playerCash = 10;
  EXPECT_FALSE(w.economy->DeductCash(5000, "Roadster"));
  EXPECT_TRUE(garage->IsVisible());
  EXPECT_TRUE(w.store->IsVisible());
  const InterfaceManager* manager = InterfaceManager::Instance();
  // The list of active screens ends with the topmost one. The garage stays in it, visible, beneath
  // the store.
  ASSERT_EQ(manager->activeScreens.size(), 2u);
  EXPECT_EQ(manager->activeScreens.back().Get(), w.store);
  EXPECT_GT(w.store->canvas->sortingOrder, garage->canvas->sortingOrder);
  EXPECT_EQ(w.holder->playerCash, 10);
}

TEST_F(StoreTest, TheLinksScreenOpensEachLinkAndReportsItsClick) {
  auto backend = std::make_unique<Engine::FakeUrlBackend>();
  // Ownership moves to the opener on the next line, so the pointer for reading the opened
  // addresses has to be taken first.
  Engine::FakeUrlBackend* urls = backend.get();
  w.world.Service<Engine::UrlOpener>().SetBackend(std::move(backend));
  CrossPromoScreen* links = CrossPromoScreen::Instance();
  ASSERT_NE(links, nullptr);
  links->Show();
  EXPECT_FALSE(w.ui.IsActive("CrossPromoScreen/Window/IosBlock"));
  EXPECT_TRUE(w.ui.IsActive("CrossPromoScreen/Window/AndroidBlock"));
  Press("CrossPromoScreen/Window/Social/Facebook");
  Press("CrossPromoScreen/Window/Social/PrivacyPolicy");
  // Stops the test here if the list is empty, because entry 0 is used next for both the button
  // name and the expected address.
  ASSERT_FALSE(links->promotedApps.empty());
  Press("CrossPromoScreen/Window/AndroidBlock/" + links->promotedApps[0].button);
  EXPECT_EQ(urls->opened,
            (std::vector<std::string>{links->facebookUrl, links->privacyPolicyUrl, links->promotedApps[0].url}));
  EXPECT_EQ(w.Events("social"), 2u);
  EXPECT_EQ(w.Events("crossPromo"), 1u);
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
