#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// A line through points; `loop` closes it back to the first point.
class LineRenderer : public Behaviour {
 public:
  bool loop = false;
  std::vector<Vector3> positions;

  template <class V>
  void Fields(V& v) {
    v("loop", loop);
  }
};

}  // namespace Engine
