#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/World.h"

namespace Varkendel {

// Asks the player how many to buy. The shared input dialog plugs itself in here; until it does,
// a purchase of stackable goods cannot be made and says so in the log.
class BuyAmountPrompt : public Engine::WorldService {
 public:
  struct Request {
    std::string title;
    std::string description;
    int32_t minAmount = 1;
    int32_t maxAmount = 1;
    int32_t defaultAmount = 1;
    std::function<void(int32_t amount)> onConfirm;
  };
  using Prompt = std::function<void(Request request)>;

  explicit BuyAmountPrompt(Engine::World&) {}
  static BuyAmountPrompt& Of(Engine::World& world) { return world.Service<BuyAmountPrompt>(); }

  Prompt prompt;
};

}  // namespace Varkendel
