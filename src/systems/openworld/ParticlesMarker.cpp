/*
 * Creates and removes a marker's effect as the player's character comes and goes. The coroutine
 * begun in Start measures the distance and calls Spawn or DeSpawn, which share markerInstance as
 * the record of the live effect.
 */
#include "systems/openworld/ParticlesMarker.h"

#include <optional>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "progress/world/IWorldStreamingPlayer.h"

namespace GameAssets::Scripts::Managers {

void ParticlesMarker::Start() { StartCoroutine(Poll()); }

Engine::Routine ParticlesMarker::Poll() {
  for (;;) {
    const IWorldStreamingPlayer* player = IWorldStreamingPlayer::Instance();
    // Without a character position nothing changes: a live effect stays until a later check finds
    // the character out of range.
    if (const std::optional<Engine::Vector3> character = player ? player->PlayerCharacterPosition() : std::nullopt) {
      _distance = Engine::Vector3::Distance(*character, GetTransform().Position());
      if (_distance < SpawnDistance) {
        Spawn();
      } else {
        DeSpawn();
      }
    }
    co_await Engine::WaitForSecondsRealtime(SystemRefereshSec);
  }
}

void ParticlesMarker::Spawn() {
  // Spawn runs on each check in range, so a live instance must block a second one.
  if (!markerInstance) SpawnParticles();
}

void ParticlesMarker::DeSpawn() {
  if (Engine::GameObject* live = markerInstance.Get()) Engine::Destroy(live);
  markerInstance.Reset();
}

void ParticlesMarker::SpawnParticles() {
  if (!markerPrefab) return;
  Engine::GameObject* made =
      Engine::Instantiate(*markerPrefab, GetTransform().Position(), GetTransform().Rotation(), &GetTransform());
  if (!made) return;
  made->SetLayer(0);
  markerInstance = made;
}

void ParticlesMarker::OnDestroy() { DeSpawn(); }

}  // namespace GameAssets::Scripts::Managers
