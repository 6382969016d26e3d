#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "ui/framework/ScreenType.h"

namespace GameAssets::Scripts::Interface {

// Opens or closes one persistent screen from a button. Both operations return at once while
// loading is in progress; a type outside ScreenType throws std::out_of_range. A button on the
// same object opens the screen when clicked (bound when this starts).
class ScreenInstanceButton : public Engine::Behaviour {
 public:
  ScreenType screenType = ScreenType::None;

  template <class V>
  void Fields(V& v) {
    v("screenType", screenType);
  }

  // None does nothing; every other type runs what its owner registered (ScreenInstances).
  void OpenScreenInstance();
  // None, MainMenu and Help do nothing; the others run their owner's close.
  void CloseScreenInstance();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Handle clickHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
