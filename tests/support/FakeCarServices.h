/*
 * Answers the car components from public fields a test sets beforehand or changes while the world
 * runs. The kit owns one fake per interface and registers them all together, so components find
 * them by interface in the world. Most answers are plain reads; the logic lies in copying a
 * physics preset, choosing a customization part by index and turning a hit into lost condition.
 * The fakes share no state: a hit on the player's car does not change the health kept per vehicle.
 */
#pragma once

// Fakes of what the car components ask of the player manager, the player controller, the
// profile's progress, the economy and the notification bar, registered as a world's single
// instances for as long as the kit lives.

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "definitions/driving/VehiclePhysicsData.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "systems/vehicles/ICarPlayerManager.h"
#include "systems/vehicles/ICarServices.h"
#include "systems/vehicles/IPlayerCharacterState.h"

namespace TestSupport {

namespace Data = GameAssets::Scripts::Data;
namespace Managers = GameAssets::Scripts::Managers;

namespace detail {
// First half of a copy between two types that share a field list: it notes the address of each
// visited field. The addresses point into the visited object, which must stay alive until the
// second half is done.
struct CollectFields {
  std::vector<void*> fields;
  template <class T>
  void operator()(std::string_view, T& member) {
    fields.push_back(&member);
  }
};
// Second half: the nth field visited is assigned from the nth address.
struct AssignFields {
  const std::vector<void*>& fields;
  size_t next = 0;
  template <class T>
  void operator()(std::string_view, T& member) {
    // The address has lost its type, so it is read as the target field's type. This holds only
    // while both objects list fields of the same type at the same position; a mismatch would not
    // be caught by the compiler.
    member = *static_cast<const T*>(fields[next++]);
  }
};
}  // namespace detail

// A physics preset as the economy would hand it out: the record's values, field by field (both
// list their fields through the one shared function, in the same order and types).
inline Data::VehiclePhysicsRuntime RuntimeOf(Data::VehiclePhysicsData& data) {
  // Two visits of the same list: the first gathers addresses from the record, the second writes
  // their values into the runtime preset.
  detail::CollectFields from;
  Data::VehiclePhysicsFields(from, data);
  Data::VehiclePhysicsRuntime runtime;
  detail::AssignFields to{from.fields};
  Data::VehiclePhysicsFields(to, runtime);
  return runtime;
}

class FakeCarPlayerManager : public Managers::ICarPlayerManager {
 public:
  int32_t stableSurfaceMask = Engine::LayerMasks::AllLayers;
  int32_t vehicleDamageFilter = Engine::LayerMasks::AllLayers;
  float vehicleCollisionMultiplier = 100;  // the economy's default
  std::vector<Data::EngineCustomizationData*> engineData;
  std::vector<Data::TurboCustomizationData*> turboData;
  std::vector<Data::PaintCustomizationData*> paintData;
  std::vector<Data::PaintCustomizationData*> vinylData;
  std::vector<Data::WheelCustomizationData*> wheelsData;
  // The profile's active part indexes by kind word; absent means 0.
  std::map<std::string, int32_t> active;
  // Despite its name this counts down: 100 is the starting condition and hits lower it towards 0.
  int32_t currentDamage = 100;
  float currentFuel = 40;
  int resets = 0;
  std::vector<float> received;

  int32_t StableSurfaceMask() const override { return stableSurfaceMask; }
  int32_t VehicleDamageFilter() const override { return vehicleDamageFilter; }
  const std::vector<Data::EngineCustomizationData*>& EngineData() const override { return engineData; }
  const std::vector<Data::TurboCustomizationData*>& TurboData() const override { return turboData; }
  const std::vector<Data::PaintCustomizationData*>& PaintData() const override { return paintData; }
  const std::vector<Data::PaintCustomizationData*>& VinylData() const override { return vinylData; }
  // The first argument is ignored in all five part getters; the active index for the kind decides,
  // with def as the fallback.
  Data::EngineCustomizationData* GetEngineData(int32_t, int32_t def) override {
    return Find(engineData, "ENGINE", def);
  }
  Data::TurboCustomizationData* GetTurboData(int32_t, int32_t def) override { return Find(turboData, "TURBO", def); }
  Data::PaintCustomizationData* GetPaintData(int32_t, int32_t def) override { return Find(paintData, "PAINT", def); }
  Data::PaintCustomizationData* GetVinylData(int32_t, int32_t def) override { return Find(vinylData, "VINYL", def); }
  Data::WheelCustomizationData* GetWheelsData(int32_t, int32_t def) override { return Find(wheelsData, "WHEELS", def); }
  // The raw fraction is kept for the test, then scaled and cut to a whole number. With the
  // multiplier at 100, a hit of 0.255 gives 25.5, which takes 25 off, so 100 becomes 75. A hit
  // worth less than 1 is recorded but costs nothing.
  void ReceivePlayerVehicleDamage(float fraction) override {
    received.push_back(fraction);
    const float d = fraction * vehicleCollisionMultiplier;
    currentDamage = std::clamp(currentDamage - static_cast<int32_t>(d), 0, 100);
  }
  int32_t CurrentDamage() const override { return currentDamage; }
  float CurrentFuel() const override { return currentFuel; }
  // Only counts the request; no car is moved.
  void ResetCarPosition() override { ++resets; }

