#pragma once

#include "engine/core/Behaviour.h"

namespace Varkendel {

// The visual model of an entity. Entity code asks it for the capability it needs
// (ModelCapabilities.h) before each call; a model lacking one is skipped.
class GameEntityModel : public Engine::Behaviour {};

}  // namespace Varkendel
