/*
 * Registers the listed component types with Content under fixed string names, once per process.
 */
#include "base/utils/UtilsComponentKinds.h"

#include <mutex>

#include "base/utils/AutoRotate.h"
#include "base/utils/Billboard.h"
#include "base/utils/CollisionIgnore.h"
#include "base/utils/CopyCamera.h"
#include "base/utils/FixRotation.h"
#include "base/utils/FixScale.h"
#include "base/utils/OnEnableEvent.h"
#include "base/utils/SimpleFade.h"
#include "base/utils/SimpleFadeStandardMaterial.h"
#include "base/utils/SortSpriteOrderY.h"
#include "engine/assets/Content.h"

namespace Varkendel {

void RegisterUtilsComponentKinds() {
  static std::once_flag once;
  // A second thread that calls during the first run waits here until the list is complete, so no
  // caller returns with only some of the names registered.
  std::call_once(once, [] {
    using Engine::Content;
    namespace U = UtilsComponents;
    // The string is given separately from the C++ type, so renaming a class leaves the name that
    // templates and scenes use unchanged.
    Content::RegisterComponent<U::AutoRotate>("AutoRotate");
    Content::RegisterComponent<U::Billboard>("Billboard");
    Content::RegisterComponent<U::CollisionIgnore>("CollisionIgnore");
    Content::RegisterComponent<U::CopyCamera>("CopyCamera");
    Content::RegisterComponent<U::FixRotation>("FixRotation");
    Content::RegisterComponent<U::FixScale>("FixScale");
    // No header above carries this type's name; its declaration arrives through one of the others.
    Content::RegisterComponent<U::OnDisableEvent>("OnDisableEvent");
    Content::RegisterComponent<U::OnEnableEvent>("OnEnableEvent");
    Content::RegisterComponent<U::SimpleFade>("SimpleFade");
    Content::RegisterComponent<U::SimpleFadeStandardMaterial>("SimpleFadeStandardMaterial");
    Content::RegisterComponent<U::SortSpriteOrderY>("SortSpriteOrderY");
  });
}

}  // namespace Varkendel
