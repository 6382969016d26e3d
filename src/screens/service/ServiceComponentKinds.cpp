/*
 * Makes the two evacuation screens available to the content system under their class names.
 */
#include "screens/service/ServiceComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/service/MedicalEvacuationScreen.h"
#include "screens/service/VehicleEvacuationScreen.h"

namespace GameAssets::Scripts::Interface {

void RegisterServiceComponentKinds() {
  static std::once_flag once;
  // The once flag lets several callers, even on different threads, ask for registration while the
  // body runs a single time.
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<VehicleEvacuationScreen>("VehicleEvacuationScreen");
    Engine::Content::RegisterComponent<MedicalEvacuationScreen>("MedicalEvacuationScreen");
  });
}

}  // namespace GameAssets::Scripts::Interface
