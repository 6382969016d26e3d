#pragma once

#include "engine/core/Behaviour.h"

namespace GameAssets::Scripts::Managers {

// Marks the root of a cluster's terrain scene; it has no state and does nothing.
class ClusterProcessor : public Engine::Behaviour {};

}  // namespace GameAssets::Scripts::Managers
