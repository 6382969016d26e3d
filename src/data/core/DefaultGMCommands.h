#pragma once

#include "data/core/BaseGMCommands.h"

// The chat-command handler used when none is configured.
class DefaultGMCommands : public BaseGMCommands {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGMCommands::Fields(v);
  }
};
