#pragma once

#include "engine/core/ChildBinding.h"

namespace GameAssets::Scripts::Interface {

// The screens bind their named children through the engine's child binding.
using ChildBinding = Engine::ChildBinding;

}  // namespace GameAssets::Scripts::Interface
