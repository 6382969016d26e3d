#pragma once

#include "engine/core/Behaviour.h"

namespace GameAssets::Scripts::Property {

// An entry of a building: it latches `detected` when the avatar (tag "Player") or the player's
// car (tag "PlayerVehicle") enters, as far as it reacts to them, and ignores everything while a
// race runs. The interior controller reads and clears the latch.
class VisitableEntityTrigger : public Engine::Behaviour {
 public:
  static constexpr const char* CharacterTag = "Player";
  static constexpr const char* VehicleTag = "PlayerVehicle";

  bool canTeleportCharacter = false;
  bool detectPlayerCharacter = false;
  bool detectPlayerVehicle = false;
  bool detected = false;

  template <class V>
  void Fields(V& v) {
    v("canTeleportCharacter", canTeleportCharacter);
    v("detectPlayerCharacter", detectPlayerCharacter);
    v("detectPlayerVehicle", detectPlayerVehicle);
  }

 protected:
  void Awake() override;
  void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace GameAssets::Scripts::Property
