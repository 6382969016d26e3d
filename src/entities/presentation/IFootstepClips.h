#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace Varkendel {

// The step sound lists by surface.
enum class StepSurface : uint8_t { Default = 0, Stone = 1, Wood = 2, Metal = 3, Water = 4 };

// The game's step sounds, which the audio manager keeps; it registers itself as its world's
// single instance of this interface.
class IFootstepClips {
 public:
  virtual ~IFootstepClips() = default;
  virtual const std::vector<Engine::AudioClipPtr>& StepClips(StepSurface surface) const = 0;

  static IFootstepClips* Instance() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->Single<IFootstepClips>() : nullptr;
  }
};

}  // namespace Varkendel
