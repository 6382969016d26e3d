// Every benchmark program keeps its freed heap as the game's and the servers' programs do from
// their start-up, so a world set up after another one costs what it costs in them.
#include "engine/core/HeapPolicy.h"

namespace {
const bool heapKept = (Engine::KeepFreedHeap(), true);
}  // namespace
