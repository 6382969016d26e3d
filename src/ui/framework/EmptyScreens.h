#pragma once

#include "engine/core/Behaviour.h"
#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// The drift display's place in a scene; it has no behaviour of its own.
class DriftUi : public Engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

// The character list's dialog: a screen that adds nothing to ScreenBase.
class CharactersDialog : public ScreenBase {};

// The big map's screen object: a screen that adds nothing to ScreenBase. The big map stops
// time unless its scene says otherwise.
class BigMapScreen : public ScreenBase {
 public:
  BigMapScreen() { stopTime = true; }
};

}  // namespace GameAssets::Scripts::Interface
