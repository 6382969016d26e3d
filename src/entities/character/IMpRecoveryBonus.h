#pragma once

namespace Varkendel {

// The player manager's extra MP (the economy's energy) recovered per second by every character
// on the server, found as the world's single instance; none adds nothing.
class IMpRecoveryBonus {
 public:
  virtual ~IMpRecoveryBonus() = default;
  virtual float ExtraMpRecoveryPerSecond() const = 0;
};

}  // namespace Varkendel
