// The car boarding routine: every peer plays the steps of getting into and out of a seat from
// the synced step and passenger record; the server and the owning client ask for each next step.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/IDrivingEventState.h"
#include "kinds/models/ModelCapabilities.h"
#include "kinds/models/ModelCapability.h"

namespace Varkendel {

namespace {

// Speeds of the steps, in world units and degrees per second of game time.
constexpr float kWalkToHandleSpeed = 4;
constexpr float kWalkToHandleTurn = 350;
constexpr float kDoorSpeedIn = 150;
constexpr float kGetInSpeed = 2;
constexpr float kGetInTurn = 150;
constexpr float kStepOutSpeed = 3;
constexpr float kStepOutTurn = 200;
constexpr float kDoorSpeedOut = 250;
constexpr float kDoorOpenYaw = 45;

// Two rotations this close count as one, so a turn lands exactly on its target.
constexpr float kSameRotationDot = 0.999999f;

Engine::Quaternion TurnToward(const Engine::Quaternion& from, const Engine::Quaternion& to, float maxDegrees) {
  if (std::abs(Engine::Quaternion::Dot(from, to)) > kSameRotationDot) return to;
  return Engine::Quaternion::RotateTowards(from, to, maxDegrees);
}

Engine::Quaternion DoorOpenTarget(uint8_t seatIndex) {
  const float yaw = seatIndex == 0 || seatIndex == 2 ? kDoorOpenYaw : -kDoorOpenYaw;
  return Engine::Quaternion::Euler(0, yaw, 0);
}

void TurnDoor(Engine::Transform* door, const Engine::Quaternion& target, float maxDegrees) {
  if (door) door->SetLocalRotation(TurnToward(door->LocalRotation(), target, maxDegrees));
}

void SnapDoor(Engine::Transform* door, const Engine::Quaternion& target) {
  if (door) door->SetLocalRotation(target);
}

}  // namespace

bool BaseGameEntity::IsDrivingEventRunning() const {
  auto* events = IsAttached() ? GetWorld().Single<IDrivingEventState>() : nullptr;
  return events && events->IsDrivingEventRunning();
}

bool BaseGameEntity::CanEnterVehicleSeat(IVehicleEntity* vehicle, uint8_t seatIndex) const {
  return vehicle && PlayerMountingStatus() == 0 && passengingVehicle.Value().objectId == 0 &&
         vehicle->IsSeatAvailable(seatIndex);
}

void BaseGameEntity::UpdateCarMounting() {
  IVehicleEntity* vehicle = PassengingVehicleEntity();
  IDriveModel* drive = CapabilityOf<IDriveModel>(model);
  // The server and the owning client ask for the steps; other peers only play them.
  const bool requests = IsServer() || IsOwnerClient();
  if (PlayerMountingStatus() == 10 && !vehicle) {
    if (IsServer() && exitPosition_) {
      // Out of the car: the entity itself (not the car) stands at the exit spot, on its own
      // movement again.
      const Engine::Vector3 position = *exitPosition_;
      const Engine::Quaternion rotation = exitRotation_.value_or(cacheTransform_->Rotation());
      exitPosition_.reset();
      exitRotation_.reset();
      cacheTransform_->SetPositionAndRotation(position, rotation);
      if (movement_) Teleport(position);
    }
    if (requests) CallServerChangePlayerCarStatus(0);
    return;
  }
  if (!vehicle || PlayerMountingStatus() == 0) {
    if (drive) drive->SetIsDriving(false);
    return;
  }
  if (drive) drive->SetIsDriving(true);

  const float dt = GetWorld().GetTime().deltaTime;
  const uint8_t seatIndex = passengingVehicle.Value().seatIndex;
  const VehicleSeat& seat = PassengingVehicleSeat();
  const bool driver = IsDriver(vehicle, seatIndex);
  IVehicleHandler* handler = vehicle->VehicleHandler();
  Engine::Transform* handle = seat.handleTrigger.Get();
  Engine::Transform* door = seat.door.Get();
  Engine::Transform* seated = seat.passengingTransform.Get();
  Engine::Transform* self = cacheTransform_;
  auto setDriveState = [&](int32_t state) {
    if (drive) drive->SetDriveState(state);
  };
  auto approach = [&](Engine::Transform* target, float speed, float turn) {
    if (!target) return;
    self->SetPositionAndRotation(Engine::Vector3::MoveTowards(self->Position(), target->Position(), speed * dt),
                                 TurnToward(self->Rotation(), target->Rotation(), turn * dt));
  };
  auto snapTo = [&](Engine::Transform* target) {
    if (target) self->SetPositionAndRotation(target->Position(), target->Rotation());
  };
  // Adds this frame to the step timer; true (and the timer back to 0) once the step is over.
  auto timerDone = [&](float length) {
    mountAnimTimer_ += dt;
    if (mountAnimTimer_ <= length) return false;
    mountAnimTimer_ = 0;
    return true;
  };
  auto request = [&](int32_t next) {
    if (requests) CallServerChangePlayerCarStatus(next);
  };

  if (PlayerMountingStatus() == 1) {
    setDriveState(0);
    approach(handle, kWalkToHandleSpeed, kWalkToHandleTurn);
    if (timerDone(GetInCarTimer0)) {
      snapTo(handle);
      if (handler) handler->PlayDoorOpen();
      request(2);
    }
  }
  if (PlayerMountingStatus() == 2) {
    setDriveState(1);
    TurnDoor(door, DoorOpenTarget(seatIndex), kDoorSpeedIn * dt);
    if (timerDone(GetInCarTimer1)) {
      SnapDoor(door, DoorOpenTarget(seatIndex));
      request(3);
    }
  }
  if (PlayerMountingStatus() == 3) {
    setDriveState(2);
    approach(seated, kGetInSpeed, kGetInTurn);
    if (timerDone(GetInCarTimer2)) {
      snapTo(seated);
      request(4);
    }
  }
  if (PlayerMountingStatus() == 4) {
    setDriveState(3);
    TurnDoor(door, Engine::Quaternion::identity, kDoorSpeedIn * dt);
    if (timerDone(GetInCarTimer3)) {
      SnapDoor(door, Engine::Quaternion::identity);
      if (handler) handler->PlayDoorClose();
      if (driver) {
        setDriveState(4);
        if (handler) handler->EnableVehicleControl(true, false, false);
      } else {
        setDriveState(5);
      }
      request(5);
    }
  }
  if (PlayerMountingStatus() == 5) {
    setDriveState(driver ? 4 : 5);
    SnapDoor(door, Engine::Quaternion::identity);
  }
  if (PlayerMountingStatus() == 6) {
    setDriveState(6);
    if (handler) {
      handler->PlayDoorOpen();
      if (driver) handler->EnableVehicleControl(false, false, false);
    }
    request(7);
  }
  if (PlayerMountingStatus() == 7) {
    setDriveState(7);
    approach(handle, kStepOutSpeed, kStepOutTurn);
    TurnDoor(door, DoorOpenTarget(seatIndex), kDoorSpeedOut * dt);
    if (timerDone(GetOutCarTimer1)) {
      snapTo(handle);
      request(8);
    }
  }
  if (PlayerMountingStatus() == 8) {
    setDriveState(8);
    TurnDoor(door, Engine::Quaternion::identity, kDoorSpeedOut * dt);
    if (timerDone(GetOutCarTimer2)) {
      SnapDoor(door, Engine::Quaternion::identity);
      if (handler) handler->PlayDoorClose();
      // Where the entity will stand once out: the seat's exit spot, else the handle's pose.
      if (IsServer()) {
        Engine::Transform* exit = seat.exitTransform.Get();
        Engine::Transform* spot = exit ? exit : handle;
        exitPosition_ = spot ? spot->Position() : self->Position();
        exitRotation_ = spot ? spot->Rotation() : self->Rotation();
      }
      request(9);
    }
  }
  if (PlayerMountingStatus() == 9 && requests) CallServerFinalizeExitVehicle();
}

}  // namespace Varkendel
