/*
 * Tests player-to-player trading from the request through locking and confirming to the exchange,
 * along with its refusals. The fixture inherits the three-character setup, and most tests drive
 * the server methods directly on the host, while the first one goes through the clients' calls to
 * check what both sides are told. A trade runs from None to Dealing, LockDealing and
 * ConfirmDealing, and the second confirmation makes the exchange and returns both players to None.
 * Results are read as carried stacks, gold, notices and rewards, so a refused step must show its
 * code and leave the goods where they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entities/PlayerTradeKit.h"

namespace {

using PlayerTest::TwoPlayerWorlds;
using Varkendel::BasePlayerCharacterEntity;
using Varkendel::DealingState;
using Strings = std::vector<std::string>;

// Trading and LockAndConfirm are public because the scripts in the refusal table call them through
// a PlayerTradeTest reference, and a derived test class may not reach protected members that way.
class PlayerTradeTest : public ::testing::Test, public TwoPlayerWorlds {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test touches the character
  // pointers after a failed Start.
  void SetUp() override { ASSERT_TRUE(Start()); }

 public:
  // A and B in a running trade, on the server side.
  void Trading() {
    OnHost([&] {
      a->ServerSendDealingRequest(bId);
      b->ServerAcceptDealingRequest();
    });
    // A failed ASSERT leaves this helper alone; the calling test goes on, and its later
    // expectations may then fail as a consequence.
    ASSERT_EQ(a->GetDealingState(), DealingState::Dealing);
    ASSERT_EQ(b->GetDealingState(), DealingState::Dealing);
  }
  // Both locked, B confirmed first; A's confirmation makes the exchange.
  void LockAndConfirm() {
    OnHost([&] {
      // Both locks must come before the first confirmation, since confirming while the partner is
      // still unlocked is refused with code 27.
      a->ServerLockDealing();
      b->ServerLockDealing();
      b->ServerConfirmDealing();
      a->ServerConfirmDealing();
    });
  }
};

TEST_F(PlayerTradeTest, TwoPlayersTradeThroughEveryStateAndEachReceiverIsToldWhatItGot) {
  // Ore takes slot 0 and potions slot 1. The offers name slots, so the later offer (0, 10) means
  // the whole ore stack.
  Carry(*a, {{items.ore.get(), 10}, {items.potion.get(), 3}});
  Carry(*b, {{items.pelt.get(), 4}});
  OnHost([&] {
    a->SetGold(100);
    b->SetGold(30);
  });
  OnOwner([&] { aOwner->CallServerSendDealingRequest(bId); });
  EXPECT_EQ(bHeard, Strings{"request from A"});
  // The request alone links the asker to its target, before any answer and while no trade state
  // has changed.
  EXPECT_EQ(a->DealingCharacter(), b);
  OnObserver([&] { bOwner->CallServerAcceptDealingRequest(); });
  // The asker's side is opened first: A hears its own state, gold and dialog before B's values,
  // while B hears A's values as "other" before its own. Swapping that order on the server would
  // break both lists.
  EXPECT_EQ(aHeard, (Strings{"state 0", "gold 0", "state 1", "trade with B", "other state 0", "other gold 0",
                             "other state 1"}));
  EXPECT_EQ(bHeard, (Strings{"request from A", "other state 0", "other gold 0", "other state 1", "state 0", "gold 0",
                             "state 1", "trade with A"}));
  ClearRecords();

  OnOwner([&] {
    aOwner->CallServerSetDealingItem(0, 10);
    aOwner->CallServerSetDealingGold(60);
  });
  OnObserver([&] { bOwner->CallServerSetDealingItem(0, 4); });
  // Every change reaches both clients: the one who made it hears it as its own, the partner as
  // "other".
  EXPECT_EQ(aHeard, (Strings{"items 0:10", "gold 60", "other items 0:4"}));
  EXPECT_EQ(bHeard, (Strings{"other items 0:10", "other gold 60", "items 0:4"}));
  OnOwner([&] { aOwner->CallServerLockDealing(); });
  OnObserver([&] { bOwner->CallServerLockDealing(); });
  OnOwner([&] { aOwner->CallServerConfirmDealing(); });
  // One confirmation moves A's state alone. B stays locked and nothing changes hands until it
  // confirms too.
  EXPECT_EQ(a->GetDealingState(), DealingState::ConfirmDealing);
  EXPECT_EQ(b->GetDealingState(), DealingState::LockDealing);
  OnObserver([&] { bOwner->CallServerConfirmDealing(); });

  // The ore left as a whole stack, so the untouched potions now come first and the pelts follow.
  EXPECT_EQ(Carried(*a), (Strings{"Potion 3", "Pelt 4"}));
  EXPECT_EQ(Carried(*b), (Strings{"Ore 10"}));
  // A pays 60 of its 100 and keeps 40; B's 30 grow to 90.
  EXPECT_EQ(a->Gold(), 40);
  EXPECT_EQ(b->Gold(), 90);
  // B offered no gold, so A gets no gold line: a zero amount is not announced.
  EXPECT_EQ(Rewards(), (Strings{"A item Pelt 4", "B item Ore 10", "B gold 60"}));
  EXPECT_TRUE(Notices().empty());
  // The exchange must clear the link, the gold and the offers on both sides, or leftovers would
  // leak into the next trade.
  for (BasePlayerCharacterEntity* player : {a, b}) {
    EXPECT_EQ(player->GetDealingState(), DealingState::None);
    EXPECT_EQ(player->DealingCharacter(), nullptr);
    EXPECT_EQ(player->DealingGold(), 0);
    EXPECT_TRUE(player->DealingItems().items.empty());
  }
}

TEST_F(PlayerTradeTest, EveryRefusalSendsItsOneCodeAndMovesNothing) {
  // The script runs with the host's world current and gets the fixture, so it can move players,
  // step the clock or change the rules. The notices are compared in the order they were sent.
  struct Case {
    std::string name;
    std::function<void(PlayerTradeTest&)> script;
    Strings notices;
    DealingState aAfter;
  };
  const std::vector<Case> cases = {
      {"the asked player stands too far",
       [](PlayerTradeTest& t) {
         // B is now 10 units from A, against a conversation distance of 3. The clock steps once so
         // the move is in effect before the request; the notice goes to the asker alone.
         t.b->GetTransform().SetPosition({10, 0, 0});
         t.worlds.clock.Step();
         t.a->ServerSendDealingRequest(t.bId);
       },
       {"A 24"},
       DealingState::None},
      {"nobody has that object id",
       [](PlayerTradeTest& t) { t.a->ServerSendDealingRequest(99999); },
       {"A 3"},
       DealingState::None},
      {"asking oneself", [](PlayerTradeTest& t) { t.a->ServerSendDealingRequest(t.aId); }, {}, DealingState::None},
      {"the asked player has a request pending",
       [](PlayerTradeTest& t) {
         // C's open request already occupies B, so A is turned away although neither of the two is
         // trading yet.
         t.c->ServerSendDealingRequest(t.bId);
         t.a->ServerSendDealingRequest(t.bId);
       },
       {"A 23"},
       DealingState::None},
      {"the asker has a request pending",
       [](PlayerTradeTest& t) {
         // Here the asker is the busy one: A's unanswered request to B blocks its second one to C,
         // with the same code 23.
         t.a->ServerSendDealingRequest(t.bId);
         t.a->ServerSendDealingRequest(t.cId);
       },
       {"A 23"},
       DealingState::None},
      {"the request lapsed before the answer",
       [](PlayerTradeTest& t) {
         t.a->ServerSendDealingRequest(t.bId);
         // After 5.1 seconds the request no longer stands, and the notice goes to B, who answered
         // it, not to A.
         t.worlds.clock.StepSeconds(5.1f);
         t.b->ServerAcceptDealingRequest();
       },
       {"B 25"},
       DealingState::None},
      {"the partner walked away before the answer",
       [](PlayerTradeTest& t) {
         t.a->ServerSendDealingRequest(t.bId);
         // A ends up 11 units from B. Distance is checked again at the answer, not just when the
         // request is made.
         t.a->GetTransform().SetPosition({-10, 0, 0});
         t.worlds.clock.Step();
         t.b->ServerAcceptDealingRequest();
       },
       {"B 24"},
       DealingState::None},
      {"declined",
       [](PlayerTradeTest& t) {
         // Both sides hear of a decline, unlike the distance refusals, which reach the player who
         // acted.
         t.a->ServerSendDealingRequest(t.bId);
         t.b->ServerDeclineDealingRequest();
       },
       {"A 26", "B 26"},
       DealingState::None},
      {"an offer outside a trade",
       [](PlayerTradeTest& t) {
         // Without a running trade each of the three calls is refused by itself, hence three
         // notices of code 27.
         t.a->ServerSetDealingItem(0, 1);
         t.a->ServerSetDealingGold(5);
         t.a->ServerLockDealing();
       },
       {"A 27", "A 27", "A 27"},
       DealingState::None},
      {"locking twice, offering while locked, confirming before the partner locked",
       [](PlayerTradeTest& t) {
         t.Trading();
         // The first lock succeeds silently. The second lock, the offer and the early confirmation
         // bring one code 27 each, and A stays in LockDealing.
         t.a->ServerLockDealing();
         t.a->ServerLockDealing();
         t.a->ServerSetDealingItem(0, 1);
         t.a->ServerConfirmDealing();
       },
       {"A 27", "A 27", "A 27"},
       DealingState::LockDealing},
      {"cancelled while trading",
       [](PlayerTradeTest& t) {
         t.Trading();
         // The offer merely points at the ore. A still carries all 10 after the cancel, so there
         // is nothing to hand back.
         t.a->ServerSetDealingItem(0, 5);
         t.b->ServerCancelDealing();
       },
       {"A 28", "B 28"},
       DealingState::None},
      {"A's offer would not fit into B's carried items",
       [](PlayerTradeTest& t) {
         // With these settings B's pelts leave no place for another stack. The caches are rebuilt
         // because the rules changed after Carry had made them.
         PlayerTest::ConfigureInstance(*t.worlds.host.gameInstance, t.rule, true, 1);
         t.b->ForceMakeCaches();
         t.Trading();
         t.a->ServerSetDealingItem(0, 5);
         t.LockAndConfirm();
       },
       {"A 29", "B 7"},
       DealingState::None},
      {"B's offer would not fit into A's carried items",
       [](PlayerTradeTest& t) {
         // The mirror case: now A cannot take the pelts. The codes swap sides, so 7 goes to the
         // player without room and 29 to the partner.
         PlayerTest::ConfigureInstance(*t.worlds.host.gameInstance, t.rule, true, 1);
         t.a->ForceMakeCaches();
         t.Trading();
         t.b->ServerSetDealingItem(0, 2);
         t.LockAndConfirm();
       },
       {"A 7", "B 29"},
       DealingState::None},
      {"A's gold fell below its offer before the exchange",
       [](PlayerTradeTest& t) {
         t.Trading();
         t.a->ServerSetDealingGold(60);
         // The offer of 60 was valid against 100 gold. Dropping to 10 afterwards shows that the
         // purse is checked again at the exchange.
         t.a->SetGold(10);
         t.LockAndConfirm();
       },
       {"A 28", "B 28"},
       DealingState::None},
      {"B's gold would pass what gold can hold",
       [](PlayerTradeTest& t) {
         t.Trading();
         t.a->ServerSetDealingGold(60);
         // Gold is a 32-bit signed number with a maximum of 2147483647. Adding 60 would give
         // 2147483660, which is 13 too many, so the trade is called off.
         t.b->SetGold(2147483600);
         t.LockAndConfirm();
       },
       {"A 28", "B 28"},
       DealingState::None},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Goods and gold are set anew for every case, so the expectations below can use the same fixed
    // values.
    Carry(*a, {{items.ore.get(), 10}});
    Carry(*b, {{items.pelt.get(), 4}});
    OnHost([&] {
      a->SetGold(100);
      b->SetGold(30);
      test.script(*this);
    });
    EXPECT_EQ(Notices(), test.notices);
    EXPECT_EQ(a->GetDealingState(), test.aAfter);
    EXPECT_EQ(Carried(*a), Strings{"Ore 10"});
    EXPECT_EQ(Carried(*b), Strings{"Pelt 4"});
    // The case that lowers A's gold does so itself, to 10; everywhere else a refused trade must
    // leave the full 100.
    EXPECT_EQ(a->Gold(), test.name.find("gold fell") != std::string::npos ? 10 : 100);
    EXPECT_TRUE(Rewards().empty());
    // Back to the start: nobody trades, nobody is linked, everyone stands in place.
    OnHost([&] {
      // C is included because some cases link it to A or B, and a leftover link would make the
      // next request fail as busy.
      for (BasePlayerCharacterEntity* player : {a, b, c}) player->StopDealing();
      a->GetTransform().SetPosition({0, 0, 0});
      b->GetTransform().SetPosition({1, 0, 0});
      worlds.clock.Step();
      PlayerTest::ConfigureInstance(*worlds.host.gameInstance, rule, false, 0);
      a->ForceMakeCaches();
      b->ForceMakeCaches();
    });
    ClearRecords();
  }
}

TEST_F(PlayerTradeTest, ALapsedRequestLetsThePlayerBeAskedAgainButARunningTradeNeverLapses) {
  OnHost([&] {
    a->ServerSendDealingRequest(bId);
    c->ServerSendDealingRequest(bId);
  });
  EXPECT_EQ(Notices(), Strings{"C 23"});
  // Long enough for A's unanswered request to lapse, which frees B for C.
  worlds.clock.StepSeconds(5.1f);
  OnHost([&] {
    c->ServerSendDealingRequest(bId);
    EXPECT_EQ(b->DealingCharacter(), c);
    b->ServerAcceptDealingRequest();
  });
  // Nearly twice the wait that ended the request above: once accepted, a trade is no longer bound
  // to that time.
  worlds.clock.StepSeconds(10);
  EXPECT_EQ(b->DealingCharacter(), c);
  EXPECT_EQ(c->DealingCharacter(), b);
  EXPECT_EQ(b->GetDealingState(), DealingState::Dealing);
}

TEST_F(PlayerTradeTest, OffersOutOfBoundsAreRefusedAndASlotOfferedAgainKeepsOnlyTheLastOffer) {
  Carry(*a, {{items.ore.get(), 10}, {items.pelt.get(), 4}});
  OnHost([&] { a->SetGold(100); });
  Trading();
  OnHost([&] {
    // Offering 500 or -10 leaves the 40 in place, while 100 is accepted, so the whole purse is the
    // upper bound.
    a->ServerSetDealingGold(40);
    a->ServerSetDealingGold(500);  // more than the purse: refused, the offer stays
    EXPECT_EQ(a->DealingGold(), 40);
    a->ServerSetDealingGold(-10);  // a forged negative offer: refused
    EXPECT_EQ(a->DealingGold(), 40);
    a->ServerSetDealingGold(100);
    EXPECT_EQ(a->DealingGold(), 100);
    a->ServerSetDealingItem(0, 3);
    a->ServerSetDealingItem(1, 2);
    // Replaces the 3 offered from this slot before; the amounts are not added up.
    a->ServerSetDealingItem(0, 7);
    a->ServerSetDealingItem(0, 11);  // more than the slot holds: ignored
    a->ServerSetDealingItem(5, 1);   // no such slot: ignored
  });
  Strings offers;
  for (const auto& offer : a->DealingItems().items)
    offers.push_back(std::to_string(offer.nonEquipIndex) + ":" + std::to_string(offer.characterItem->amount));
  // Offering slot 0 again drops its old entry and appends the new one, so it now stands behind
  // slot 1. The attempts with 11 pieces and with slot 5 left no trace.
  EXPECT_EQ(offers, (Strings{"1:2", "0:7"}));
  EXPECT_TRUE(Notices().empty());
}

// An offered slot may change between the offer and the exchange; only an offer whose slot still
// holds that very item goes across.
TEST_F(PlayerTradeTest, AnOfferWhoseSlotNowHoldsAnotherItemIsLeftOut) {
  Carry(*a, {{items.ore.get(), 10}, {items.potion.get(), 3}});
  Trading();
  OnHost([&] {
    a->ServerSetDealingItem(0, 10);
    a->ServerSetDealingItem(1, 3);
    // The ore's slot now holds ten pelts: same slot, same amount, another item.
    a->NonEquipItems().Set(0, CharacterItem::Create(*items.pelt, 1, 10));
    // The slot was changed behind the character's back, so the caches are rebuilt before the
    // exchange looks at the items.
    a->ForceMakeCaches();
  });
  LockAndConfirm();
  // One stale offer does not cancel the trade: the pelts stay with A, while the potions, whose
  // slot is unchanged, go across.
  EXPECT_EQ(Carried(*a), Strings{"Pelt 10"});
  EXPECT_EQ(Carried(*b), Strings{"Potion 3"});
  EXPECT_EQ(Rewards(), Strings{"B item Potion 3"});
}

// While a trade runs in any state, nothing may change the carried items the offers point at.
TEST_F(PlayerTradeTest, ATradingPlayerCannotUseSwapDropOrDismantleItsCarriedItems) {
  // The requests are plain server calls on a character, so the same entries serve both inside and
  // outside a trade.
  struct Case {
    std::string name;
    std::function<void(BasePlayerCharacterEntity&)> request;
  };
  const std::vector<Case> cases = {
      {"use", [](BasePlayerCharacterEntity& p) { p.ServerUseItem(1); }},
      {"swap", [](BasePlayerCharacterEntity& p) { p.ServerSwapOrMergeItem(0, 1); }},
      {"drop", [](BasePlayerCharacterEntity& p) { p.ServerDropItem(0, 1); }},
      {"dismantle one", [](BasePlayerCharacterEntity& p) { p.ServerDismantleItem(0, 1); }},
      {"dismantle several",
       [](BasePlayerCharacterEntity& p) {
         p.ServerDismantleItems({0, 1});
       }},
  };
  // Three states times five requests. None is left out, as it is the state in which the requests
  // are allowed.
  for (DealingState state : {DealingState::Dealing, DealingState::LockDealing, DealingState::ConfirmDealing}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(test.name + " in state " + std::to_string(static_cast<int>(state)));
      Carry(*a, {{items.pelt.get(), 4}, {items.potion.get(), 3}});
      OnHost([&] {
        // The state is set directly, without a partner, so the refusal has to come from the state
        // itself.
        a->SetDealingState(state);
        worlds.clock.StepSeconds(1);  // past the use delay
        test.request(*a);
      });
      EXPECT_EQ(Carried(*a), (Strings{"Pelt 4", "Potion 3"}));
    }
  }
  // Out of the trade the same requests do change them.
  OnHost([&] { a->SetDealingState(DealingState::None); });
  // Indexes into the table above: 1 is the swap and 0 the use, so reordering the cases changes
  // what runs here. This counter-check proves that the requests were refused for the trade and not
  // for some other reason.
  for (size_t i : {1u, 0u}) {
    SCOPED_TRACE(cases[i].name + " out of a trade");
    Carry(*a, {{items.pelt.get(), 4}, {items.potion.get(), 3}});
    OnHost([&] {
      worlds.clock.StepSeconds(1);
      cases[i].request(*a);
    });
    // After the swap the same stacks come in the other order, which already counts as a difference
    // because Carried keeps slot order.
    EXPECT_NE(Carried(*a), (Strings{"Pelt 4", "Potion 3"}));
  }
}

TEST_F(PlayerTradeTest, APlayerWhoIsDestroyedEndsTheTradeForItsPartner) {
  Trading();
  // The destroyed character ends the trade. From here on the test looks at B alone and no longer
  // uses the pointer to A.
  OnHost([&] { worlds.host.manager->NetworkDestroy(*a->Identity()); });
  Settle();
  EXPECT_EQ(b->GetDealingState(), DealingState::None);
  EXPECT_EQ(b->DealingCharacter(), nullptr);
  // One notice, to the player who remains, with the code that a cancelled trade also brings.
  EXPECT_EQ(Notices(), Strings{"B 28"});
  // The partner must not stay blocked by a trade that no longer exists.
  EXPECT_TRUE(b->CanDoActions());
}

}  // namespace
