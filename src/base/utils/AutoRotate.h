#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel::UtilsComponents {

// Spins its object at a steady rate.
class AutoRotate : public Engine::Behaviour {
 public:
  Engine::Vector3 eulerAngles;  // degrees per second about x, y and z

  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("eulerAngles", eulerAngles);
  }
};

}  // namespace Varkendel::UtilsComponents
