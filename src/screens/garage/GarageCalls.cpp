#include "screens/garage/GarageCalls.h"

#include "screens/framework/InterfaceManager.h"
#include "vehicles/input/IPlayerInputManager.h"

namespace GameAssets::Scripts::Interface {

bool GarageCalls::Loading() { return InterfaceManager::LoadingNow(); }

void GarageCalls::SetNewSelection(const Engine::Ref<Engine::GameObject>& object) {
  if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance()) input->SetNewSelection(object.Get());
}

}  // namespace GameAssets::Scripts::Interface
