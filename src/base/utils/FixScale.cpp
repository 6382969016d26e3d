#include "base/utils/FixScale.h"

#include "engine/core/Transform.h"

namespace Varkendel::UtilsComponents {

void FixScale::Awake() { lossyScale = GetTransform().LossyScale(); }

void FixScale::LateUpdate() {
  // A flattened axis (measured 0) cannot be divided out; that axis keeps its local scale rather
  // than turning infinite.
  const Engine::Vector3 current = GetTransform().LocalScale();
  const auto axis = [](float wanted, float measured, float keep) { return measured != 0 ? wanted / measured : keep; };
  GetTransform().SetLocalScale({axis(scale.x, lossyScale.x, current.x), axis(scale.y, lossyScale.y, current.y),
                                axis(scale.z, lossyScale.z, current.z)});
}

}  // namespace Varkendel::UtilsComponents
