#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions/driving/VehiclePhysicsData.h"
#include "definitions/driving/VehiclePhysicsRuntime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/services/RemoteConfigTypes.h"
#include "progress/save/IProfileEconomy.h"
#include "systems/economy/EconomyEvents.h"
#include "systems/economy/EconomyPrices.h"
#include "systems/economy/EconomyTuning.h"
#include "systems/economy/EventCounts.h"
#include "systems/vehicles/ICarServices.h"

namespace GameAssets::Scripts::Economy {

// The economy: its tuning values with their remote overrides, the two car-physics presets, the
// prices and the analytics reports. The first instance wins and persists across scenes; a later
// one destroys itself before it registers or fetches anything.
class EconomyManager : public Engine::Behaviour, public Progress::IProfileEconomy, public Managers::ICarTuning {
 public:
  static EconomyManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<EconomyManager>() : nullptr;
  }

  // Set on the scene object.
  Data::VehiclePhysicsData* playerVehiclePhysicsData = nullptr;
  Data::VehiclePhysicsData* aiVehiclePhysicsData = nullptr;
  bool debug = false;
  bool debugAnalyticsEvents = false;

  bool showHealthHelp = false;
  bool showEnergyHelp = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Runs the remote chain again: register the current values as defaults, fetch, activate, apply.
  void Init() { InitializeRemoteServices(); }
  void InitializeRemoteServices();

  const EconomyTuning& Tuning() const { return tuning_; }
  const EconomyPrices& Prices() const { return prices_; }
  EconomyEvents& Events() { return events_; }
  const EventCounts& Counts() const { return counts_; }

  // The presets in force; a car keeps the object it was given when it was set up.
  const Data::VehiclePhysicsRuntime& PlayerVehiclePhysics() const override { return *playerVehiclePhysics_; }
  const Data::VehiclePhysicsRuntime& AiVehiclePhysics() const override { return *aiVehiclePhysics_; }

  // Single tuning values read elsewhere.
  int32_t EnergyRecovery() const { return tuning_.RestoreEnergyConst(); }
  float RestoreEnergySec() const { return tuning_.RestoreEnergySec(); }
  float ParkingColPenaltySec() const { return tuning_.ParkingColPenaltySec(); }
  float FuelPerMeter() const { return tuning_.FuelPerMeter(); }
  float FuelPerMeterFastTravel() const { return tuning_.FuelPerMeterFastTravel(); }
  float FuelCost() const { return static_cast<float>(tuning_.FuelCost()); }
  int32_t OnStartCash() const override { return tuning_.OnStartCash(); }
  int32_t OnStartCoin() const override { return tuning_.OnStartCoin(); }
  int32_t MedicalServiceCost() const { return tuning_.MedicalServiceCost(); }
  int32_t EvacuationServiceCost() const { return tuning_.EvacuationServiceCost(); }
  float RestoreNitroAfterSec() const { return tuning_.RestoreNitroAfterSec(); }
  int32_t HealthDamageOnCollision() const { return tuning_.HealthDamageOnCollision(); }
  float MaxCollisionToDamageCharacter() const { return tuning_.MaxCollisionToDamageCharacter(); }
  float VehicleCollisionMultiplier() const { return tuning_.VehicleCollisionMultiplier(); }
  int32_t WinningPoints1St() const { return tuning_.WinningPoints1St(); }
  int32_t WinningPoints2Nd() const { return tuning_.WinningPoints2Nd(); }
  int32_t WinningPoints3Rd() const { return tuning_.WinningPoints3Rd(); }
  float ExtraTorque() const override { return tuning_.ExtraTorque(); }
  float AdjustDesiredSpeed() const { return tuning_.AdjustDesiredSpeed(); }
  float FpsLowLimit() const { return tuning_.FpsLowLimit(); }
  int32_t TrafficCars() const { return tuning_.TrafficCars(); }

  // The wallets: every change of cash, crypto, the current car's fuel, energy (the character's
  // MP) and health (its HP). A deduction the balance cannot cover is refused (false) with the
  // balance untouched, the failed sound and the screen or warning that resolves it; health is
  // never refused, only cut to what is left. A negative amount (or a fuel amount that is no
  // number) is refused and logged. Cash and crypto stop at the largest 32-bit value. Memory only:
  // the caller saves progress, except the two help flags, which are stored at once.
  void AddCash(int32_t value);
  void AddCrypto(int32_t value);
  bool DeductCash(int32_t value, const std::string& item);
  bool DeductCrypto(int32_t value, const std::string& item);
  void AddFuel(float value);
  bool DeductFuel(float value);
  void AddEnergy(int32_t value, bool showNotification);
  bool DeductEnergy(int32_t value);
  void AddHealth(int32_t value);
  void DeductHealth(int32_t value);

  int32_t ClubRaceIndex(Data::RacingClubType club, int32_t baseIndex) const override {
    return prices_.ClubRaceIndex(club, baseIndex);
  }
  int32_t ClubParkingIndex(Data::RacingClubType club, int32_t baseIndex) const override {
    return prices_.ClubParkingIndex(club, baseIndex);
  }
  int32_t ClubRaceLevel(Data::RacingClubType club, int32_t baseLevel) const override {
    return prices_.ClubRaceLevel(club, baseLevel);
  }
  int32_t ClubParkingLevel(Data::RacingClubType club, int32_t baseLevel) const override {
    return prices_.ClubParkingLevel(club, baseLevel);
  }

  template <class V>
  void Fields(V& v) {
    v("playerVehiclePhysicsData", playerVehiclePhysicsData);
    v("aiVehiclePhysicsData", aiVehiclePhysicsData);
    v("debug", debug);
    v("debugAnalyticsEvents", debugAnalyticsEvents);
  }

 private:
  void FetchDataAsync();
  void FetchComplete(Engine::AsyncOutcome outcome);
  void ActivationComplete(const Engine::FetchInfo& info);
  void ApplyRemoteSettings();
  void CountEvents();
  void AddCurrency(Data::CurrencyType type, int32_t value);
  bool DeductCurrency(Data::CurrencyType type, int32_t value, const std::string& item);
  // The runs of the chain this object started; a step of an object destroyed since does nothing.
  Engine::Ref<EconomyManager> Self() { return Engine::Ref<EconomyManager>(this); }

  EconomyTuning tuning_;
  EventCounts counts_;
  EconomyPrices prices_{tuning_, counts_};
  EconomyEvents events_;
  std::shared_ptr<Data::VehiclePhysicsRuntime> playerVehiclePhysics_;
  std::shared_ptr<Data::VehiclePhysicsRuntime> aiVehiclePhysics_;
  // Presets replaced by the remote configuration, kept because cars set up earlier still use them.
  std::vector<std::shared_ptr<Data::VehiclePhysicsRuntime>> retiredPresets_;
};

}  // namespace GameAssets::Scripts::Economy
