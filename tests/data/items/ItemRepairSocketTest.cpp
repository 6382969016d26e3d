/*
 * Covers the repair, socket and dismantle operations on items, together with the message codes
 * they report. Repair prices come from bands in the refine record and are paid in gold, while a
 * socket costs one enhancer and no gold. Refusals are checked for their code and for leaving gold,
 * durability, sockets and stacks as they were. The dismantle tests only compute the returned
 * amounts and change no inventory.
 */
#include <ostream>
#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "data/items/ItemOperationsFixture.h"

namespace ItemOpsTesting {
namespace {

using Code = GameMessage::Type;

// One price lookup: the bands in force, the durability out of its maximum, and the gold expected.
struct PriceCase {
  std::string name;
  std::vector<ItemRepairPrice> prices;
  float maxDurability;
  float durability;
  int32_t gold;
};
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class RepairPriceTest : public ItemOperationsTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(RepairPriceTest, PicksTheFirstBandAboveTheRemainingRate) {
  const PriceCase& c = GetParam();
  // Each row replaces the fixture's own bands and maximum, so its price depends on nothing but the
  // row.
  rare->repairPrices = c.prices;
  sword->maxDurability = c.maxDurability;
  // Starts at a value no row uses, so the check proves that the lookup wrote it, even when the
  // price is free.
  float maxDurability = -1;
  EXPECT_EQ(sword->GetRepairPrice(c.durability, maxDurability).requireGold, c.gold);
  EXPECT_EQ(maxDurability, c.maxDurability);
}

// Each band pairs an upper limit on the remaining rate with a price, in rising order. 20 of 100 is
// 0.2, under 0.3, and costs 30; 50 of 100 is 0.5, which passes the first band and costs 60.
const std::vector<ItemRepairPrice> kThreeBands{{0.3f, 30}, {0.6f, 60}, {1.0f, 100}};
// Stops at 0.6, so a rate of 0.8 lies past every band and falls back to the last price, 60.
const std::vector<ItemRepairPrice> kTwoBands{{0.3f, 30}, {0.6f, 60}};

// The free cases are three: 99 of 100 counts as not worn although 98 costs 100, an empty band list
// has no price, and a maximum of 0 gives no rate to look up.
INSTANTIATE_TEST_SUITE_P(
    Bands, RepairPriceTest,
    ::testing::Values(PriceCase{"Worn20", kThreeBands, 100, 20, 30}, PriceCase{"Worn50", kThreeBands, 100, 50, 60},
                      PriceCase{"Worn98", kThreeBands, 100, 98, 100},
                      PriceCase{"Worn99IsFree", kThreeBands, 100, 99, 0}, PriceCase{"Broken", kThreeBands, 100, 0, 30},
                      PriceCase{"PastTheBandsTakesTheLast", kTwoBands, 100, 80, 60},
                      PriceCase{"NoBands", {}, 100, 10, 0}, PriceCase{"NoMaximumIsFree", kThreeBands, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemOperationsTest, RepairRestoresDurabilityAndCharges) {
  CharacterItemPtr stack = Carry(*sword);
  stack->durability = 50;
  Code code = Code::None;
  EXPECT_TRUE(BaseItem::RepairNonEquipItem(data, IndexOf(stack), code));
  EXPECT_EQ(code, Code::RepairSuccess);
  EXPECT_EQ(stack->durability, 100);
  // Half the durability is left, which costs 60: 1000 becomes 940.
  EXPECT_EQ(data.gold, 940);

  data.EquipWeapons()->leftHand = CharacterItem::Create(*shield);
  data.EquipWeapons()->leftHand->durability = 5;
  EXPECT_TRUE(BaseItem::RepairLeftHandItem(data, code));
  // The shield is filled to its own maximum of 50, and its repair costs 30, taking 940 to 910.
  EXPECT_EQ(data.EquipWeapons()->leftHand->durability, 50);
  EXPECT_EQ(data.gold, 910);
}

TEST_F(ItemOperationsTest, RepairRefusals) {
  CharacterItemPtr stack = Carry(*sword);
  stack->durability = 10;
  CharacterItemPtr plain = Carry(*helmet);
  // One short of the 30 that a sword at 10 of 100 costs.
  data.gold = 29;
  Code code = Code::None;
  EXPECT_FALSE(BaseItem::RepairNonEquipItem(data, IndexOf(stack), code));
  EXPECT_EQ(code, Code::NotEnoughGold);
  EXPECT_EQ(stack->durability, 10);
  EXPECT_FALSE(BaseItem::RepairNonEquipItem(data, IndexOf(plain), code));
  EXPECT_EQ(code, Code::CannotRepair) << "no refine record";
  EXPECT_FALSE(BaseItem::RepairRightHandItem(data, code));
  EXPECT_EQ(code, Code::CannotRepair) << "empty hand";
  // Nothing is equipped in this test, so index 3 lies outside the list.
  EXPECT_FALSE(BaseItem::RepairEquipItem(data, 3, code));
  EXPECT_EQ(code, Code::CannotRepair) << "no such equipped piece";
  // Checked once at the end, as none of the four refusals may charge anything.
  EXPECT_EQ(data.gold, 29);
}

// The parameter is the slot mode: true for a limited number of slots, false for a list that
// shrinks.
class SocketTest : public ItemOperationsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SocketTest, SuccessIsReportedAsOneAndTakesOneEnhancer) {
  CharacterItemPtr stack = Carry(*sword);
  // A single ruby, so that taking it uses up the stack and shows what each mode does with the
  // place.
  CharacterItemPtr gems = Carry(*ruby, 1);
  SetLimitSlots(GetParam());
  // Kept from before the call, since the ruby stack is gone from its place afterwards.
  const int32_t gemIndex = IndexOf(gems);

  // Starts as a refusal, so the success seen below must have been written by the call.
  Code code = Code::CannotEnhanceSocket;
  EXPECT_TRUE(BaseItem::EnhanceSocketNonEquipItem(data, IndexOf(stack), ruby->DataId(), code));
  EXPECT_EQ(code, Code::EnhanceSocketSuccess);
  EXPECT_TRUE(GameMessage::IsSuccess(code)) << "a client shows it as a success";
  EXPECT_EQ(stack->sockets, std::vector<int32_t>{ruby->DataId()});
  EXPECT_EQ(Count(*ruby), 0);
  EXPECT_EQ(data.gold, 1000) << "sockets cost no currency";
  // With limited slots the ruby's place stays as an empty slot; otherwise it is removed and only
  // the sword remains.
  if (GetParam()) {
    EXPECT_TRUE(CharacterRelatesDataExtension::IsEmptySlot(data.nonEquipItems.At(static_cast<size_t>(gemIndex))));
  } else {
    EXPECT_EQ(data.nonEquipItems.Count(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(SlotModes, SocketTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Limited" : "Unlimited"; });

// The same enhancer may fill more than one socket: two of three opals are used and two sockets
// hold them.
TEST_F(ItemOperationsTest, SocketInHand) {
  data.EquipWeapons()->rightHand = CharacterItem::Create(*sword);
  Carry(*opal, 3);
  Code code = Code::None;
  EXPECT_TRUE(BaseItem::EnhanceSocketRightHandItem(data, opal->DataId(), code));
  EXPECT_TRUE(BaseItem::EnhanceSocketRightHandItem(data, opal->DataId(), code));
  EXPECT_EQ(data.EquipWeapons()->rightHand->sockets.size(), 2u);
  EXPECT_EQ(Count(*opal), 1);
  EXPECT_EQ(code, Code::EnhanceSocketSuccess);
}

TEST(GameMessageTest, OnlyTheThreeSuccessNoticesShowAsSuccesses) {
  // Runs over all 256 byte values, including any that name no message. The counter is an int
  // because an 8-bit one would wrap after 255 and never end the loop.
  for (int v = 0; v <= 255; ++v) {
    const auto type = static_cast<Code>(v);
    const bool success =
        type == Code::RefineSuccess || type == Code::RepairSuccess || type == Code::EnhanceSocketSuccess;
    EXPECT_EQ(GameMessage::IsSuccess(type), success) << v;
  }
}

TEST_F(ItemOperationsTest, SocketRefusals) {
  CharacterItemPtr stack = Carry(*sword);
  CharacterItemPtr plain = Carry(*helmet);  // no sockets
  Carry(*opal, 1);
  Code code = Code::None;
  // Stays valid for the whole test, because no refused call adds or removes a stack.
  const int32_t index = IndexOf(stack);

  EXPECT_FALSE(BaseItem::EnhanceSocketNonEquipItem(data, index, 123456, code));
  EXPECT_EQ(code, Code::CannotEnhanceSocket) << "unregistered enhancer";
  EXPECT_FALSE(BaseItem::EnhanceSocketNonEquipItem(data, index, ore->DataId(), code));
  EXPECT_EQ(code, Code::CannotEnhanceSocket) << "not an enhancer";
  // Ruby is a registered enhancer and the sword has free sockets, so the only thing lacking is a
  // ruby to spend.
  EXPECT_FALSE(BaseItem::EnhanceSocketNonEquipItem(data, index, ruby->DataId(), code));
  EXPECT_EQ(code, Code::NotEnoughSocketEnchaner);
  EXPECT_FALSE(BaseItem::EnhanceSocketNonEquipItem(data, IndexOf(plain), opal->DataId(), code));
  EXPECT_EQ(code, Code::NoEmptySocket);
  EXPECT_FALSE(BaseItem::EnhanceSocketLeftHandItem(data, opal->DataId(), code));
  EXPECT_EQ(code, Code::CannotEnhanceSocket) << "empty hand";
  EXPECT_TRUE(stack->sockets.empty());
  EXPECT_EQ(Count(*opal), 1);

  // Fills both of the sword's sockets. Ruby is still not carried, yet the answer changes from the
  // earlier missing enhancer to no empty socket, so the sockets are checked before the stock.
  stack->sockets = {opal->DataId(), opal->DataId()};
  EXPECT_FALSE(BaseItem::EnhanceSocketNonEquipItem(data, index, ruby->DataId(), code));
  EXPECT_EQ(code, Code::NoEmptySocket) << "full, even with the enhancer missing";
}

TEST_F(ItemOperationsTest, DismantleReturns) {
  CharacterItemPtr stack = CharacterItem::Create(*sword, 1, 1);
  stack->amount = 2;  // as if stacked
  // The middle id belongs to no registered item, and the opal behind it must still be returned.
  stack->sockets = {ruby->DataId(), 424242, opal->DataId()};

  // The request for three is cut to the two present. One sword gives 3 ore and 1 plank, so two
  // give 6 and 2. Socketed enhancers follow one each, not multiplied by the count.
  std::vector<ItemAmount> returns = BaseItem::GetDismantleReturnItems(*stack, 3);
  ASSERT_EQ(returns.size(), 4u);
  EXPECT_EQ(returns[0].item, ore.get());
  EXPECT_EQ(returns[0].amount, 6) << "three asked of a stack of two: the returns of two";
  EXPECT_EQ(returns[1].item, plank.get());
  EXPECT_EQ(returns[1].amount, 2);
  EXPECT_EQ(returns[2].item, ruby.get()) << "unregistered socket ids are skipped";
  EXPECT_EQ(returns[2].amount, 1);
  EXPECT_EQ(returns[3].item, opal.get());

  EXPECT_EQ(BaseItem::GetDismantleReturnItems(*stack, 1)[0].amount, 3);
  // A count of zero returns nothing at all, not even the socketed enhancers.
  EXPECT_TRUE(BaseItem::GetDismantleReturnItems(*stack, 0).empty());
  EXPECT_EQ(BaseItem::GetDismantleReturnItems(*stack, -1)[0].amount, 6) << "a negative count is the whole stack";
  // The empty record stands for no item and so has nothing to return.
  EXPECT_TRUE(BaseItem::GetDismantleReturnItems(CharacterItem::Empty(), 1).empty());
}

TEST_F(ItemOperationsTest, DismantleReturnsNeverWrap) {
  // Three swords at 30000 ore each come to 90000, more than a 16-bit amount can hold. The result
  // stops at 32767, where wrapping would have given 24464.
  sword->dismantleReturnItems = {ItemAmount{ore.get(), 30000}, ItemAmount{plank.get(), 0}, ItemAmount{nullptr, 5}};
  CharacterItemPtr stack = CharacterItem::Create(*sword, 1, 1);
  stack->amount = 3;
  std::vector<ItemAmount> returns = BaseItem::GetDismantleReturnItems(*stack, 3);
  ASSERT_EQ(returns.size(), 1u) << "entries of no item or no units give nothing";
  EXPECT_EQ(returns[0].amount, 32767);
}

}  // namespace
}  // namespace ItemOpsTesting
