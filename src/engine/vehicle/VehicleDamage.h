#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class GameObject;

// One collision as the damage part reports it.
struct VehicleCollisionInfo {
  float impulse = 0;            // magnitude of the collision impulse, N s
  Vector3 point;                // first contact point, world space
  Vector3 normal;               // pointing into the car
  GameObject* other = nullptr;  // valid during the callback only
  const Collision* collision = nullptr;
};

// The damage part of a car (on the car's object, beside its Rigidbody): each collision with an
// object on a layer of `damageFilter` raises `onCollision` with its impulse, then dents the body
// by the impulse times `damageMultiplier`. The deformation amount (0 intact .. 1 wrecked) and the
// dents are the body's state; Repair restores it at once.
class VehicleDamage : public Behaviour {
 public:
  struct Dent {
    Vector3 localPoint;  // in the car's frame
    Vector3 localNormal;
    float depth = 0;  // metres
  };

  bool useDamage = true;
  int32_t damageFilter = LayerMasks::AllLayers;
  float damageMultiplier = 1.0f;
  float minimumImpulse = 500.0f;   // N s: lighter knocks leave no mark
  float wreckImpulse = 150000.0f;  // N s (after the multiplier) that wreck the body
  float maximumDentDepth = 0.25f;  // metres
  size_t maximumDents = 32;
  // The impulse that counts as a whole collision where a game scales impacts into a damage
  // fraction (impulse / fullDamageImpulse, at most 1). Calibration: a car driven square into a
  // wall reports in its enter step an impulse equal to its momentum (mass x speed, N s; measured
  // at 20 to 150 km/h for 1080 and 1400 kg cars, within 2 %), the unit the game's figure is
  // given in, so the game's 500000 N s stands unscaled. With the game's multiplier of 100 a
  // 1400 kg car loses about 8 condition points in a head-on hit at 100 km/h and leaves the clean
  // look (90) in one hit from about 130 km/h; its driver is hurt (more than 5 points) from
  // about 65 km/h.
  float fullDamageImpulse = 500000.0f;
  bool wheelDetachment = false;  // options kept for the game; wheels are not detached
  bool wheelDamage = false;

  // Raised for each counted collision, before the body deforms.
  Event<const VehicleCollisionInfo&> onCollision;

  float DeformationAmount() const { return deformation_; }
  const std::vector<Dent>& Dents() const { return dents_; }
  int32_t CollisionCount() const { return collisions_; }
  void Repair();
  // Deforms as a collision of `impulse` at a world point would (also used by OnCollisionEnter).
  void ApplyImpact(float impulse, const Vector3& point, const Vector3& normal);

 protected:
  void OnCollisionEnter(const Collision& collision) override;

 private:
  float deformation_ = 0;
  int32_t collisions_ = 0;
  std::vector<Dent> dents_;
};

}  // namespace Engine
