/*
 * Registers DataHolder with the content under its class name, guarded by a once flag shared by all
 * callers.
 */
#include "progress/save/SaveComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "progress/save/DataHolder.h"

namespace GameAssets::Scripts::Progress {

void RegisterSaveComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<DataHolder>("DataHolder"); });
}

}  // namespace GameAssets::Scripts::Progress
