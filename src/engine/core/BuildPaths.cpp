/*
 * Returns the path that the ROADHAVEN_CONTENT_DIR macro supplies at compile time.
 */
#include "engine/core/BuildPaths.h"

namespace Engine {

const char* BuildContentDir() { return ROADHAVEN_CONTENT_DIR; }

}  // namespace Engine
