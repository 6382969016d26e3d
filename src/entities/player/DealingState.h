#pragma once

#include <cstdint>

namespace Varkendel {

// One side's state in a trade between two players (server side only).
enum class DealingState : uint8_t { None = 0, Dealing = 1, LockDealing = 2, ConfirmDealing = 3 };

}  // namespace Varkendel
