#pragma once

namespace Varkendel {
class IVehicleEntity;
}

namespace GameAssets::Scripts::Racing {

// A driver model the race seats in an AI racer's car: once the model is loaded and parented to
// the car, the race hands it the car's vehicle entity (none when the car has no seats to offer).
class IRaceDriverModel {
 public:
  virtual ~IRaceDriverModel() = default;
  virtual void SetVehicleEntity(Varkendel::IVehicleEntity* vehicle) = 0;
};

}  // namespace GameAssets::Scripts::Racing
