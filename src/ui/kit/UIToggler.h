#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/InputTypes.h"
#include "ui/framework/ScreenBase.h"

namespace Varkendel {

// Opens or closes a screen when its key goes down.
class UIToggler : public Engine::Behaviour {
 public:
  Engine::Ref<GameAssets::Scripts::Interface::ScreenBase> ui;
  Engine::KeyCode keyCode = Engine::KeyCode::None;

  template <class V>
  void Fields(V& v) {
    v("ui", ui);
    v("keyCode", keyCode);
  }

 protected:
  void Update() override;
};

}  // namespace Varkendel
