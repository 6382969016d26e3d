/*
 * Switches a rigidbody between frozen and simulated by the character's distance. Start freezes the
 * body and picks a random timer value; Update counts on from it and re-evaluates at intervals.
 */
#include "systems/openworld/PhysicsActivator.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "progress/world/IWorldStreamingPlayer.h"

namespace GameAssets::Scripts::Managers {

void PhysicsActivator::Start() {
  Engine::Rigidbody* body = GetGameObject().GetComponent<Engine::Rigidbody>();
  if (!body || body->IsKinematic()) {
    // Frozen by the scene (or no body): not this component's to wake.
    Engine::Destroy(this);
    return;
  }
  _cacheRigidbody = body;
  body->SetIsKinematic(true);
  // Different starts spread the first checks of many objects over time: from 2.1 the first comes
  // after 0.9 s, from 0.1 after 2.9 s.
  _timer = GetWorld().Rng().Range(kFirstTimerMin, kFirstTimerMax);
}

void PhysicsActivator::Update() {
  Engine::Rigidbody* body = _cacheRigidbody.Get();
  const IWorldStreamingPlayer* player = IWorldStreamingPlayer::Instance();
  const std::optional<Engine::Vector3> character = player ? player->PlayerCharacterPosition() : std::nullopt;
  // The timer stands still while the body or the character is missing and later resumes where it
  // stopped.
  if (!body || !character) return;
  _timer += GetWorld().GetTime().deltaTime;
  if (_timer < kEvaluationSeconds) return;
  _timer = 0.0f;
  _distanceToCharacter = Engine::Vector3::Distance(GetTransform().Position(), *character);
  body->SetIsKinematic(_distanceToCharacter >= ActivationDistance);
}

}  // namespace GameAssets::Scripts::Managers
