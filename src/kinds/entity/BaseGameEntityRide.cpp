// Riding a vehicle: resolving the passenger record, seating and letting out on the server.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/models/ModelCapabilities.h"

namespace Varkendel {

IVehicleEntity* BaseGameEntity::PassengingVehicleEntity() const {
  const PassengingVehicle& record = passengingVehicle.Value();
  if (record.objectId == 0) {
    passengingVehicleRef_.Reset();
    passengingVehicleEntity_ = nullptr;
    return nullptr;
  }
  if (!foundPassengingVehicleEntity_) {
    passengingVehicleRef_.Reset();
    passengingVehicleEntity_ = nullptr;
    Engine::NetGameManager* manager = Manager();
    Engine::NetworkIdentity* identity = manager ? manager->FindSpawned(record.objectId) : nullptr;
    if (!identity) return nullptr;  // not spawned here yet: asked again at the next read
    foundPassengingVehicleEntity_ = true;
    for (auto* entity : identity->GetGameObject().GetComponents<BaseGameEntity>()) {
      if (auto* vehicle = dynamic_cast<IVehicleEntity*>(entity)) {
        passengingVehicleRef_ = entity;
        passengingVehicleEntity_ = vehicle;
        break;
      }
    }
  }
  // A vehicle destroyed meanwhile counts as none.
  return passengingVehicleRef_.RawObject() ? passengingVehicleEntity_ : nullptr;
}

GameAssets::Scripts::Data::VehicleData* BaseGameEntity::PassengingVehicleType() const {
  IVehicleEntity* vehicle = PassengingVehicleEntity();
  return vehicle ? vehicle->GetVehicleData() : nullptr;
}

const VehicleSeat& BaseGameEntity::PassengingVehicleSeat() const {
  IVehicleEntity* vehicle = PassengingVehicleEntity();
  if (!vehicle) return VehicleSeat::Empty();
  const std::vector<VehicleSeat>& seats = vehicle->Seats();
  const uint8_t seat = passengingVehicle.Value().seatIndex;
  return seat < seats.size() ? seats[seat] : VehicleSeat::Empty();
}

IEntityMovement* BaseGameEntity::ActiveMovement() const {
  if (IVehicleEntity* vehicle = PassengingVehicleEntity())
    if (BaseGameEntity* entity = vehicle->Entity()) return entity;
  return movement_;
}

Engine::Transform* BaseGameEntity::MovementTransform() const {
  if (IVehicleEntity* vehicle = PassengingVehicleEntity())
    if (BaseGameEntity* entity = vehicle->Entity()) return &entity->GetTransform();
  return cacheTransform_;
}

void BaseGameEntity::OnPassengingVehicleChange(bool /*isInitial*/, const PassengingVehicle& /*value*/) {
  // Every new record is resolved afresh, so a late exit notice never hides the next ride.
  foundPassengingVehicleEntity_ = false;
  passengingVehicleRef_.Reset();
  passengingVehicleEntity_ = nullptr;
}

void BaseGameEntity::AllOnExitVehicle() {
  // The server cleared its record when the passenger left; on a host the notice comes back
  // through its own client later, possibly after a new ride began, which it must not hide.
  if (IsServer()) return;
  foundPassengingVehicleEntity_ = true;
  passengingVehicleRef_.Reset();
  passengingVehicleEntity_ = nullptr;
}

bool BaseGameEntity::EnterVehicle(IVehicleEntity* vehicle, uint8_t seatIndex) {
  if (!vehicle || !IsServer() || passengingVehicle.Value().objectId != 0 || !vehicle->IsSeatAvailable(seatIndex))
    return false;
  BaseGameEntity* vehicleEntity = vehicle->Entity();
  Engine::NetworkIdentity* vehicleIdentity = vehicleEntity ? vehicleEntity->Identity() : nullptr;
  if (!vehicleIdentity) return false;
  // The driver's seat of a car that belongs to another connection is not free to take: only its
  // owner, or the driver seated in it, drives a car.
  const Engine::ConnectionId carOwner = vehicleIdentity->OwnerConnectionId();
  const bool driver = IsDriver(vehicle, seatIndex);
  if (driver && carOwner != Engine::kNoConnection && carOwner != OwnerConnectionId()) return false;
  if (driver) Manager()->SetOwner(*vehicleIdentity, OwnerConnectionId());
  vehicle->SetPassenger(seatIndex, this);
  passengingVehicle.Set(PassengingVehicle{vehicleIdentity->ObjectId(), seatIndex});
  // The server's own steps 1 and 10 are not requests: they start and end a ride from any step.
  mountAnimTimer_ = 0;
  exitPosition_.reset();
  exitRotation_.reset();
  SetPlayerMountingStatus(1);
  return true;
}

void BaseGameEntity::ExitVehicle() {
  if (!IsServer()) return;
  IVehicleEntity* vehicle = PassengingVehicleEntity();
  if (!vehicle) return;
  const uint8_t seatIndex = passengingVehicle.Value().seatIndex;
  mountAnimTimer_ = 0;
  SetPlayerMountingStatus(10);
  const bool driver = IsDriver(vehicle, seatIndex);
  if (driver)
    if (IVehicleHandler* handler = vehicle->VehicleHandler()) handler->EnableVehicleControl(false, false, false);
  if (auto* drive = dynamic_cast<IDriveModel*>(model)) drive->SetDriveState(0);
  if (driver)
    if (BaseGameEntity* vehicleEntity = vehicle->Entity())
      if (Engine::NetworkIdentity* id = vehicleEntity->Identity()) Manager()->SetOwner(*id, Engine::kNoConnection);
  vehicle->RemovePassenger(seatIndex);
}

void BaseGameEntity::ExitedVehicle(const Engine::Vector3& /*exitPosition*/) {
  passengingVehicle.Set(PassengingVehicle{});
  Call("AllOnExitVehicle");
}

namespace {
IVehicleEntity* FindSpawnedVehicle(Engine::NetGameManager* manager, uint32_t objectId) {
  Engine::NetworkIdentity* identity = manager ? manager->FindSpawned(objectId) : nullptr;
  if (!identity) return nullptr;
  for (auto* entity : identity->GetGameObject().GetComponents<BaseGameEntity>())
    if (auto* vehicle = dynamic_cast<IVehicleEntity*>(entity)) return vehicle;
  return nullptr;
}
}  // namespace

void BaseGameEntity::ServerEnterVehicle(uint32_t objectId) {
  IVehicleEntity* vehicle = FindSpawnedVehicle(Manager(), objectId);
  uint8_t seat = 0;
  if (vehicle && vehicle->GetAvailableSeat(seat) && CanEnterVehicleSeat(vehicle, seat)) EnterVehicle(vehicle, seat);
}

void BaseGameEntity::ServerEnterVehicleToSeat(uint32_t objectId, uint8_t seatIndex) {
  IVehicleEntity* vehicle = FindSpawnedVehicle(Manager(), objectId);
  if (vehicle && CanEnterVehicleSeat(vehicle, seatIndex)) EnterVehicle(vehicle, seatIndex);
}

void BaseGameEntity::ServerExitVehicle() { ExitVehicle(); }

}  // namespace Varkendel
