#pragma once

#include "engine/core/Behaviour.h"

namespace Varkendel {

// A marker the layout puts on tool objects; it has no fields and does nothing.
class UITool : public Engine::Behaviour {
 public:
  template <class V>
  void Fields(V& /*v*/) {}
};

}  // namespace Varkendel
