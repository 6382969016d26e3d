#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

enum class LimbEffector : uint8_t { LeftHand = 0, RightHand = 1, LeftFoot = 2, RightFoot = 3 };

// Hand and foot targets (interaction objects, a foot grounder). Headless it keeps each limb's
// target and weights; the windowed build bends the limbs.
class LimbIk : public Behaviour {
 public:
  struct Limb {
    Ref<Transform> target;
    Vector3 position;  // used when there is no target transform
    float positionWeight = 0;
    float rotationWeight = 0;
  };
  bool groundFeet = false;  // the foot grounder

  void SetTarget(LimbEffector e, Transform* t, float weight = 1);
  void SetTarget(LimbEffector e, const Vector3& position, float weight = 1);
  void Release(LimbEffector e);
  const Limb& Get(LimbEffector e) const { return limbs_[static_cast<size_t>(e)]; }
  bool IsActive(LimbEffector e) const { return Enabled() && Get(e).positionWeight > 0; }
  Vector3 TargetPosition(LimbEffector e) const;

 private:
  std::array<Limb, 4> limbs_{};
};

}  // namespace Engine
