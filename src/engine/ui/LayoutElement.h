#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// Overrides what a layout group takes as a child's size (negative values are unset), or keeps
// the child out of the layout.
class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;

  template <class V>
  void Fields(V& v) {
    v("ignoreLayout", ignoreLayout);
    v("preferredWidth", preferredWidth);
    v("preferredHeight", preferredHeight);
  }
};

}  // namespace Engine
