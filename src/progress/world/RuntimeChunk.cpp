/*
 * Blanks a destroyed chunk's slot in the streamer, whose passes then skip it.
 */
#include "progress/world/RuntimeChunk.h"

#include "progress/world/WorldStreamer.h"

namespace GameAssets::Scripts::Managers {

void RuntimeChunk::OnDestroy() {
  if (WorldStreamer* streamer = WorldStreamer::Instance()) streamer->ForgetChunk(this);
}

}  // namespace GameAssets::Scripts::Managers
