// The server's cash shop: the offers and the player's cash, and purchases paid in cash. A
// purchase is tested and applied within one handler call; every refusal is answered and changes
// nothing.

#include <cstdint>
#include <limits>

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/CashShopItem.h"
#include "net/lan/NetworkManager.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

using Varkendel::ResponseCashShopBuyMessage;
using Varkendel::ResponseCashShopInfoMessage;
using Inventory = CharacterInventoryExtension;

namespace {

// The sum when it stays within 32 bits.
bool CheckedSum(int64_t wide, int32_t& sum) {
  // Both callers widen to 64 bits before they add or subtract, so the true result arrives here
  // intact: 2147483647 + 1 comes in as 2147483648 and is refused instead of wrapping to a negative
  // balance. On false, sum keeps its old value.
  if (wide > std::numeric_limits<int32_t>::max() || wide < std::numeric_limits<int32_t>::min()) return false;
  sum = static_cast<int32_t>(wide);
  return true;
}

}  // namespace

void NetworkManager::HandleRequestCashShopInfo(Engine::NetMessage& message) {
  const auto request = Varkendel::ReadWholeMessage<Varkendel::RequestCashShopInfoMessage>(message.reader);
  ResponseCashShopInfoMessage response;
  Varkendel::INetPlayerCharacter* character = nullptr;
  // A connection without a character and a character without a record both end as null here, so
  // the two cases share the one UserNotFound answer below.
  const IPlayerCharacterData* record =
      TryGetPlayerCharacter(message.connection, character) ? CharacterRecordOf(*character) : nullptr;
  if (record) {
    response.cash = record->UserCash();
    for (const auto& [dataId, item] : Varkendel::GameInstance::CashShopItems())
      response.cashShopItemIds.push_back(dataId);
  } else {
    response.error = ResponseCashShopInfoMessage::Error::UserNotFound;
  }
  const auto code = record ? Engine::AckResponseCode::Success : Engine::AckResponseCode::Error;
  // The answer goes out on both paths and carries the request's ackId, which pairs it with the
  // question that the client asked.
  ServerSendResponse(message.connection, MsgTypes::CashShopInfo, request.ackId, code,
                     [&](Engine::NetWriter& writer) { response.SerializeData(writer); });
}

// The else-if chain is ordered by need: the record is proven before the offer is looked up, and
// the offer before its price is read. The conditions also compute the new cash and gold, so the
// last branch is reached only with both results ready and in range.
void NetworkManager::HandleRequestCashShopBuy(Engine::NetMessage& message) {
  using Error = ResponseCashShopBuyMessage::Error;
  const auto request = Varkendel::ReadWholeMessage<Varkendel::RequestCashShopBuyMessage>(message.reader);
  ResponseCashShopBuyMessage response;
  response.dataId = request.dataId;
  Varkendel::INetPlayerCharacter* character = nullptr;
  IPlayerCharacterData* record =
      TryGetPlayerCharacter(message.connection, character) ? CharacterRecordOf(*character) : nullptr;
  CashShopItem* item = nullptr;
  int32_t cash = 0;
  int32_t gold = 0;
  // Filled in before any test, so a refusal still reports the balance the player really has.
  if (record) response.cash = record->UserCash();
  if (!record) {
    response.error = Error::UserNotFound;
  } else if (!Varkendel::GameInstance::CashShopItems().TryGetValue(request.dataId, item) || !item) {
    response.error = Error::ItemNotFound;
  } else if (response.cash < item->sellPrice ||
             !CheckedSum(static_cast<int64_t>(response.cash) - item->sellPrice, cash)) {
    response.error = Error::NotEnoughCash;
  } else if (Inventory::IncreasingItemsWillOverwhelming(*record, &item->receiveItems) ||
             !CheckedSum(static_cast<int64_t>(record->Gold()) + item->receiveGold, gold)) {
    // The pocket's gold is part of what the player carries.
    response.error = Error::CannotCarryAllRewards;
  } else {
    // Nothing from here on can refuse. With 100 cash and a price of 30, the chain has already left
    // 70 in cash, and the setters only store what was tested.
    record->SetUserCash(cash);
    record->SetGold(gold);
    // Stacks of the same item are topped up first, as the carry test counted them.
    Inventory::IncreaseItems(*record, item->receiveItems);
    // Runs after the rewards are in, so the padding sees the final inventory.
    Inventory::FillEmptySlots(*record, true);
    response.cash = cash;
  }
  // The ack code is derived from the error field alone, so a new refusal only has to set
  // response.error to be sent as an error.
  const auto code = response.error == Error::None ? Engine::AckResponseCode::Success : Engine::AckResponseCode::Error;
  ServerSendResponse(message.connection, MsgTypes::CashShopBuy, request.ackId, code,
                     [&](Engine::NetWriter& writer) { response.SerializeData(writer); });
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
