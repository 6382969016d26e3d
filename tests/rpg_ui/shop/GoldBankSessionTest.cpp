// The shipped player and guild banks in a client world of a LAN session whose players are real
// player entities, driven through the UI driver: deposits and withdrawals reach the server as the
// owning character's remote calls and the amounts come back shown; what the server refuses
// (nothing, less than nothing, no guild) moves no gold.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "rpg_ui/shop/ShopWindowKit.h"
#include "screens/shop/UIGoldBanks.h"
#include "support/CapturedLog.h"
#include "support/PlayerEntitySessionWorlds.h"

namespace ShopTesting {
namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using TestSupport::PlayerEntitySessionWorlds;
using TestSupport::SessionPeer;
using Varkendel::BasePlayerCharacterEntity;

// Drives the bank windows of a joined client and checks the gold on the host's copy of that
// player. SetUp starts the host, joins ann and makes the windows in her world; a test then seeds
// balances with SetGold, shows a bank and repeats Ask and Settle before it reads a result.
// Balances come from annOnHost, the displayed amount from ann's window, and refusals from notices,
// which a message callback fills. Host and client are separate worlds, so work on either is done
// inside a scope of that world. The cases of one test share balances, each starting from what the
// one before it left.
class GoldBankSessionTest : public ::testing::Test {
 protected:
  PlayerEntitySessionWorlds worlds;
  SessionPeer& host = worlds.host;
  SessionPeer* ann = nullptr;
  BasePlayerCharacterEntity* annOnHost = nullptr;
  // Declared after worlds so that it is destroyed first: it holds a reference to ann's world.
  std::unique_ptr<ShopWindows> windows;
  std::vector<GameMessage::Type> notices;

  void SetUp() override {
    worlds.StartHost(GameStartType::Host, host.Record("hero-1", "Hero"));
    ann = &worlds.JoinPlayer(host.Record("ann-1", "Ann"));
    // Joining takes frames, so the clock runs until ann's own entity exists in her world.
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return PlayerEntitySessionWorlds::Owning(*ann) != nullptr; }));
    annOnHost = worlds.OnHost("ann-1");
    ASSERT_NE(annOnHost, nullptr);
    // Types pile up here across cases, so a test clears the list before it expects an exact match.
    ann->manager->onClientReceiveGameMessage.Add(
        [this](const Varkendel::GameMessageRecord& notice) { notices.push_back(notice.type); });
    windows = std::make_unique<ShopWindows>(ann->world);
  }
  // Gives a call time to reach the host and the new amount or notice time to come back; reading
  // earlier could see the old state.
  void Settle() { worlds.clock.StepFrames(4); }
  // Writes straight to the host's copy, past the bank's own checks; ann's window can follow only
  // after Settle.
  void SetGold(int32_t pocket, int32_t bank) {
    Engine::World::Scope scope(host.world);
    annOnHost->SetGold(pocket);
    annOnHost->SetUserGold(bank);
  }
  // Clicks the bank's button, types the amount into the shared integer dialog and confirms.
  void Ask(const std::string& bank, const std::string& button, const std::string& typed) {
    Engine::World::Scope scope(ann->world);
    EXPECT_TRUE(windows->Ui().Click(bank + "/Window/" + button));
    EXPECT_TRUE(windows->Ui().IsActive("GlobalDialog/InputDialog/Window"));
    windows->Ui().Type(kInputField, typed);
    EXPECT_TRUE(windows->Ui().Click(kInputConfirm));
  }
  std::string Shown(const std::string& bank) { return windows->Ui().ReadText(bank + "/Window/Amount"); }
};

