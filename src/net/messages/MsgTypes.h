#pragma once

#include <cstdint>

namespace Varkendel {

// The game layer's message ids. 104 and 105 are not used: a frame with either is dropped like
// any id without a handler.
struct MsgTypes {
  static constexpr uint16_t GameMessage = 99;
  static constexpr uint16_t Warp = 100;
  static constexpr uint16_t Chat = 101;
  static constexpr uint16_t CashShopInfo = 102;
  static constexpr uint16_t CashShopBuy = 103;
  static constexpr uint16_t UpdatePartyMember = 106;
  static constexpr uint16_t UpdateParty = 107;
  static constexpr uint16_t UpdateGuildMember = 108;
  static constexpr uint16_t UpdateGuild = 109;
  static constexpr uint16_t UpdateMapInfo = 110;
  static constexpr uint16_t UpdateFoundCharacters = 111;
  static constexpr uint16_t UpdateFriends = 112;
  static constexpr uint16_t NotifyOnlineCharacter = 113;
  static constexpr uint16_t NotifyRewardExp = 114;
  static constexpr uint16_t NotifyRewardGold = 115;
  static constexpr uint16_t NotifyRewardItem = 116;

  static constexpr uint16_t kFirst = GameMessage;
  static constexpr uint16_t kLast = NotifyRewardItem;
};

}  // namespace Varkendel
