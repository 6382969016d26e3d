#pragma once

#include "engine/core/Behaviour.h"

namespace Varkendel {

// Keeps its object when another scene loads.
class DontDestroy : public Engine::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace Varkendel
