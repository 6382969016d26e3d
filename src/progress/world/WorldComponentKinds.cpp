/*
 * Makes WorldStreamerData, SceneLoaderManager and WorldStreamer known to the content by name.
 * std::call_once runs the block a single time, and a thread that calls meanwhile waits until the
 * registration is complete.
 */
#include "progress/world/WorldComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "progress/world/SceneLoaderManager.h"
#include "progress/world/WorldStreamer.h"
#include "progress/world/WorldStreamerData.h"

namespace GameAssets::Scripts::Managers {

void RegisterWorldComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::Register<WorldStreamerData>("WorldStreamerData");
    Content::RegisterComponent<SceneLoaderManager>("SceneLoaderManager");
    Content::RegisterComponent<WorldStreamer>("WorldStreamer");
  });
}

}  // namespace GameAssets::Scripts::Managers
