#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"
#include "progress/world/IWorldStreamingPlayer.h"

// Stands in for the player side world streaming waits on: the character's position (none: no
// player character), the cars of a started race, and whether the car and the character exist
// yet. It counts the calls that switched physics and movement on.
class FakeStreamingPlayer : public Engine::Behaviour, public GameAssets::Scripts::Managers::IWorldStreamingPlayer {
 public:
  std::optional<Engine::Vector3> character;
  std::vector<Engine::Vector3> racers;
  bool hasVehicle = true;
  bool hasController = true;
  int physicsEnabled = 0;
  int movementReleased = 0;

  std::optional<Engine::Vector3> PlayerCharacterPosition() const override { return character; }
  std::vector<Engine::Vector3> StartedRaceCarPositions() const override { return racers; }
  bool EnableVehiclePhysics() override {
    if (!hasVehicle) return false;
    ++physicsEnabled;
    return true;
  }
  bool ReleaseCharacterMovement() override {
    if (!hasController) return false;
    ++movementReleased;
    return true;
  }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IWorldStreamingPlayer>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IWorldStreamingPlayer>(this); }
};
