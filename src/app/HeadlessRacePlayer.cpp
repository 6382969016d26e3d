/*
 * Spawns the profile's car, moves it, picks opponents' cars and stands in the world as its player
 * under three interfaces. SpawnCar chooses the car record first, and GetOpponentVehicle later
 * matches opponents against that record, so it returns an empty name until a car has been chosen.
 * The spawned object and the handler reference are dropped together in DestroyCar.
 */
#include "app/HeadlessRacePlayer.h"

#include <algorithm>

#include "data/game/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Resources.h"
#include "progress/save/DataHolder.h"
#include "vehicles/VehicleHandler.h"
#include "vehicles/autopilot/Obstacle.h"

namespace GameAssets::Scripts::Data {

void HeadlessRacePlayer::Awake() {
  Engine::World& world = GetWorld();
  // The record is copied, so AiTuning returns this object's own data; without the record the
  // defaults of AiData stay.
  if (const AiData* record = Engine::Resources::Load<AiData>(world, kAiTuningRecord)) tuning_ = *record;
  world.RegisterSingle<Managers::IRacePlayerManager>(this);
  world.RegisterSingle<Managers::IPlayerManager>(this);
  world.RegisterSingle<Economy::IWalletPlayer>(this);
}

void HeadlessRacePlayer::OnDestroy() {
  Engine::World& world = GetWorld();
  world.UnregisterSingle<Managers::IRacePlayerManager>(this);
  world.UnregisterSingle<Managers::IPlayerManager>(this);
  world.UnregisterSingle<Economy::IWalletPlayer>(this);
  DestroyCar();
}

int32_t HeadlessRacePlayer::OnRespawnObstaclesMask() const { return Engine::LayerMasks::AllLayers; }
int32_t HeadlessRacePlayer::ObstacleSensorDetectionMask() const { return 1 << AutoPilot::Obstacle::kObstacleLayer; }

bool HeadlessRacePlayer::SpawnCar(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                  std::string& error) {
  Engine::World& world = GetWorld();
  const std::vector<VehicleData*> cars = Engine::Resources::LoadAll<VehicleData>(world);
  const Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const auto current = std::find_if(cars.begin(), cars.end(), [&](const VehicleData* c) {
    return holder && c->entityIndex == holder->GetVehicleActive();
  });
  // No data holder or no matching index falls back to the first car record; an empty list gives
  // null, which ends in the error below.
  currentVehicleData = current != cars.end() ? *current : (cars.empty() ? nullptr : cars.front());
  const Engine::GameObject* prefab =
      currentVehicleData ? Engine::Resources::Load(world, currentVehicleData->entityPrefabName) : nullptr;
  if (!prefab) {
    error = "the profile's car has no template";
    return false;
  }
  car_ = Engine::Instantiate(*prefab, position, rotation);
  auto* handler = car_->GetComponent<Vehicles::VehicleHandler>();
  if (!handler) {
    error = "the profile's car '" + currentVehicleData->Id() + "' has no car handler";
    DestroyCar();
    return false;
  }
  car_->SetTag("PlayerVehicle");
  // Set before Initialize, so the handler already counts as the player's while it sets itself up.
  handler->isPlayerVehicle = true;
  handler->Initialize();
  currentVehicleHandler = handler;
  return true;
}

// May be called with no car spawned, as OnDestroy does after a failed SpawnCar. The chosen record
// stays, so opponents can still be picked.
void HeadlessRacePlayer::DestroyCar() {
  if (car_) Engine::Destroy(car_);
  car_ = nullptr;
  currentVehicleHandler.Reset();
}

void HeadlessRacePlayer::FastVehicleTeloprt(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
  Vehicles::VehicleHandler* car = currentVehicleHandler.Get();
  if (!car) return;
  car->GetTransform().SetPositionAndRotation(position, rotation);
  car->ResetVehicleMotion();
}

std::string HeadlessRacePlayer::GetOpponentVehicle(int32_t racer) const {
  if (!currentVehicleData) return {};
  std::vector<const VehicleData*> list;
  for (const VehicleData* car : Engine::Resources::LoadAll<VehicleData>(GetWorld()))
    if (car->racingClubType == currentVehicleData->racingClubType && car->subClass == currentVehicleData->subClass)
      list.push_back(car);
  if (list.empty()) return {};
  // Racer numbers count from 1, and anything lower is taken as 1. With three matching cars, racer
  // 2 gets list[1], while racer 5 is past the end and gets a random one of the three.
  const auto n = static_cast<size_t>(std::max(racer, 1));
  const VehicleData* pick = list.size() < n
                                ? list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(list.size())))]
                                : list[n - 1];
  return pick->entityPrefabName;
}

}  // namespace GameAssets::Scripts::Data
