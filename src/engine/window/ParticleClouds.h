#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

class ParticleSystem;
class World;

// The live particles of every particle system the window draws, simulated in world space from
// each system's look (see ParticleSystem) and drawn as small quads turned to the eye. A system
// that is gone, or disabled, takes its particles with it.
class ParticleClouds {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
  };

  // Moves every particle on by `dt` seconds, drops the spent ones and emits new ones.
  void Step(World& world, float dt);
  // The systems with live particles, in a stable order.
  std::vector<const ParticleSystem*> Systems() const;
  const std::vector<Particle>& ParticlesOf(const ParticleSystem& system) const;
  // The quads of one system's particles turned to the eye, each shrinking with its age; null
  // when it has none. Each corner's uv.x is its particle's share of its life spent (0 at birth,
  // 1 at its end), which the drawing fades it by; the normals point up, so a lit particle takes
  // the light a level surface takes.
  std::shared_ptr<Mesh> Build(const ParticleSystem& system, const Vector3& eye) const;

 private:
  struct Cloud {
    std::vector<Particle> particles;
    Vector3 lastPosition;
    bool placed = false;
    int playCount = 0;
    float playTime = 0;  // seconds since the last Play
    float owed = 0;      // particles due but not yet emitted
    std::minstd_rand random{20240611u};
    bool seen = false;
  };
  void StepCloud(const ParticleSystem& system, Cloud& cloud, float dt);
  static void Emit(const ParticleSystem& system, Cloud& cloud, const Vector3& at);

  std::map<const ParticleSystem*, Cloud> clouds_;
};

}  // namespace Engine
