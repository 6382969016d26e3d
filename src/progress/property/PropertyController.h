#pragma once

#include "engine/core/Behaviour.h"

namespace GameAssets::Scripts::Property {

// The home the player is at. The progress subsystem builds it out.
class PropertyController : public Engine::Behaviour {};

}  // namespace GameAssets::Scripts::Property
