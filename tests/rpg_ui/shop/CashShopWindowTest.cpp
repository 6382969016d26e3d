// The shipped cash-shop window in one world, its answers handed in by the test: the list rebuilt
// from the answer's ids with the selection kept by position, the dialogs each answer opens, the
// listeners it keeps however often it is activated, and the external icons fetched from a
// loopback HTTP server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/items/CashShopDatabase.h"
#include "definitions/items/CashShopItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "net/messages/GameMessages.h"
#include "rpg_ui/shop/ShopWindowKit.h"
#include "screens/shop/UICashShop.h"
#include "screens/shop/UICashShopItem.h"
#include "screens/shop/UICashShopSelectionManager.h"
#include "support/GameInstanceBuilder.h"
#include "support/LoopbackHttpServer.h"
#include "support/PngBytes.h"
#include "ui/kit/TextWrapper.h"

namespace ShopTesting {
namespace {

using Varkendel::ResponseCashShopBuyMessage;
using Varkendel::ResponseCashShopInfoMessage;
using Varkendel::UICashShop;
using Varkendel::UICashShopItem;
using Varkendel::UICashShopSelectionManager;
using Code = Engine::AckResponseCode;
using BuyError = ResponseCashShopBuyMessage::Error;
using InfoError = ResponseCashShopInfoMessage::Error;

// Drives the cash-shop window without a server: the fixture registers four offers, shows the
// window in a single world and keeps that world's scope open throughout. Information and purchase
// answers are passed straight to the window's response handlers, and the outcome is read back
// through the UI driver as row titles, dialog title, cash text and messages. Rows are addressed by
// names that the answer helper gives them by position, so an answer has to come before any click
// on a row. Layout and finished icon downloads need frames, which the tests step themselves.
class CashShopWindowTest : public ::testing::Test {
 protected:
  // The order of these members matters: the scope needs the world, and the game instance is built
  // while the scope is open. Destruction runs in reverse, so the windows go before the offers they
  // show, and the world goes last.
  Engine::World world;
  Engine::World::Scope scope{world};
  Varkendel::GameInstance* instance = TestSupport::GameInstanceBuilder{}.Build(world);
  CashShopDatabase database;
  // Owns the records; the database and the registry hold plain pointers to them. Each record has
  // its own allocation, so growing the vector does not move it.
  std::vector<std::unique_ptr<CashShopItem>> offers;
  std::unique_ptr<ShopWindows> windows;
  UICashShop* shop = nullptr;
  UICashShopSelectionManager* manager = nullptr;

  void SetUp() override {
    // The offers and the database are in place before the first frame runs and before the window
    // is made.
    for (const char* name : {"Apple", "Bread", "Cheese", "Dates"}) Offer(name, 1250);
    instance->cashShopDatabase = &database;
    Frame();
    windows = std::make_unique<ShopWindows>(world);
    shop = windows->Make<UICashShop>("CashShop");
    ASSERT_NE(shop, nullptr);
    shop->Show();
    manager = shop->CacheCashShopSelectionManager();
    Frame();
  }
  CashShopItem* Offer(const std::string& name, int32_t price, const std::string& iconUrl = "") {
    auto offer = std::make_unique<CashShopItem>();
    offer->SetName(name);
    offer->entityName = name;
    offer->entityDescription = "All about " + name;
    offer->sellPrice = price;
    offer->externalIconUrl = iconUrl;
    database.cashStopItems.push_back(offer.get());
    // As the game data's load fills the registry from the database.
    Varkendel::GameInstance::CashShopItems().TryAdd(offer->DataId(), offer.get());
    offers.push_back(std::move(offer));
    // The local pointer is empty after the move, so the result is taken from the vector, which
    // keeps ownership.
    return offers.back().get();
  }
  // An unregistered name is not an error here: "Nobody" turns into an id missing from the
  // registry, which lets a test put unknown offers into an answer just by naming them.
  int32_t Id(const std::string& name) const {
    for (const auto& offer : offers)
      if (offer->Id() == name) return offer->DataId();
    return 424242;  // an id nobody knows
  }
  void Frame() { world.Step(1.0f / 60); }

