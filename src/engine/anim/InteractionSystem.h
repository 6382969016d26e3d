#pragma once

#include <array>

#include "engine/anim/LimbIk.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

// Something a hand or a foot can hold: a steering wheel, a pedal, a gear lever. Its transform is
// where the limb goes.
class InteractionObject : public Behaviour {};

// Puts the limb effectors of a body on interaction objects. Headless it keeps which object each
// limb holds and hands the object's transform to the LimbIk on the same object (when there is
// one); the windowed build bends the limbs.
class InteractionSystem : public Behaviour {
 public:
  // False when the limb already holds something and `interrupt` is not set, or for no object.
  bool StartInteraction(LimbEffector effector, InteractionObject* object, bool interrupt);
  // False when the limb held nothing.
  bool StopInteraction(LimbEffector effector);
  bool IsInInteraction(LimbEffector effector) const { return Holding(effector) != nullptr; }
  InteractionObject* Holding(LimbEffector effector) const { return held_[static_cast<size_t>(effector)].Get(); }

 private:
  std::array<Ref<InteractionObject>, 4> held_{};
};

}  // namespace Engine
