#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "progress/world/SceneLoaderManager.h"
#include "progress/world/WorldStreamer.h"
#include "progress/world/WorldStreamerData.h"

namespace GameAssets::Scripts::Managers {

// Registers scene switching and world streaming with the content: the two managers' components
// and the cluster list's record kind. Call before content loads; repeat calls do nothing.
inline void RegisterWorldComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::Register<WorldStreamerData>("WorldStreamerData");
    Content::RegisterComponent<SceneLoaderManager>("SceneLoaderManager");
    Content::RegisterComponent<WorldStreamer>("WorldStreamer");
  });
}

}  // namespace GameAssets::Scripts::Managers