TEST_F(GoldBankSessionTest, ThePlayerBankMovesConfirmedAmountsAndTheServerRefusesNothingAndLess) {
  SetGold(1500, 0);
  auto* bank = windows->Make<Varkendel::UIPlayerBank>("PlayerBank");
  ASSERT_NE(bank, nullptr);
  {
    Engine::World::Scope scope(ann->world);
    bank->Show();
  }
  Settle();
  EXPECT_EQ(Shown("PlayerBank"), "0");

  struct Case {
    const char* what;
    const char* button;
    const char* typed;
    int32_t pocket, bank;
    const char* shown;
    std::vector<GameMessage::Type> notices;
  };
  // The balances run on from 1500 and 0: depositing 1000 leaves 500 and 1000, withdrawing 1 leaves
  // 501 and 999. The next two amounts, 502 and 1000, are each one more than is there.
  const Case cases[] = {
      {"a deposit", "Deposit", "1000", 500, 1000, "1 000", {}},
      {"a withdrawal", "Withdraw", "1", 501, 999, "999", {}},
      {"a deposit of more than the pocket",
       "Deposit",
       "502",
       501,
       999,
       "999",
       {GameMessage::Type::NotEnoughGoldToDeposit}},
      {"a withdrawal of more than banked",
       "Withdraw",
       "1000",
       501,
       999,
       "999",
       {GameMessage::Type::NotEnoughGoldToWithdraw}},
      {"a deposit of nothing is sent and refused", "Deposit", "0", 501, 999, "999", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notices.clear();
    TestSupport::CapturedLog log;
    Ask("PlayerBank", c.button, c.typed);
    Settle();
    EXPECT_EQ(annOnHost->Gold(), c.pocket);
    EXPECT_EQ(annOnHost->UserGold(), c.bank);
    EXPECT_EQ(Shown("PlayerBank"), c.shown);
    EXPECT_EQ(notices, c.notices);
    // Zero brings no notice back, so the log line is what shows that the call reached the server
    // at all.
    if (std::string(c.typed) == "0") {
      EXPECT_TRUE(log.Has("A deposit of 0 gold by 'ann-1' is refused"));
    }
  }

  // A forged client sends less than nothing past the dialog: the server refuses it too.
  TestSupport::CapturedLog log;
  {
    Engine::World::Scope scope(ann->world);
    BasePlayerCharacterEntity* mine = PlayerEntitySessionWorlds::Owning(*ann);
    EXPECT_TRUE(mine->CallServerDepositGold(-400));
    EXPECT_TRUE(mine->CallServerWithdrawGold(-400));
  }
  Settle();
  // The balances alone could not prove both refusals: a deposit of -400 would give 901 and 599,
  // and a withdrawal of -400 would bring that back to 501 and 999.
  EXPECT_TRUE(log.Has("A deposit of -400 gold by 'ann-1' is refused"));
  EXPECT_TRUE(log.Has("A withdrawal of -400 gold by 'ann-1' is refused"));
  EXPECT_EQ(annOnHost->Gold(), 501);
  EXPECT_EQ(annOnHost->UserGold(), 999);
  EXPECT_EQ(Shown("PlayerBank"), "999");
}

TEST_F(GoldBankSessionTest, TheGuildBankWithoutAGuildShowsNothingAndWithOneMovesTheGuildsGold) {
  // The pocket covers the 40 asked for below, so the missing guild is the only reason to refuse.
  SetGold(100, 0);
  auto* bank = windows->Make<Varkendel::UIGuildBank>("GuildBank");
  ASSERT_NE(bank, nullptr);
  {
    Engine::World::Scope scope(ann->world);
    bank->Show();
  }
  Settle();
  EXPECT_EQ(Shown("GuildBank"), "0");
  Ask("GuildBank", "Deposit", "40");
  Settle();
  EXPECT_EQ(notices, std::vector<GameMessage::Type>{GameMessage::Type::NotJoinedGuild});
  EXPECT_EQ(annOnHost->Gold(), 100);

  {
    Engine::World::Scope scope(host.world);
    // The pocket is filled before the guild is made and set again afterwards, so the cases do not
    // depend on what founding takes.
    annOnHost->SetGold(100000);
    host.manager->CreateGuild(*annOnHost, "Vault");
  }
  Settle();
  SetGold(2500, 0);
  ASSERT_GT(annOnHost->GuildId(), 0);
  notices.clear();
  struct Case {
    const char* what;
    const char* button;
    const char* typed;
    int32_t pocket;
    const char* shown;
  };
  // From a pocket of 2500, depositing 2000 leaves 500; withdrawing 1001 gives 1501 and leaves the
  // guild 2000 - 1001 = 999.
  const Case cases[] = {
      {"a guild deposit", "Deposit", "2000", 500, "2 000"},
      {"a guild withdrawal", "Withdraw", "1001", 1501, "999"},
      {"a guild withdrawal of nothing", "Withdraw", "0", 1501, "999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ask("GuildBank", c.button, c.typed);
    Settle();
    EXPECT_EQ(annOnHost->Gold(), c.pocket);
    EXPECT_EQ(Shown("GuildBank"), c.shown);
  }
  // Checked once for the whole run: the withdrawal of nothing brings no notice either.
  EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace ShopTesting
