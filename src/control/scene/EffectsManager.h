#pragma once

#include "engine/core/Behaviour.h"

namespace Varkendel {

// Marks the scene object the effects are kept under; it has no behaviour of its own.
class EffectsManager : public Engine::Behaviour {};

}  // namespace Varkendel
