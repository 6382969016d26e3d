// The cash shop of the game's session manager, from both ends: a request from the client of a
// single-player game to its server (first byte even), or an answer of the server to the client's
// waiting request of that id (odd; the payload's first four bytes are replaced by the waiting
// request's acknowledgement id, so every input reaches the answer's reader). Then the packed id
// and the payload. Whatever arrives, the player's cash and gold stay in range, every carried
// stack holds between 1 and its maximum, and each callback hears its request at most once.

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "FuzzSupport.h"
#include "definitions/items/CashShopDatabase.h"
#include "definitions/items/CashShopItem.h"
#include "support/SessionWorlds.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  const std::optional<Fuzz::MessageInput> input = Fuzz::ReadMessageInput(std::span<const uint8_t>(data, size));
  if (!input) return 0;

  TestSupport::SessionWorlds worlds;
  TestSupport::SessionPeer& host = worlds.host;
  CashShopItem offer;
  CashShopDatabase shop;
  {
    Engine::World::Scope scope(host.world);
    offer.SetName("FuzzOffer");
    offer.sellPrice = 40;
    offer.receiveGold = 7;
    offer.receiveItems = {{host.ore.get(), 25}};
    shop.cashStopItems.push_back(&offer);
    host.gameInstance->cashShopDatabase = &shop;
  }
  worlds.StartHost(GameStartType::SinglePlayer, host.Record("hero-1", "Hero"));
  if (!worlds.clock.StepUntil([&] { return host.spawner->vehicles > 0; })) std::abort();
  Engine::World::Scope scope(host.world);
  TestSupport::TestSessionCharacter* hero = host.CharacterOf(host.manager->ClientConnectionId());
  if (!hero) std::abort();
  hero->record.SetUserCash(100);
  hero->record.SetGold(5);

  int infoAnswers = 0;
  int buyAnswers = 0;
  const uint32_t infoAck = host.manager->RequestCashShopInfo(
      [&](Engine::AckResponseCode, const Varkendel::ResponseCashShopInfoMessage&) { ++infoAnswers; });
  const uint32_t buyAck = host.manager->RequestCashShopBuy(
      offer.DataId(), [&](Engine::AckResponseCode, const Varkendel::ResponseCashShopBuyMessage&) { ++buyAnswers; });

  std::vector<uint8_t> payload(input->payload.begin(), input->payload.end());
  if (!input->toServer && payload.size() >= 4 &&
      (input->id == Varkendel::MsgTypes::CashShopInfo || input->id == Varkendel::MsgTypes::CashShopBuy)) {
    const uint32_t ackId = input->id == Varkendel::MsgTypes::CashShopInfo ? infoAck : buyAck;
    for (int i = 0; i < 4; ++i) payload[static_cast<size_t>(i)] = static_cast<uint8_t>(ackId >> (8 * i));
  }
  Fuzz::SendMessageInput(*host.manager, {input->toServer, input->id, payload});
  worlds.clock.StepFrames(4);

  const IPlayerCharacterData& record = hero->record;
  if (record.UserCash() < 0 || record.Gold() < 0) std::abort();
  for (const CharacterItemPtr& item : record.NonEquipItems())
    if (item && item->GetItem() && (item->amount < 1 || item->amount > item->GetMaxStack())) std::abort();
  if (infoAnswers > 1 || buyAnswers > 1) std::abort();
  return 0;
}
