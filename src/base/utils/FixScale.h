#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel::UtilsComponents {

// Cancels the world scale its object had when created, so it shows at `scale`. The world scale
// is measured once: later changes of the parents are not compensated.
class FixScale : public Engine::Behaviour {
 public:
  Engine::Vector3 scale = Engine::Vector3::one;       // the wanted world scale
  Engine::Vector3 lossyScale = Engine::Vector3::one;  // the world scale measured at creation

  void Awake() override;
  void LateUpdate() override;

  template <class V>
  void Fields(V& v) {
    v("scale", scale);
  }
};

}  // namespace Varkendel::UtilsComponents
