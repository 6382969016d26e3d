#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"

namespace Engine {

// A directional light: it shines along its object's forward axis everywhere in the scene. A
// windowed front end lights the scene with the first enabled one; headless it is only kept.
class Light : public Behaviour {
 public:
  Color color = Color::white;
  float intensity = 1;

  template <class V>
  void Fields(V& v) {
    v("color", color);
    v("intensity", intensity);
  }
};

}  // namespace Engine
