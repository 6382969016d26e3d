#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Data {
class VehicleData;
}
namespace Engine {
class InteractionObject;
}

namespace Varkendel {

class BaseGameEntity;

// One seat of a car, as the car's template sets it up.
struct VehicleSeat {
  Engine::Ref<Engine::Transform> wheelCameraTransform;
  Engine::Ref<Engine::Transform> cockpitCameraTransform;
  Engine::Ref<Engine::Transform> passengingTransform;  // the seated pose
  Engine::Ref<Engine::Transform> exitTransform;        // where the passenger gets out
  Engine::Ref<Engine::Transform> handleTrigger;        // the door-handle spot outside the car
  Engine::Ref<Engine::Transform> door;                 // the door's pivot
  Engine::Ref<Engine::Transform> cameraTarget;
  // What a seated body's hands and feet hold (wheel, pedals); none leaves that limb free.
  Engine::Ref<Engine::InteractionObject> leftHandInteractionObject;
  Engine::Ref<Engine::InteractionObject> rightHandInteractionObject;
  Engine::Ref<Engine::InteractionObject> leftFootInteractionObject;
  Engine::Ref<Engine::InteractionObject> rightFootInteractionObject;
  bool canAttack = false;
  bool canUseSkill = false;

  template <class V>
  void Fields(V& v) {
    v("wheelCameraTransform", wheelCameraTransform);
    v("cockpitCameraTransform", cockpitCameraTransform);
    v("passengingTransform", passengingTransform);
    v("exitTransform", exitTransform);
    v("handleTrigger", handleTrigger);
    v("door", door);
    v("cameraTarget", cameraTarget);
    v("canAttack", canAttack);
    v("canUseSkill", canUseSkill);
    v("leftHandInteractionObject", leftHandInteractionObject);
    v("rightHandInteractionObject", rightHandInteractionObject);
    v("leftFootInteractionObject", leftFootInteractionObject);
    v("rightFootInteractionObject", rightFootInteractionObject);
  }

  // The all-empty seat of an entity that rides nothing.
  static const VehicleSeat& Empty() {
    static const VehicleSeat empty;
    return empty;
  }
};

// The car's driving side that entities switch: control, engine and door sounds.
class IVehicleHandler {
 public:
  virtual ~IVehicleHandler() = default;
  virtual void EnableVehicleControl(bool enable, bool fastStart, bool onRaceComplete) = 0;
  virtual void PlayDoorOpen() = 0;
  virtual void PlayDoorClose() = 0;
  virtual Engine::Vector3 GetVehicleVelocity() const = 0;
  virtual Engine::Vector3 GetVehicleDirection() const = 0;
};

// A car or mount that entities ride. Seat 0 is the driver's. Implemented by the vehicle entity.
class IVehicleEntity {
 public:
  virtual ~IVehicleEntity() = default;
  // The vehicle as an entity.
  virtual BaseGameEntity* Entity() = 0;
  virtual IVehicleHandler* VehicleHandler() = 0;
  virtual GameAssets::Scripts::Data::VehicleData* GetVehicleData() const = 0;
  virtual const std::vector<VehicleSeat>& Seats() const = 0;
  virtual bool HasDriver() const = 0;
  virtual bool IsAttackable(uint8_t seatIndex) const = 0;
  virtual BaseGameEntity* GetPassenger(uint8_t seatIndex) const = 0;
  virtual std::vector<BaseGameEntity*> GetAllPassengers() const = 0;
  // Server: the seat's entry becomes the entity.
  virtual void SetPassenger(uint8_t seatIndex, BaseGameEntity* entity) = 0;
  // Server: lets the seat's passenger out (its ExitedVehicle runs); false off the server or for a
  // seat out of range.
  virtual bool RemovePassenger(uint8_t seatIndex) = 0;
  virtual void RemoveAllPassengers() = 0;
  virtual bool IsSeatAvailable(uint8_t seatIndex) const = 0;
  // True with the first free seat in seat order; false with seat 0 when every seat is taken.
  virtual bool GetAvailableSeat(uint8_t& seatIndex) const = 0;
};

// Seat 0 of a given vehicle.
inline bool IsDriver(const IVehicleEntity* vehicle, uint8_t seatIndex) { return vehicle && seatIndex == 0; }

}  // namespace Varkendel
