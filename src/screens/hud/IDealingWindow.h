#pragma once

#include "entities/player/DealingState.h"

namespace Varkendel {

// The trade window as the gameplay root reads it: its own side's state as the server last
// reported it (a client's entity keeps no trade state of its own).
class IDealingWindow {
 public:
  virtual ~IDealingWindow() = default;
  virtual DealingState ReportedDealingState() const = 0;
};

}  // namespace Varkendel
