#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/vehicle/VehicleTypes.h"

namespace Engine {

class TrafficSystem;
class VehicleController;

// Drives a real traffic car along its lane: steers for a point ahead on the lane and holds the
// speed the traffic system asks for (which leaves room to the car ahead). It writes the car's
// inputs each physics step.
class TrafficDriver : public Behaviour {
 public:
  uint32_t carId = 0;
  float lookAhead = 4.0f;  // metres, plus lookAheadTime seconds of travel
  float lookAheadTime = 0.35f;
  float brakeLookAhead = 25.0f;  // metres ahead checked for bends to slow down for
  const VehicleInputs& Inputs() const { return inputs_; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Drive(const VehicleController* car);  // works out inputs_

  VehicleInputs inputs_;
};

}  // namespace Engine