 private:
  // Matches a part's entityIndex, not its place in the list, and skips null entries. With an
  // active index of 3, parts 0 and 1 in the list and a default of 1, the first pass finds nothing
  // and the second returns part 1. If neither index is there, the result is null.
  template <class T>
  T* Find(const std::vector<T*>& list, const std::string& kind, int32_t def) {
    const auto it = active.find(kind);
    const int32_t want = it == active.end() ? 0 : it->second;
    for (T* p : list)
      if (p && p->entityIndex == want) return p;
    for (T* p : list)
      if (p && p->entityIndex == def) return p;
    return nullptr;
  }
};

class FakePlayerCharacter : public Managers::IPlayerCharacterState {
 public:
  // The two flags are independent, so a test that takes the character away must also clear
  // ridesVehicle if the ride should end.
  bool hasCharacter = true;
  bool ridesVehicle = true;
  bool HasPlayerCharacter() const override { return hasCharacter; }
  bool RidesVehicle() const override { return ridesVehicle; }
};

class FakeCarProgress : public Managers::ICarProgress {
 public:
  std::map<int32_t, int32_t> health;  // absent: 100
  int32_t GetVehicleHealth(int32_t index) override {
    const auto it = health.find(index);
    return it == health.end() ? 100 : it->second;
  }
};

class FakeCarTuning : public Managers::ICarTuning {
 public:
  Data::VehiclePhysicsRuntime player;
  Data::VehiclePhysicsRuntime ai;
  float extraTorque = 70;
  FakeCarTuning() {
    Data::VehiclePhysicsData defaults;
    // Both presets start from a default record's values but are separate objects, so a test can
    // tune the player's car without touching the AI's.
    player = ai = RuntimeOf(defaults);
  }
  const Data::VehiclePhysicsRuntime& PlayerVehiclePhysics() const override { return player; }
  const Data::VehiclePhysicsRuntime& AiVehiclePhysics() const override { return ai; }
  float ExtraTorque() const override { return extraTorque; }
};

class FakeCarNotices : public Managers::ICarNotices {
 public:
  std::vector<Managers::NotificationLabelType> shown;
  void ShowWarning(Managers::NotificationLabelType label) override { shown.push_back(label); }
};

// All of them, registered in `world` while the kit lives.
struct FakeCarServices {
  FakeCarPlayerManager players;
  FakePlayerCharacter character;
  FakeCarProgress progress;
  FakeCarTuning tuning;
  FakeCarNotices notices;

  // The world gets the addresses of the members and is itself kept by reference, so it must
  // outlive the kit.
  explicit FakeCarServices(Engine::World& world) : world_(world) {
    world.RegisterSingle<Managers::ICarPlayerManager>(&players);
    world.RegisterSingle<Managers::IPlayerCharacterState>(&character);
    world.RegisterSingle<Managers::ICarProgress>(&progress);
    world.RegisterSingle<Managers::ICarTuning>(&tuning);
    world.RegisterSingle<Managers::ICarNotices>(&notices);
  }
  // Takes back each registration made in the constructor; a fake added to the kit needs a line in
  // both places, or the world would keep a pointer to a dead member.
  ~FakeCarServices() {
    world_.UnregisterSingle<Managers::ICarPlayerManager>(&players);
    world_.UnregisterSingle<Managers::IPlayerCharacterState>(&character);
    world_.UnregisterSingle<Managers::ICarProgress>(&progress);
    world_.UnregisterSingle<Managers::ICarTuning>(&tuning);
    world_.UnregisterSingle<Managers::ICarNotices>(&notices);
  }
  // A copy would hold other fakes than the registered ones, and its destructor would try to
  // unregister them.
  FakeCarServices(const FakeCarServices&) = delete;
  FakeCarServices& operator=(const FakeCarServices&) = delete;

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
