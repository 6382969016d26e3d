/*
 * Tracks who sits where in a vehicle. The synced list syncPassengerIds holds one object id per
 * seat, 0 for an empty one, and is written by the server; passengers_ is the local map from seat
 * to entity that ResolveSeat derives from it. Clients follow the list through its change callback,
 * while server methods resolve the seat themselves right after writing. Seat 0 is the driver's,
 * and its passenger decides whether and how fast the vehicle moves.
 */
#include "kinds/types/VehicleEntity.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "kinds/types/IVehicleExitRules.h"

namespace Varkendel {

void VehicleEntity::EntityAwake() {
  BaseGameEntity::EntityAwake();
  // Read before EntityUpdate starts to overwrite the mode, so this is the value restored whenever
  // a driver is seated.
  defaultMovementSecure_ = GetMovementSecure();
  vehicleHandler_ = nullptr;
  for (Engine::Component* component : GetGameObject().GetComponents<Engine::Component>()) {
    // The first match wins, and the vehicle itself is passed over even if it implements the
    // interface.
    if (auto* handler = dynamic_cast<IVehicleHandler*>(component); handler && component != this) {
      vehicleHandler_ = handler;
      break;
    }
  }
}

void VehicleEntity::OnSetup() {
  BaseGameEntity::OnSetup();
  // If setup runs again, the earlier callback has to go first, or one change would be handled
  // twice.
  if (passengerIdsHooked_) syncPassengerIds.onOperation.Remove(passengerIdsHandle_);
  passengerIdsHandle_ = syncPassengerIds.onOperation.Add(
      [this](Engine::SyncListOp op, int32_t index) { OnPassengerIdsChange(op, index); });
  passengerIdsHooked_ = true;
  if (IsServer())
    while (syncPassengerIds.Count() < seats.size()) syncPassengerIds.Add(0);
  // A client receives the whole list with the car; later changes come one seat at a time.
  ResolveAllSeats();
}

void VehicleEntity::OnPassengerIdsChange(Engine::SyncListOp op, int32_t index) {
  if (op == Engine::SyncListOp::Set || op == Engine::SyncListOp::Dirty || op == Engine::SyncListOp::Add ||
      op == Engine::SyncListOp::AddRangeItem) {
    if (index >= 0 && static_cast<size_t>(index) < syncPassengerIds.Count()) ResolveSeat(static_cast<size_t>(index));
    return;
  }
  // Any other operation may shift or drop entries, so the whole map is rebuilt instead of one
  // seat.
  ResolveAllSeats();
}

void VehicleEntity::ResolveSeat(size_t seatIndex) {
  const auto seat = static_cast<uint8_t>(seatIndex);
  const uint32_t objectId = syncPassengerIds[seatIndex];
  if (objectId == 0) {
    passengers_.erase(seat);
    return;
  }
  Engine::NetGameManager* manager = Manager();
  // An id that finds no entity here leaves the seat out of the map, yet the list still counts it
  // as taken: GetPassenger gives null while IsSeatAvailable gives false.
  Engine::NetworkIdentity* identity = manager ? manager->FindSpawned(objectId) : nullptr;
  BaseGameEntity* entity = identity ? identity->GetGameObject().GetComponent<BaseGameEntity>() : nullptr;
  if (entity) passengers_[seat] = entity;
  else passengers_.erase(seat);
}

void VehicleEntity::ResolveAllSeats() {
  passengers_.clear();
  // Seats are keyed by one byte, so the loop ends at 255; index 256 would wrap round to the
  // driver's seat.
  for (size_t i = 0; i < syncPassengerIds.Count() && i <= UINT8_MAX; ++i) ResolveSeat(i);
}

void VehicleEntity::EntityUpdate() {
  BaseGameEntity::EntityUpdate();
  // Without a driver the server takes over movement, and the mode saved in EntityAwake returns
  // once seat 0 is filled.
  SetMovementSecure(HasDriver() ? defaultMovementSecure_ : MovementSecure::ServerAuthoritative);
}

bool VehicleEntity::HasDriver() const {
  auto it = passengers_.find(0);
  return it != passengers_.end() && it->second;
}

bool VehicleEntity::IsAttackable(uint8_t seatIndex) const {
  return seatIndex < seats.size() && seats[seatIndex].canAttack;
}

BaseGameEntity* VehicleEntity::GetPassenger(uint8_t seatIndex) const {
  auto it = passengers_.find(seatIndex);
  return it != passengers_.end() ? it->second.Get() : nullptr;
}

std::vector<BaseGameEntity*> VehicleEntity::GetAllPassengers() const {
  std::vector<BaseGameEntity*> out;
  for (const auto& [seat, passenger] : passengers_)
    if (BaseGameEntity* entity = passenger.Get()) out.push_back(entity);
  return out;
}

void VehicleEntity::SetPassenger(uint8_t seatIndex, BaseGameEntity* entity) {
  if (!IsServer() || seatIndex >= syncPassengerIds.Count()) return;
  syncPassengerIds.Set(seatIndex, entity ? entity->ObjectId() : 0);
  // The server's own map follows at once (its list raises no change of its own).
  ResolveSeat(seatIndex);
}

bool VehicleEntity::RemovePassenger(uint8_t seatIndex) {
  if (!IsServer() || seatIndex >= syncPassengerIds.Count()) return false;
  Engine::NetGameManager* manager = Manager();
  Engine::NetworkIdentity* identity = manager ? manager->FindSpawned(syncPassengerIds[seatIndex]) : nullptr;
  BaseGameEntity* passenger = identity ? identity->GetGameObject().GetComponent<BaseGameEntity>() : nullptr;
  if (passenger) {
    const Engine::Transform* exit = seatIndex < seats.size() ? seats[seatIndex].exitTransform.Get() : nullptr;
    IVehicleExitRules* rules = IVehicleExitRules::Instance(GetWorld());
    std::optional<Engine::Vector3> fallback;
    if (!exit && seatIndex == 0 && rules) fallback = rules->DriverExitFallback();
    // The seat's exit point comes first, then the fallback asked for seat 0 only, then the
    // passenger's present position.
    passenger->ExitedVehicle(exit ? exit->Position() : fallback ? *fallback : passenger->GetTransform().Position());
    const float jumpOutSpeed = rules ? rules->MinVelocityToJumpFromCar() : 0.0f;
    const float speed = vehicleHandler_ ? vehicleHandler_->GetVehicleVelocity().magnitude() : 0.0f;
    // The comparison is strict: with a limit of 10, leaving at 10 is survived and at 11 is not.
    // Without a handler the speed counts as 0, so nobody dies.
    if (rules && jumpOutSpeed > 0 && speed > jumpOutSpeed) rules->KillJumpingPassenger(*passenger, *this);
  }
  // Cleared after the exit steps, and also when the id found no entity, so such a seat becomes
  // free again. An already empty seat returns true as well.
  syncPassengerIds.Set(seatIndex, 0);
  ResolveSeat(seatIndex);
  return true;
}

void VehicleEntity::RemoveAllPassengers() {
  if (!IsServer()) return;
  for (size_t i = 0; i < syncPassengerIds.Count() && i <= UINT8_MAX; ++i) RemovePassenger(static_cast<uint8_t>(i));
}

bool VehicleEntity::IsSeatAvailable(uint8_t seatIndex) const {
  return seatIndex < syncPassengerIds.Count() && syncPassengerIds[seatIndex] == 0;
}

bool VehicleEntity::GetAvailableSeat(uint8_t& seatIndex) const {
  // Seats are tried in ascending order, so a free driver's seat is offered first. On failure the
  // index stays 0, which is also a valid seat, so callers must check the result.
  seatIndex = 0;
  for (size_t i = 0; i < seats.size() && i <= UINT8_MAX; ++i) {
    if (IsSeatAvailable(static_cast<uint8_t>(i))) {
      seatIndex = static_cast<uint8_t>(i);
      return true;
    }
  }
  return false;
}

float VehicleEntity::GetMoveSpeed() const {
  const BaseGameEntity* driver = GetPassenger(0);
  // A driver speed of 5 at a rate of 2 gives 10; an empty driver's seat gives 0.
  return driver ? driver->GetMoveSpeed() * driverMoveSpeedRate : 0.0f;
}

bool VehicleEntity::CanMove() const {
  const BaseGameEntity* driver = GetPassenger(0);
  return driver && driver->CanMove();
}

}  // namespace Varkendel
