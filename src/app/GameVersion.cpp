#include "app/GameVersion.h"

namespace Roadhaven {

std::string GameVersion() { return ROADHAVEN_VERSION; }

}  // namespace Roadhaven
