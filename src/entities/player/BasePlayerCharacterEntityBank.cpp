// The player's gold bank requests: deposits to and withdrawals from the player's bank (the
// guild's gold goes with the guild requests). The owner sends the amount it was given; the server
// hands it to the network manager, which refuses what it cannot move and tells the owner why.
#include <cstdint>

#include "engine/core/World.h"
#include "engine/net/RemoteCalls.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel {

namespace {

// The game's network manager of the entity's own world; null in a world without one.
BaseGameNetworkManager* ManagerOf(Engine::World& world) {
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  return manager && &manager->GetWorld() == &world ? manager : nullptr;
}

}  // namespace

void BasePlayerCharacterEntity::RegisterBankRemoteCalls(Engine::RemoteCalls& calls) {
  using Self = BasePlayerCharacterEntity;
  calls.ToServer("ServerDepositGold", &Self::ServerDepositGold);
  calls.ToServer("ServerWithdrawGold", &Self::ServerWithdrawGold);
}

bool BasePlayerCharacterEntity::CallServerDepositGold(int32_t amount) { return Call("ServerDepositGold", amount); }

bool BasePlayerCharacterEntity::CallServerWithdrawGold(int32_t amount) { return Call("ServerWithdrawGold", amount); }

void BasePlayerCharacterEntity::ServerDepositGold(int32_t amount) {
  if (BaseGameNetworkManager* manager = ManagerOf(GetWorld())) manager->DepositGold(*this, amount);
}

void BasePlayerCharacterEntity::ServerWithdrawGold(int32_t amount) {
  if (BaseGameNetworkManager* manager = ManagerOf(GetWorld())) manager->WithdrawGold(*this, amount);
}

}  // namespace Varkendel
