/*
 * Registers the utility components with Content, each under a text name equal to its class name,
 * at most once per process.
 */
#include "records/utils/UtilsComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "records/utils/AutoRotate.h"
#include "records/utils/Billboard.h"
#include "records/utils/CollisionIgnore.h"
#include "records/utils/CopyCamera.h"
#include "records/utils/FixRotation.h"
#include "records/utils/FixScale.h"
#include "records/utils/OnEnableEvent.h"
#include "records/utils/SimpleFade.h"
#include "records/utils/SimpleFadeStandardMaterial.h"
#include "records/utils/SortSpriteOrderY.h"

namespace Varkendel {

void RegisterUtilsComponentKinds() {
  // Calls may repeat or come from several threads: one runs the list, and others wait until it is
  // done. If a registration throws, the flag stays unset and the next call starts again from the
  // first entry.
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    namespace U = UtilsComponents;
    Content::RegisterComponent<U::AutoRotate>("AutoRotate");
    Content::RegisterComponent<U::Billboard>("Billboard");
    Content::RegisterComponent<U::CollisionIgnore>("CollisionIgnore");
    Content::RegisterComponent<U::CopyCamera>("CopyCamera");
    Content::RegisterComponent<U::FixRotation>("FixRotation");
    Content::RegisterComponent<U::FixScale>("FixScale");
    // Has no include of its own name above; its declaration comes in through one of the other
    // headers.
    Content::RegisterComponent<U::OnDisableEvent>("OnDisableEvent");
    Content::RegisterComponent<U::OnEnableEvent>("OnEnableEvent");
    Content::RegisterComponent<U::SimpleFade>("SimpleFade");
    Content::RegisterComponent<U::SimpleFadeStandardMaterial>("SimpleFadeStandardMaterial");
    Content::RegisterComponent<U::SortSpriteOrderY>("SortSpriteOrderY");
  });
}

}  // namespace Varkendel
