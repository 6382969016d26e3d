#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace TestSupport {

// Stands in for the game's network manager: records the game messages and reward notices it is
// asked to send. It registers as its world's manager while it lives.
class FakeGameNetworkManager : public Varkendel::IGameNetworkManager {
 public:
  struct Message {
    Engine::ConnectionId connection;
    GameMessage::Type type;
    bool operator==(const Message&) const = default;
  };
  enum class RewardKind { Exp, Gold, Item };
  struct Reward {
    Engine::ConnectionId connection;
    RewardKind kind;
    int32_t dataId;  // items only
    int32_t amount;
    bool operator==(const Reward&) const = default;
  };

  ::BaseMapInfo* mapInfo = nullptr;
  std::vector<Message> messages;
  std::vector<Reward> rewards;

  explicit FakeGameNetworkManager(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IGameNetworkManager>(this);
  }
  ~FakeGameNetworkManager() override { world_.UnregisterSingle<Varkendel::IGameNetworkManager>(this); }
  FakeGameNetworkManager(const FakeGameNetworkManager&) = delete;
  FakeGameNetworkManager& operator=(const FakeGameNetworkManager&) = delete;

  ::BaseMapInfo* CurrentMapInfo() const override { return mapInfo; }
  void SendServerGameMessage(Engine::ConnectionId connection, GameMessage::Type type) override {
    messages.push_back({connection, type});
  }
  // The same rules as the real notices: nothing for an amount of 0 or less.
  void SendNotifyRewardExp(Engine::ConnectionId connection, int32_t exp) override {
    if (exp > 0) rewards.push_back({connection, RewardKind::Exp, 0, exp});
  }
  void SendNotifyRewardGold(Engine::ConnectionId connection, int32_t gold) override {
    if (gold > 0) rewards.push_back({connection, RewardKind::Gold, 0, gold});
  }
  void SendNotifyRewardItem(Engine::ConnectionId connection, int32_t dataId, int16_t amount) override {
    if (amount > 0) rewards.push_back({connection, RewardKind::Item, dataId, amount});
  }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
