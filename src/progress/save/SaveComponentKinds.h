#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "progress/save/DataHolder.h"

namespace GameAssets::Scripts::Progress {

// Registers the profile's scene components by class name, so templates and scenes can carry them.
// Call before content loads; repeat calls do nothing.
inline void RegisterSaveComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<DataHolder>("DataHolder"); });
}

}  // namespace GameAssets::Scripts::Progress
