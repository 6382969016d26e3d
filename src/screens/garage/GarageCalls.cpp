/*
 * Forwards the garage screens' loading check to the interface manager and their selection changes
 * to the input manager, if there is one.
 */
#include "screens/garage/GarageCalls.h"

#include "ui/framework/InterfaceManager.h"
#include "ui/input/IPlayerInputManager.h"

namespace GameAssets::Scripts::Interface {

bool GarageCalls::Loading() { return InterfaceManager::LoadingNow(); }

void GarageCalls::SetNewSelection(const Engine::Ref<Engine::GameObject>& object) {
  if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance()) input->SetNewSelection(object.Get());
}

}  // namespace GameAssets::Scripts::Interface
