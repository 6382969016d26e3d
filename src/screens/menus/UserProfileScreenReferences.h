#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonController.h"

namespace GameAssets::Scripts::Interface {

// One profile slot of the profile screen: the stored name ("" when empty), its text and button.
struct UserProfileScreenReferences {
  std::string name;
  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<ButtonController> buttonController;
};

}  // namespace GameAssets::Scripts::Interface
