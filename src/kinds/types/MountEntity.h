#pragma once

#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

// The vehicle a mount item or skill names and a character's mount spawns; a vehicle entity with
// nothing of its own.
class MountEntity : public VehicleEntity {};

}  // namespace Varkendel
