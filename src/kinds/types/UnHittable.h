#pragma once

#include "engine/core/Behaviour.h"

namespace Varkendel {

// Attacks skip every collider whose scene object carries this marker (warp portals, decoration
// that must not stop rays).
class IUnHittable {
 public:
  virtual ~IUnHittable() = default;
};

// The marker as a component to put on an object.
class UnHittable : public Engine::Behaviour, public IUnHittable {};

}  // namespace Varkendel
