#pragma once

#include "engine/core/ChildBinding.h"

namespace GameAssets::Scripts::Map {

// The map's components bind their named children through the engine's child binding.
using MapBinding = Engine::ChildBinding;

}  // namespace GameAssets::Scripts::Map