  // An information answer with the named offers; the rows are named Row0, Row1, ... after it.
  void Answer(const std::vector<std::string>& names, int32_t cash = 0, Code code = Code::Success,
              InfoError error = InfoError::None, bool settle = true) {
    ResponseCashShopInfoMessage message;
    message.error = error;
    message.cash = cash;
    for (const std::string& name : names) message.cashShopItemIds.push_back(Id(name));
    shop->ResponseCashShopInfo(code, message);
    // Renamed after every answer, because a reused row may stand at another position than before
    // and the UI paths must follow the list order.
    for (int32_t i = 0; i < manager->Count(); ++i) manager->Get(i)->GetGameObject().SetName("Row" + std::to_string(i));
    // The icon test stops here to look at the rows while no frame has yet run.
    if (!settle) return;
    Frame();
    Frame();  // the list's layout runs after the frame
  }
  std::string Row(int32_t index) const { return "CashShop/Window/Items/Row" + std::to_string(index); }
  std::vector<std::string> Rows() const {
    std::vector<std::string> titles;
    // Goes by the manager's count, so pooled rows left from a longer list are not read.
    for (int32_t i = 0; i < manager->Count(); ++i) titles.push_back(windows->Ui().ReadText(Row(i) + "/Title"));
    return titles;
  }
  // The detail dialog's title, or "-" while it is hidden.
  std::string Dialog() const {
    return windows->Ui().IsActive("CashShop/Window/ItemDialog")
               ? windows->Ui().ReadText("CashShop/Window/ItemDialog/Title")
               : "-";
  }
  // Gives -1 when no row is selected.
  int32_t Selected() const { return manager->IndexOf(manager->SelectedUI()); }
};

TEST_F(CashShopWindowTest, TheListFollowsTheAnswersAndKeepsTheSelectionByPosition) {
  struct Step {
    const char* what;
    std::vector<std::string> ids;
    int32_t cash;
    int32_t click;  // the row clicked after the answer, -1 for none
    std::vector<std::string> rows;
    int32_t selected;
    std::string dialog;
    std::string cashText;
  };
  // The steps share one window and build on each other. The click on row 1 selects Bread; the next
  // answer has Dates there, so Dates is shown. Of the third answer's four ids two are known, and
  // position 1 among those is Apple. The single row of the fourth has no position 1, so the
  // selection ends and the dialog hides.
  const Step steps[] = {
      {"the first answer, a row clicked",
       {"Apple", "Bread", "Cheese"},
       1500,
       1,
       {"Apple", "Bread", "Cheese"},
       1,
       "Bread",
       "1,500"},
      {"another offer at the selected position",
       {"Apple", "Dates", "Cheese"},
       1500,
       -1,
       {"Apple", "Dates", "Cheese"},
       1,
       "Dates",
       "1,500"},
      {"ids the client does not know are left out",
       {"Nobody", "Cheese", "Nothing", "Apple"},
       7,
       -1,
       {"Cheese", "Apple"},
       1,
       "Apple",
       "7"},
      {"the list shrinks past the selection", {"Dates"}, 7, -1, {"Dates"}, -1, "-", "7"},
      {"a click selects again", {"Dates", "Apple"}, 7, 0, {"Dates", "Apple"}, 0, "Dates", "7"},
      {"no ids at all", {}, 1234567, -1, {}, -1, "-", "1,234,567"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Answer(s.ids, s.cash);
    // Steps without a click prove that the selection was carried over from the step before.
    if (s.click >= 0) {
      EXPECT_TRUE(windows->Ui().Click(Row(s.click)));
      Frame();
    }
    EXPECT_EQ(Rows(), s.rows);
    EXPECT_EQ(Selected(), s.selected);
    EXPECT_EQ(Dialog(), s.dialog);
    EXPECT_EQ(windows->Ui().ReadText("CashShop/Window/Cash"), s.cashText);
  }
  // Rows left over are pooled, not destroyed.
  EXPECT_FALSE(windows->Ui().IsActive(Row(0)));
}

TEST_F(CashShopWindowTest, EveryAnswerOpensItsDialogAndOnlyACleanSuccessCounts) {
  // The known state a rejected answer must leave untouched: two rows and a cash of 300.
  Answer({"Apple", "Bread"}, 300);
  struct InfoCase {
    const char* what;
    Code code;
    InfoError error;
    std::string message;
    bool applied;
  };
  // Only Success together with no error is applied. Timeout has its own text, and the other
  // failures, even a code outside the named ones, share one.
  const InfoCase infos[] = {
      {"a timeout", Code::Timeout, InfoError::None, "Connection timeout", false},
      {"a refusal", Code::Error, InfoError::UserNotFound, "Can't retrieve shop info", false},
      {"a success carrying an error", Code::Success, InfoError::NotAvailable, "Can't retrieve shop info", false},
      {"the default code", Code::Default, InfoError::None, "Can't retrieve shop info", false},
      {"an unknown code", static_cast<Code>(9), InfoError::None, "Can't retrieve shop info", false},
      {"a clean success", Code::Success, InfoError::None, "(none)", true},
  };
  for (const InfoCase& c : infos) {
    SCOPED_TRACE(c.what);
    // Rows and cash both differ from the state before, so a rejected answer that was partly
    // applied would be seen.
    Answer({"Cheese"}, 5, c.code, c.error);
    // "(none)" stands for no dialog at all, which differs from a dialog with an empty text.
    EXPECT_EQ(windows->TakeMessage(), c.message);
    const std::vector<std::string> rows =
        c.applied ? std::vector<std::string>{"Cheese"} : std::vector<std::string>{"Apple", "Bread"};
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(windows->Ui().ReadText("CashShop/Window/Cash"), c.applied ? "5" : "300");
    // An applied answer replaced the list and the cash, so the starting state is put back for the
    // purchase cases, which expect 300.
    if (c.applied) Answer({"Apple", "Bread"}, 300);
  }

  struct BuyCase {
    const char* what;
    Code code;
    BuyError error;
    std::string message;
  };
  // Apart from the timeout, the error picks the text before the code does: NotEnoughCash reads the
  // same under Error and Success. With no error, only Success has a text. An empty string still
  // means that a dialog opened.
  const BuyCase buys[] = {
      {"a timeout", Code::Timeout, BuyError::None, "Connection timeout"},
      {"no user", Code::Error, BuyError::UserNotFound, "User not found"},
      {"no such item", Code::Error, BuyError::ItemNotFound, "Item not found"},
      {"too little cash", Code::Error, BuyError::NotEnoughCash, "Not enough cryptocurrency!"},
      {"no room", Code::Error, BuyError::CannotCarryAllRewards, "You can't carry all rewards"},
      {"not available: no text", Code::Error, BuyError::NotAvailable, ""},
      {"a refusal without a reason: no text", Code::Error, BuyError::None, ""},
      {"a success carrying an error", Code::Success, BuyError::NotEnoughCash, "Not enough cryptocurrency!"},
      {"the default code", Code::Default, BuyError::None, ""},
      {"a clean success", Code::Success, BuyError::None, "Successful! Let's check inventory"},
  };
  for (const BuyCase& c : buys) {
    SCOPED_TRACE(c.what);
    ResponseCashShopBuyMessage message;
    message.error = c.error;
    // Unlike the 300 on show, so taking over this value would be noticed.
    message.cash = 1;
    shop->ResponseCashShopBuy(c.code, message);
    Frame();
    EXPECT_EQ(windows->TakeMessage(), c.message);
    // The purchase answer's cash is never shown: only the information answer brings it.
    EXPECT_EQ(windows->Ui().ReadText("CashShop/Window/Cash"), "300");
  }
}

TEST_F(CashShopWindowTest, ActivationsKeepOneListenerEachAndADeselectHidesTheDialogOnce) {
  // Repeated switching would pile up listeners if each activation simply added another.
  for (int i = 0; i < 3; ++i) {
    shop->GetGameObject().SetActive(false);
    shop->GetGameObject().SetActive(true);
  }
  EXPECT_EQ(manager->eventOnSelect.Count(), 1u);
  EXPECT_EQ(manager->eventOnDeselect.Count(), 1u);
  Answer({"Apple", "Bread"});
  int deselects = 0;
  int dialogCloses = 0;
  // Added after the counts were checked, since this listener raises the deselect event's own
  // count.
  manager->eventOnDeselect.Add([&](UICashShopItem*) { ++deselects; });
  shop->uiCashShopItemDialog->OnCloseCallback.Add([&] { ++dialogCloses; });

  EXPECT_TRUE(windows->Ui().Click(Row(0)));
  EXPECT_EQ(Dialog(), "Apple");
  EXPECT_TRUE(windows->Ui().Click(Row(0)));  // the selected row again: deselected
  EXPECT_EQ(Dialog(), "-");
  // Deselecting hides the dialog and a closing dialog deselects, so each event could set off the
  // other again; exactly one of each shows that the circle stops.
  EXPECT_EQ(deselects, 1);
  EXPECT_EQ(dialogCloses, 1);

  // The dialog closing by itself deselects the row.
  EXPECT_TRUE(windows->Ui().Click(Row(1)));
  EXPECT_EQ(Dialog(), "Bread");
  shop->uiCashShopItemDialog->Hide();
  EXPECT_EQ(Selected(), -1);
  EXPECT_FALSE(manager->Get(1)->IsSelected());
  // Closing the dialog directly takes the other direction and still reports a single deselect, the
  // second in total.
  EXPECT_EQ(deselects, 2);

  // Deactivated, the window deselects and its dialog no longer deselects.
  EXPECT_TRUE(windows->Ui().Click(Row(1)));
  shop->GetGameObject().SetActive(false);
  EXPECT_EQ(deselects, 3);
  EXPECT_EQ(Selected(), -1);
  // Only the select event is counted here, because the deselect event also carries the test's own
  // listener.
  EXPECT_EQ(manager->eventOnSelect.Count(), 1u);
}

TEST_F(CashShopWindowTest, ExternalIconsComeFromTheServerAndAFailureLeavesTheImageHidden) {
  TestSupport::LoopbackHttpServer server;
  // At four bytes a pixel, 16 by 16 is 1024 bytes of picture data, which leaves room under the
  // limit of 2048 set below.
  server.Serve("/icons/pouch.png", TestSupport::PngBytes(16, 16, [](int x, int) { return x < 8 ? 0xFFD700FFu : 0u; }));
  server.Serve("/icons/missing.png", "no", 404, "text/plain");
  // The colour changes from pixel to pixel so that compression cannot bring this picture under the
  // limit; it has to fail by size although the server delivers it.
  server.Serve("/icons/huge.png",
               TestSupport::PngBytes(128, 128, [](int x, int y) { return (x * 2654435761u) ^ (y * 40503u); }));
  Offer("Pouch", 10, server.Url("/icons/pouch.png"));
  Offer("Broken", 10, server.Url("/icons/missing.png"));
  Offer("Huge", 10, server.Url("/icons/huge.png"));
  // Set on the prefab before the answer makes rows from it, so that the limit holds for Huge's
  // row.
  shop->uiCashShopItemPrefab->externalIconMaxBytes = 2048;

  // No frame yet: the downloads run, and no picture can have been taken.
  Answer({"Pouch", "Broken", "Huge", "Apple"}, 0, Code::Success, InfoError::None, false);
  ASSERT_EQ(manager->Count(), 4);
  // One list per row keeps every result in order, so a callback fired twice would show as two
  // entries.
  std::vector<std::vector<bool>> loaded(4);
  for (int32_t i = 0; i < 4; ++i) {
    // The index is captured by value because the callback runs after its loop pass has ended; the
    // results outlive the loop and are captured by reference.
    manager->Get(i)->onExternalIconLoaded.Add([&loaded, i](bool ok) { loaded[static_cast<size_t>(i)].push_back(ok); });
    EXPECT_EQ(manager->Get(i)->IsLoadingExternalIcon(), i < 3) << i;
    EXPECT_FALSE(windows->Ui().IsActive(Row(i) + "/ExternalIcon")) << "hidden until the picture came";
    // Also true for Apple, which has no address and nothing to wait for.
    ASSERT_TRUE(manager->Get(i)->WaitForExternalIcon(10000));
  }
  // Waiting only lets the downloads finish; the rows take the results and report them in this
  // frame.
  Frame();
  // Pouch loads, Broken gets a 404 and Huge exceeds the limit. Apple's empty list means that no
  // callback came, which is not the same as a failure.
  EXPECT_EQ(loaded, (std::vector<std::vector<bool>>{{true}, {false}, {false}, {}}));
  const std::vector<bool> shown = {true, false, false, false};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(windows->Ui().IsActive(Row(i) + "/ExternalIcon"), shown[static_cast<size_t>(i)]) << i;
    EXPECT_FALSE(manager->Get(i)->IsLoadingExternalIcon());
  }
  const auto* raw = manager->Get(0)->rawImageExternalIcon.Get();
  ASSERT_NE(raw->heldTexture, nullptr);
  // The width matches the served picture, so the texture was really decoded from the download.
  EXPECT_EQ(raw->heldTexture->Width(), 16);
  EXPECT_EQ(server.requests.load(), 3);  // the offer without an address asked nothing

  // Another record in the row drops the picture it showed.
  Answer({"Apple"});
  // Row 0 showed Pouch and now holds Apple, which has no icon address: the old texture must be let
  // go, and the request count stays at 3.
  EXPECT_EQ(manager->Get(0)->rawImageExternalIcon->heldTexture, nullptr);
  EXPECT_FALSE(windows->Ui().IsActive(Row(0) + "/ExternalIcon"));
  EXPECT_EQ(server.requests.load(), 3);
}

}  // namespace
}  // namespace ShopTesting
