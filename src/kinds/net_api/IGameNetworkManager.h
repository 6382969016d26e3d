#pragma once

#include <cstdint>

#include "base/records/GameMessage.h"
#include "engine/net/NetTypes.h"

class BaseMapInfo;

namespace Varkendel {

// What entities use of the game's network manager. The game's manager implements it and
// registers itself as the world's single instance of this interface.
class IGameNetworkManager {
 public:
  virtual ~IGameNetworkManager() = default;
  // The current map's record (none before a map is loaded).
  virtual ::BaseMapInfo* CurrentMapInfo() const = 0;
  // Sends game message 99 with the one-byte code to that connection.
  virtual void SendServerGameMessage(Engine::ConnectionId connectionId, GameMessage::Type type) = 0;
  // Reward notices; each sends nothing for an amount of 0 or less.
  virtual void SendNotifyRewardExp(Engine::ConnectionId connectionId, int32_t exp) = 0;
  virtual void SendNotifyRewardGold(Engine::ConnectionId connectionId, int32_t gold) = 0;
  virtual void SendNotifyRewardItem(Engine::ConnectionId connectionId, int32_t dataId, int16_t amount) = 0;
};

}  // namespace Varkendel
