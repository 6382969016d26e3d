#pragma once

#include <cstdint>

#include "engine/net/SyncList.h"

namespace Varkendel {

// A list change waiting to be reported at the character's next frame: only the last operation of
// a frame is kept.
struct SyncListRecachingState {
  bool isRecaching = false;
  Engine::SyncListOp operation = Engine::SyncListOp::Add;
  int32_t index = 0;

  static constexpr SyncListRecachingState Empty() { return {}; }
};

}  // namespace Varkendel
