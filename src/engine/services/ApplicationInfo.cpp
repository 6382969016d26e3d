/*
 * Gives each ApplicationInfo the version text compiled in through ROADHAVEN_VERSION, or "0.0.0"
 * when none is defined.
 */
#include "engine/services/ApplicationInfo.h"

namespace Engine {

#ifndef ROADHAVEN_VERSION
#define ROADHAVEN_VERSION "0.0.0"
#endif

ApplicationInfo::ApplicationInfo(World&) : version_(BuildVersion()) {}

const char* ApplicationInfo::BuildVersion() { return ROADHAVEN_VERSION; }

}  // namespace Engine
