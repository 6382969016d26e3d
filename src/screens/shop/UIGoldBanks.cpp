/*
 * Gives the two banks their source of gold and their server calls. Deposits and withdrawals are
 * sent through the owning character and change no amount here; the window shows a new amount once
 * the data read by GetAmount has changed.
 */
#include "screens/shop/UIGoldBanks.h"

#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/GuildData.h"

namespace Varkendel {

void UIPlayerBank::OnDepositConfirm(int32_t amount) {
  // Without a character the confirmed amount is dropped and nothing is sent.
  if (BasePlayerCharacterEntity* character = OwningCharacter()) character->CallServerDepositGold(amount);
}

void UIPlayerBank::OnWithdrawConfirm(int32_t amount) {
  if (BasePlayerCharacterEntity* character = OwningCharacter()) character->CallServerWithdrawGold(amount);
}

int32_t UIPlayerBank::GetAmount() const {
  const BasePlayerCharacterEntity* character = OwningCharacter();
  return character ? character->UserGold() : 0;
}

void UIGuildBank::OnDepositConfirm(int32_t amount) {
  if (BasePlayerCharacterEntity* character = OwningCharacter()) character->CallServerDepositGuildGold(amount);
}

void UIGuildBank::OnWithdrawConfirm(int32_t amount) {
  if (BasePlayerCharacterEntity* character = OwningCharacter()) character->CallServerWithdrawGuildGold(amount);
}

int32_t UIGuildBank::GetAmount() const {
  // The guild's gold comes from the client's guild record, so it can be shown even while there is
  // no owning character.
  const GuildData* guild = BaseGameNetworkManager::ClientGuild();
  return guild ? guild->gold : 0;
}

}  // namespace Varkendel
