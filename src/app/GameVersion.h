#pragma once

#include <string>

namespace Roadhaven {

// The version shown by --version and the options screen.
std::string GameVersion();

}  // namespace Roadhaven
