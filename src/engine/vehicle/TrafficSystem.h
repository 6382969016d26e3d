#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/vehicle/TrafficLane.h"
#include "engine/vehicle/VehicleFactory.h"

namespace Engine {

// The traffic of a world: cars driving along lanes, kept around a followed transform (the
// player's car) at a density. Within `physicsRadius` of it a traffic car is a real vehicle
// (a VehicleController driven by a TrafficDriver); farther out, and for every car in headless
// mode, it is a record that follows its lane kinematically (speed eased toward the lane's
// limit, keeping its gap to the car ahead), which is cheap enough for a server. Cars switch
// between the two forms as the followed transform moves, keeping lane, place and speed.
class TrafficSystem : public WorldService {
 public:
  struct Car {
    uint32_t id = 0;
    int32_t lane = 0;
    float distance = 0;  // along the lane, metres
    float speed = 0;     // m/s
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    Ref<GameObject> object;  // set while the car is a real vehicle
    bool madeReal = false;   // an object was made for it (gone without MakeKinematic: removed)
    bool IsReal() const { return object.Get() != nullptr; }
  };
  using CarFactory = std::function<GameObject*(World&, const Vector3&, const Quaternion&)>;

  explicit TrafficSystem(World& world);
  ~TrafficSystem() override;
  void FixedStep(float dt) override;
  int Order() const override { return -200; }  // before the physics step

  int32_t maxCars = 20;            // cars at density 1
  float spawnRadius = 300.0f;      // cars are kept within this distance of the followed transform
  float minSpawnDistance = 80.0f;  // cars added after the first fill appear at least this far away
  float physicsRadius = 120.0f;    // nearer than this a car is a real vehicle
  float minGap = 8.0f;             // metres kept to the car ahead (plus a second of travel)
  float spawnInterval = 0.25f;     // seconds between added cars once filled
  bool headless = false;           // true: no car objects, every car kinematic
  VehicleSetup carSetup;           // the default factory's car
  CarFactory carFactory;           // builds a real car; unset uses VehicleFactory with carSetup

  int32_t AddLane(TrafficLane lane);
  const std::vector<TrafficLane>& Lanes() const { return lanes_; }
  void ClearLanes();

  // Follows `follow` from now on and fills the traffic to the density around it at once.
  void Initialize(Transform& follow);
  Transform* Following() const { return follow_.Get(); }
  void SetTrafficDensity(float density);
  float TrafficDensity() const { return density_; }
  int32_t TargetCount() const;
  // Removes every traffic car within `radius` of `point`; returns how many.
  int32_t ClearTrafficWithinRadius(const Vector3& point, float radius);
  void ClearAll();

  const std::vector<Car>& Cars() const { return cars_; }
  const Car* FindCar(uint32_t id) const;
  size_t RealCarCount() const;
  // The speed (m/s) car `id` should drive at now: its lane's limit, less for the car ahead.
  float DesiredSpeed(uint32_t id) const;

 private:
  bool Spawn(bool initialFill);
  void Remove(size_t index);
  void MoveKinematic(Car& car, float dt);
  void TrackReal(Car& car);
  void MakeReal(Car& car);
  void MakeKinematic(Car& car);
  bool AdvanceLane(Car& car);
  float GapAhead(const Car& car) const;
  float DistanceToFollow(const Vector3& p) const;

  World& world_;
  std::vector<TrafficLane> lanes_;
  std::vector<Car> cars_;
  Ref<Transform> follow_;
  float density_ = 1.0f;
  float spawnTimer_ = 0;
  uint32_t nextId_ = 1;
};

}  // namespace Engine
