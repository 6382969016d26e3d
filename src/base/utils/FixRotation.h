#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel::UtilsComponents {

// Holds its object at one world rotation, whatever its parents do, after every frame.
class FixRotation : public Engine::Behaviour {
 public:
  Engine::Vector3 eulerAngles;  // world rotation in degrees

  void LateUpdate() override;

  template <class V>
  void Fields(V& v) {
    v("eulerAngles", eulerAngles);
  }
};

}  // namespace Varkendel::UtilsComponents
