#pragma once

#include "engine/core/Behaviour.h"
#include "screens/framework/ScreenType.h"

namespace GameAssets::Scripts::Interface {

// Opens or closes one persistent screen from a button. Both operations return at once while
// loading is in progress; a type outside ScreenType throws std::out_of_range.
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
};

}  // namespace GameAssets::Scripts::Interface
