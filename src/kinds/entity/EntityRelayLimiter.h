#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Varkendel {

// How often the server passes on one entity's owner-made calls to all clients: at most
// kPerSecond of each call name within any second of real time. Calls over the budget are
// dropped, so a client cannot flood the other players through the relay.
class EntityRelayLimiter {
 public:
  static constexpr int kPerSecond = 4;

  // True (and counted) when a relay of `name` at `now` seconds is within the budget.
  bool TryPass(std::string_view name, double now);

 private:
  struct Budget {
    std::string name;
    std::array<double, kPerSecond> passedAt{};  // ring of the latest passes
    int count = 0;
    int next = 0;
  };
  std::vector<Budget> budgets_;
};

}  // namespace Varkendel
