/*
 * Simulates the particles of the world's particle systems and turns them into meshes that face the
 * eye. Step ages, moves and emits particles in one cloud per enabled system, keyed by the system's
 * address. Systems, ParticlesOf and Build then read what the last Step left, so they belong after
 * it in a frame.
 */
#include "engine/window/ParticleClouds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

namespace {

constexpr float kGravity = 9.81f;
// Emission in one frame is capped so a long stall does not flood the cloud.
constexpr float kMostOwed = 64;
// A move this long in one frame is a jump (a spawn, a reset), not a drive: it raises no dust.
constexpr float kJump = 10;

float Unit(std::minstd_rand& random) {
  return static_cast<float>(random() - std::minstd_rand::min()) /
         static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

}  // namespace

void ParticleClouds::Step(World& world, float dt) {
  // Marks are cleared, set again as systems are met, and clouds left unmarked are erased below: a
  // system that is disabled or gone from the world loses its particles at once.
  for (auto& [system, cloud] : clouds_) cloud.seen = false;
  for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
    if (!system->IsActiveAndEnabled()) continue;
    Cloud& cloud = clouds_[system];
    cloud.seen = true;
    StepCloud(*system, cloud, dt);
  }
  for (auto it = clouds_.begin(); it != clouds_.end();) it = it->second.seen ? std::next(it) : clouds_.erase(it);
}

void ParticleClouds::StepCloud(const ParticleSystem& system, Cloud& cloud, float dt) {
  const Vector3 gravity = Vector3::down * (kGravity * system.gravityModifier);
  for (Particle& p : cloud.particles) {
    p.age += dt;
    // Velocity changes before position: from rest, with a gravity modifier of 1 and dt 0.1, the
    // speed becomes 0.981 down and the particle falls 0.0981 in that step.
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(cloud.particles, [](const Particle& p) { return p.age >= p.lifetime; });

  const Vector3 at = system.GetTransform().Position();
  float moved = cloud.placed ? (at - cloud.lastPosition).magnitude() : 0.0f;
  if (moved > kJump) moved = 0;
  cloud.lastPosition = at;
  cloud.placed = true;
  // A new play count restarts the clock, so a system that does not loop can emit for its full
  // duration again.
  if (system.PlayCount() != cloud.playCount) {
    cloud.playCount = system.PlayCount();
    cloud.playTime = 0;
  } else {
    cloud.playTime += dt;
  }
  const bool emitting = system.IsEmitting() && (system.loop || cloud.playTime <= system.duration);
  if (!emitting) {
    cloud.owed = 0;
    return;
  }
  // Fractions carry over: 30 per second at dt 1/60 owes 0.5 a step, so one particle comes every
  // second step.
  cloud.owed = std::min(cloud.owed + system.rateOverTime * dt + system.rateOverDistance * moved, kMostOwed);
  const auto room = static_cast<size_t>(std::max(system.maxParticles, 0));
  // Owed particles are paid off even when the cloud is full, so they do not pile up and burst out
  // once there is room.
  for (; cloud.owed >= 1; cloud.owed -= 1)
    if (cloud.particles.size() < room) Emit(system, cloud, at);
}

void ParticleClouds::Emit(const ParticleSystem& system, Cloud& cloud, const Vector3& at) {
  const Transform& t = system.GetTransform();
  // A direction in the cone about the forward axis, spread evenly around it.
  const float off = Unit(cloud.random) * system.shapeAngle * Mathf::Deg2Rad;
  const float around = Unit(cloud.random) * 2.0f * Mathf::PI;
  const Vector3 direction =
      t.Forward() * std::cos(off) + (t.Right() * std::cos(around) + t.Up() * std::sin(around)) * std::sin(off);
  Particle p;
  p.position = at;
  p.velocity = direction.normalized() * (system.startSpeed * (0.75f + 0.5f * Unit(cloud.random)));
  // Lifetimes spread from 0.8 to 1.2 of the setting, so 2 gives 1.6 to 2.4; the floor keeps them
  // above zero, as Build divides by them.
  p.lifetime = std::max(system.startLifetime * (0.8f + 0.4f * Unit(cloud.random)), 1e-3f);
  cloud.particles.push_back(p);
}

std::vector<const ParticleSystem*> ParticleClouds::Systems() const {
  std::vector<const ParticleSystem*> systems;
  for (const auto& [system, cloud] : clouds_)
    if (!cloud.particles.empty()) systems.push_back(system);
  // Sorted by id because the clouds are keyed by address, which would give no order to rely on
  // between runs.
  std::sort(systems.begin(), systems.end(),
            [](const ParticleSystem* a, const ParticleSystem* b) { return a->InstanceId() < b->InstanceId(); });
  return systems;
}

const std::vector<ParticleClouds::Particle>& ParticleClouds::ParticlesOf(const ParticleSystem& system) const {
  static const std::vector<Particle> none;
  const auto it = clouds_.find(&system);
  return it == clouds_.end() ? none : it->second.particles;
}

std::shared_ptr<Mesh> ParticleClouds::Build(const ParticleSystem& system, const Vector3& eye) const {
  const std::vector<Particle>& particles = ParticlesOf(system);
  if (particles.empty()) return nullptr;
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices.reserve(particles.size() * 4);
  for (const Particle& p : particles) {
    const Vector3 toEye = (eye - p.position).normalized();
    Vector3 side = Vector3::Cross(Vector3::up, toEye);
    // With the eye straight above or below, up and toEye are parallel and their cross product
    // vanishes, so right stands in.
    if (side.sqrMagnitude() < 1e-8f) side = Vector3::right;
    side = side.normalized();
    const Vector3 up = Vector3::Cross(toEye, side).normalized();
    const float spent = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Shrinks to nothing over the life: a startSize of 0.4 at half its life gives 0.5 * 0.4 * 0.5
    // = 0.1 from centre to corner.
    const float half = 0.5f * system.startSize * (1.0f - spent);
    const auto base = static_cast<uint32_t>(mesh->vertices.size());
    // A diamond: the low-poly look of a puff or a spark.
    for (const Vector3& corner : {up, side, -up, -side}) {
      mesh->vertices.push_back(p.position + corner * half);
      mesh->normals.push_back(Vector3::up);
    }
    // All four corners share one u, the share of life spent, so what a texture shows depends on
    // the particle's age alone.
    for (int i = 0; i < 4; ++i) mesh->uv.emplace_back(spent, 0.5f);
    mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

}  // namespace Engine
