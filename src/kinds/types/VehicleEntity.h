#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/anim/InteractionSystem.h"  // the seats' limb points, read with the seats
#include "engine/core/Ref.h"
#include "engine/net/SyncList.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/IVehicleEntity.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Varkendel {

// A car as a networked entity that characters board and ride. The server keeps one synced
// object id per seat (0 = empty); every peer mirrors the ids into a seat-to-entity map. The car
// moves at its driver's speed and is moved by the server while nobody drives; a character that
// leaves it faster than the gameplay rule's jump-out speed dies (IVehicleExitRules).
class VehicleEntity : public BaseGameEntity, public IVehicleEntity {
 public:
  // Template settings.
  // The car record is only declared here (definitions/driving/VehicleData.h is a band above);
  // registering a kind built on this one visits the field, so it includes the record.
  GameAssets::Scripts::Data::VehicleData* vehicleData = nullptr;
  Engine::Ref<Engine::GameObject> vehicleModel;
  float driverMoveSpeedRate = 1.5f;
  std::vector<VehicleSeat> seats;

  template <class V>
  void Fields(V& v) {
    BaseGameEntity::Fields(v);
    v("vehicleData", vehicleData);
    v("vehicleModel", vehicleModel);
    v("driverMoveSpeedRate", driverMoveSpeedRate);
    v("seats", seats);
  }

  // The synced seat list, one object id per seat (0 = empty); written by the server only.
  const std::vector<uint32_t>& PassengerIds() const { return syncPassengerIds.Items(); }
  MovementSecure DefaultMovementSecure() const { return defaultMovementSecure_; }

  // ---- BaseGameEntity ----
  void OnSetup() override;
  float GetMoveSpeed() const override;
  bool CanMove() const override;

  // ---- IVehicleEntity ----
  BaseGameEntity* Entity() override { return this; }
  IVehicleHandler* VehicleHandler() override { return vehicleHandler_; }
  GameAssets::Scripts::Data::VehicleData* GetVehicleData() const override { return vehicleData; }
  const std::vector<VehicleSeat>& Seats() const override { return seats; }
  bool HasDriver() const override;
  bool IsAttackable(uint8_t seatIndex) const override;
  BaseGameEntity* GetPassenger(uint8_t seatIndex) const override;
  std::vector<BaseGameEntity*> GetAllPassengers() const override;
  void SetPassenger(uint8_t seatIndex, BaseGameEntity* entity) override;
  bool RemovePassenger(uint8_t seatIndex) override;
  void RemoveAllPassengers() override;
  bool IsSeatAvailable(uint8_t seatIndex) const override;
  bool GetAvailableSeat(uint8_t& seatIndex) const override;

 protected:
  void EntityAwake() override;
  void EntityUpdate() override;

 private:
  // The map entry of one seat from its synced id (none for 0 or an object not spawned here).
  void ResolveSeat(size_t seatIndex);
  void ResolveAllSeats();
  void OnPassengerIdsChange(Engine::SyncListOp op, int32_t index);

  Engine::SyncList<uint32_t> syncPassengerIds{this};
  std::map<uint8_t, Engine::Ref<BaseGameEntity>> passengers_;
  IVehicleHandler* vehicleHandler_ = nullptr;
  MovementSecure defaultMovementSecure_ = MovementSecure::NotSecure;
  uint64_t passengerIdsHandle_ = 0;
  bool passengerIdsHooked_ = false;
};

}  // namespace Varkendel
