/*
 * Gives every includer the same logger, built on the first call.
 */
#pragma once

#include "engine/core/Log.h"

namespace GameAssets::Scripts::Progress {

inline const Engine::Logger& DataHolderLog() {
  static const Engine::Logger log{"DataHolder"};
  return log;
}

}  // namespace GameAssets::Scripts::Progress
