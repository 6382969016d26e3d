#pragma once

namespace Engine::detail {

// Called by the vehicle action around each of its updates (the controller implements it).
class VehicleStepHooks {
 public:
  virtual ~VehicleStepHooks() = default;
  // Before Bullet updates the car; false skips this update (the body is being replaced).
  virtual bool PreVehicleStep(float dt) = 0;
  virtual void PostVehicleStep(float dt) = 0;
};

}  // namespace Engine::detail
