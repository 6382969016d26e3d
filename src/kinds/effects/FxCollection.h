#pragma once

#include <vector>

namespace Engine {
class AudioSource;
class GameObject;
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Varkendel {

// The particle systems, line renderers and sound sources of one scene object and its children
// (inactive ones included), driven together, with each element's loop flag as it was when the
// collection was made.
class FxCollection {
 public:
  explicit FxCollection(Engine::GameObject& object);

  // Play-on-awake off for every particle system and sound source, so instances start silent.
  void InitPrefab();
  // Every element gets its recorded loop flag back; particles and sounds play (sounds at volume 1).
  void Play();
  // Particles and sounds stop; line renderers and loop flags are left alone.
  void Stop();
  void SetLoop(bool loop);
  void RevertLoop();

  const std::vector<Engine::ParticleSystem*>& Particles() const { return particles_; }
  const std::vector<Engine::LineRenderer*>& LineRenderers() const { return lineRenderers_; }
  const std::vector<Engine::AudioSource*>& AudioSources() const { return audioSources_; }

 private:
  std::vector<Engine::ParticleSystem*> particles_;
  std::vector<Engine::LineRenderer*> lineRenderers_;
  std::vector<Engine::AudioSource*> audioSources_;
  std::vector<bool> particleDefaultLoops_;
  std::vector<bool> lineRendererDefaultLoops_;
  std::vector<bool> audioSourceDefaultLoops_;
};

}  // namespace Varkendel
