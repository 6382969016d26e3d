/*
 * Adds the configured rate times the frame's delta time, so the turn per second does not depend on
 * frame rate.
 */
#include "base/utils/AutoRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Varkendel::UtilsComponents {

void AutoRotate::Update() {
  Engine::Transform& t = GetTransform();
  t.SetEulerAngles(t.EulerAngles() + eulerAngles * GetWorld().GetTime().deltaTime);
}

}  // namespace Varkendel::UtilsComponents
