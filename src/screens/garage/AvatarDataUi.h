#pragma once

#include "engine/core/Behaviour.h"

namespace GameAssets::Scripts::Interface {

// Marks the avatar menu's stat area; it has no fields and no behaviour of its own.
class AvatarDataUi : public Engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace GameAssets::Scripts::Interface
