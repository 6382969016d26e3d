/*
 * Reapplies the stored Euler angles in LateUpdate, replacing rotation set earlier that frame.
 */
#include "base/utils/FixRotation.h"

#include "engine/core/Transform.h"

namespace Varkendel::UtilsComponents {

void FixRotation::LateUpdate() { GetTransform().SetEulerAngles(eulerAngles); }

}  // namespace Varkendel::UtilsComponents
