#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Engine {

class VehicleController;

// One wheel of a car: a child object of the car whose position is the top of the wheel's
// suspension; at full extension the wheel's centre hangs `suspensionDistance` below it. The
// VehicleController above it reads the settings when it builds the car (call its
// RebuildWheels after changing them) and writes the readings after every physics step.
// `model` and `brakeModel` (optional) follow the wheel: the model turns with steering and
// rolling, the brake model only with steering.
class VehicleWheel : public Behaviour {
 public:
  float radius = 0.34f;
  float suspensionDistance = 0.2f;
  float spring = 35000.0f;  // N per metre of compression
  float damper = 3500.0f;   // N per m/s of compression speed
  float camber = 0.0f;      // degrees, for the looks
  bool front = false;       // front wheels steer; rear wheels take the handbrake
  Ref<Transform> model;
  Ref<Transform> brakeModel;

  template <class V>
  void Fields(V& v) {
    v("radius", radius);
    v("suspensionDistance", suspensionDistance);
    v("spring", spring);
    v("damper", damper);
    v("camber", camber);
    v("front", front);
    v("model", model);
    v("brakeModel", brakeModel);
  }

  // Readings of the last physics step.
  bool IsGrounded() const { return grounded_; }
  // The ground table's index of the collider under the wheel (GroundMaterials); -1 in the air.
  int32_t GroundMaterialIndex() const { return grounded_ ? groundMaterial_ : -1; }
  Collider* GroundCollider() const { return groundCollider_.Get(); }
  Vector3 ContactPoint() const { return contactPoint_; }
  Vector3 ContactNormal() const { return contactNormal_; }
  float Rpm() const { return rpm_; }
  float ForwardSlip() const { return forwardSlip_; }
  float SidewaysSlip() const { return sidewaysSlip_; }
  float Compression() const { return compression_; }  // 0 extended .. 1 fully compressed
  float SteerAngle() const { return steerAngle_; }    // degrees
  float MotorTorque() const { return motorTorque_; }  // N m
  float BrakeTorque() const { return brakeTorque_; }  // N m
  float Load() const { return load_; }                // N
  bool IsSkidding() const { return skidding_; }
  // The wheel centre and its rotation (steering, rolling, camber) in world space.
  Vector3 WheelPosition() const { return wheelPosition_; }
  Quaternion WheelRotation() const { return wheelRotation_; }

 private:
  friend class VehicleController;
  bool grounded_ = false;
  int32_t groundMaterial_ = 0;
  Ref<Collider> groundCollider_;
  Collider* groundSeen_ = nullptr;  // what groundCollider_ was set from (saves Ref churn per step)
  Vector3 contactPoint_;
  Vector3 contactNormal_ = Vector3::up;
  float rpm_ = 0;
  float forwardSlip_ = 0;
  float sidewaysSlip_ = 0;
  float compression_ = 0;
  float steerAngle_ = 0;
  float motorTorque_ = 0;
  float brakeTorque_ = 0;
  float load_ = 0;
  float spin_ = 0;  // degrees of rolling
  bool skidding_ = false;
  Vector3 wheelPosition_;
  Quaternion wheelRotation_ = Quaternion::identity;
};

}  // namespace Engine
