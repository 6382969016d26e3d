/*
 * Registers the binding components by class name, once. Each of them takes a place in the world as
 * the answer to one interface, and reads the game's managers when asked.
 */
#include "screens/bindings/BindingKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "screens/bindings/GameCameraPlayer.h"
#include "screens/bindings/GameCameraScreens.h"
#include "screens/bindings/GameCarNotices.h"
#include "screens/bindings/GameInputScreens.h"
#include "screens/bindings/GamePreviewCameraSource.h"
#include "screens/bindings/GameSlowMotionSource.h"

namespace GameAssets::Scripts::Bindings {

namespace {

template <class T>
void Register(const char* name) {
  // An existing registration under the name wins. Unlike RegisterWindowKind, this helper does not
  // require a field list; the player camera, camera screens, input and car notice bindings declare
  // none.
  if (!Engine::ComponentTypes::Find(name)) Engine::Content::RegisterComponent<T>(name);
}

}  // namespace

void RegisterBindingKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Register<GameInputScreens>("GameInputScreens");
    Register<GameSlowMotionSource>("GameSlowMotionSource");
    Register<GameCameraPlayer>("GameCameraPlayer");
    Register<GameCameraScreens>("GameCameraScreens");
    Register<GamePreviewCameraSource>("GamePreviewCameraSource");
    Register<GameCarNotices>("GameCarNotices");
  });
}

}  // namespace GameAssets::Scripts::Bindings
