#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace Engine {

// Where the world is heard from (the game moves it with the active camera). Pause and volume
// of all output belong to the world's Audio service; these are shorthands for them.
class AudioListener : public Behaviour {
 public:
  static void SetPause(World& world, bool paused) { Audio::Of(world).SetPaused(paused); }
  static bool Pause(World& world) { return Audio::Of(world).Paused(); }
  static void SetVolume(World& world, float volume) { Audio::Of(world).SetVolume(volume); }
};

}  // namespace Engine
