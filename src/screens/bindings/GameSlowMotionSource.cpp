/*
 * Offers the slow-motion event to the world between Awake and OnDestroy, taking back only a
 * registration that succeeded.
 */
#include "screens/bindings/GameSlowMotionSource.h"

#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Bindings {

void GameSlowMotionSource::Awake() { registered_ = GetWorld().RegisterSingle<Vehicles::ISlowMotionSource>(this); }

void GameSlowMotionSource::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle<Vehicles::ISlowMotionSource>(this);
}

Engine::Event<bool>& GameSlowMotionSource::OnSlowMotion() {
  // Looked up on each call; the returned reference belongs to the manager or to this object.
  Input::PlayerInputManager* input = Input::PlayerInputManager::Instance(GetWorld());
  return input ? input->OnSlowMotion : silent_;
}

}  // namespace GameAssets::Scripts::Bindings
