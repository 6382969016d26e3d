/*
 * Keeps a population of traffic cars on a set of lanes, around a followed transform if there is
 * one. Each car is a record holding a lane index and a distance along it. Far cars are moved by
 * arithmetic alone; near ones get a physics object, whose pose and speed are read back into the
 * record. FixedStep drives it all: it moves or tracks each car, passes it on to its next lane,
 * swaps or removes it by distance, then corrects the number of cars. Speeds in the records are
 * m/s, while lane limits are km/h.
 */
#include "engine/vehicle/TrafficSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/TrafficDriver.h"
#include "engine/vehicle/VehicleController.h"

namespace Engine {

namespace {

constexpr float kHeadway = 1.0f;  // seconds of travel kept to the car ahead, on top of minGap
constexpr float kAccel = 2.5f;    // m/s^2 of kinematic cars
constexpr float kDecel = 6.0f;
constexpr int kSpawnAttempts = 24;

// Keeps the heading only, so cars stay level on slopes; a vertical direction gives no heading and
// falls back to identity.
Quaternion FacingAlong(const Vector3& dir) {
  Vector3 flat(dir.x, 0, dir.z);
  return flat.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(flat.normalized()) : Quaternion::identity;
}

}  // namespace

TrafficSystem::TrafficSystem(World& world) : world_(world) {}

TrafficSystem::~TrafficSystem() = default;

// The returned index is what cars and the lanes' next lists refer to.
int32_t TrafficSystem::AddLane(TrafficLane lane) {
  lanes_.push_back(std::move(lane));
  return static_cast<int32_t>(lanes_.size()) - 1;
}

void TrafficSystem::ClearLanes() {
  // Cars hold lane indexes, so they go before the lanes do.
  ClearAll();
  lanes_.clear();
}

void TrafficSystem::Initialize(Transform& follow) {
  follow_ = &follow;
  const int32_t target = TargetCount();
  // Bounded, as Spawn can fail: for 10 cars at most 240 calls, after which crowded or short lanes
  // simply hold fewer cars.
  for (int i = 0; i < target * kSpawnAttempts && static_cast<int32_t>(cars_.size()) < target; ++i) Spawn(true);
  spawnTimer_ = 0;
}

void TrafficSystem::SetTrafficDensity(float density) {
  density_ = std::isfinite(density) ? std::max(0.0f, density) : 0.0f;
}

int32_t TrafficSystem::TargetCount() const {
  // Density 0.5 with maxCars 25 gives 12.5, rounded to 13. A density above 1 goes past maxCars.
  return static_cast<int32_t>(std::lround(density_ * static_cast<float>(std::max(0, maxCars))));
}

const TrafficSystem::Car* TrafficSystem::FindCar(uint32_t id) const {
  for (const Car& c : cars_)
    if (c.id == id) return &c;
  return nullptr;
}

size_t TrafficSystem::RealCarCount() const {
  return static_cast<size_t>(std::count_if(cars_.begin(), cars_.end(), [](const Car& c) { return c.IsReal(); }));
}

float TrafficSystem::DistanceToFollow(const Vector3& p) const {
  const Transform* f = follow_.Get();
  return f ? Vector3::Distance(p, f->Position()) : 0.0f;
}

int32_t TrafficSystem::ClearTrafficWithinRadius(const Vector3& point, float radius) {
  int32_t removed = 0;
  for (size_t i = cars_.size(); i-- > 0;) {
    if (Vector3::Distance(cars_[i].position, point) <= radius) {
      Remove(i);
      ++removed;
    }
  }
  // Restarting the timer keeps FixedStep from spawning a replacement straight away.
  spawnTimer_ = spawnInterval;
  return removed;
}

void TrafficSystem::ClearAll() {
  for (size_t i = cars_.size(); i-- > 0;) Remove(i);
}

// Later records move down by one, so callers loop from the back and must not use a reference to
// the removed car afterwards.
void TrafficSystem::Remove(size_t index) {
  if (GameObject* go = cars_[index].object.Get()) world_.Destroy(go);
  cars_.erase(cars_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Gives the distance along the lane to the nearest car ahead, or infinity if there is none. The
// car's lane index must be valid. It looks no further than the lanes directly following this one.
float TrafficSystem::GapAhead(const Car& car) const {
  const TrafficLane& lane = lanes_[static_cast<size_t>(car.lane)];
  float best = Mathf::Infinity;
  for (const Car& other : cars_) {
    if (other.id == car.id) continue;
    float gap;
    if (other.lane == car.lane) {
      gap = other.distance - car.distance;
      // On a 100 m loop, a car at 10 seen from 90 is -80 + 100 = 20 m ahead.
      if (lane.Loop() && gap < 0) gap += lane.Length();
      if (gap < 0) continue;
    } else if (std::find(lane.Next().begin(), lane.Next().end(), other.lane) != lane.Next().end()) {
      gap = lane.Length() - car.distance + other.distance;  // just past the end of this lane
    } else {
      continue;
    }
    best = std::min(best, gap);
  }
  return best;
}

float TrafficSystem::DesiredSpeed(uint32_t id) const {
  const Car* car = FindCar(id);
  if (!car || car->lane < 0 || static_cast<size_t>(car->lane) >= lanes_.size()) return 0;
  const float limit = lanes_[static_cast<size_t>(car->lane)].SpeedLimit() / 3.6f;
  const float gap = GapAhead(*car);
  if (!std::isfinite(gap)) return limit;
  // The speed falls in step with the gap and reaches 0 at minGap: with a minGap of 6, a gap of 16
  // allows 10 m/s, up to the limit.
  return std::clamp((gap - minGap) / kHeadway, 0.0f, limit);
}

bool TrafficSystem::Spawn(bool initialFill) {
  float total = 0;
  for (const TrafficLane& l : lanes_)
    if (l.IsValid()) total += l.Length();
  if (!(total > 0)) return false;
  RandomSource& rng = world_.Rng();
  // The first fill may place cars closer, since otherwise the surroundings would start empty.
  const float nearest = initialFill ? std::min(15.0f, minSpawnDistance) : minSpawnDistance;
  for (int attempt = 0; attempt < kSpawnAttempts; ++attempt) {
    // A point uniform over all lanes' length.
    float pick = rng.Range(0.0f, total);
    // With lanes of 30 and 70 m, a pick of 50 passes the first and lands 20 m along the second.
    // Should rounding leave a remainder after the last valid lane, that lane is kept and the clamp
    // below puts the car at its end.
    int32_t laneIndex = -1;
    for (size_t i = 0; i < lanes_.size(); ++i) {
      if (!lanes_[i].IsValid()) continue;
      laneIndex = static_cast<int32_t>(i);
      if (pick <= lanes_[i].Length()) break;
      pick -= lanes_[i].Length();
    }
    if (laneIndex < 0) return false;
    const TrafficLane& lane = lanes_[static_cast<size_t>(laneIndex)];
    const float distance = std::clamp(pick, 0.0f, lane.Length());
    const Vector3 p = lane.PointAt(distance);
    if (follow_) {
      const float d = DistanceToFollow(p);
      if (d < nearest || d > spawnRadius) continue;
    }
    bool crowded = false;
    // Measured in a straight line to cars on all lanes, so a car on a neighbouring lane also
    // blocks the spot.
    for (const Car& other : cars_)
      if (Vector3::Distance(other.position, p) < minGap * 2.0f) crowded = true;
    if (crowded) continue;
    Car car;
    car.id = nextId_++;
    car.lane = laneIndex;
    car.distance = distance;
    car.speed = lane.SpeedLimit() / 3.6f * 0.8f;
    car.position = p;
    car.rotation = FacingAlong(lane.DirectionAt(distance));
    cars_.push_back(car);
    return true;
  }
  return false;
}

// Returns false only when the car has run off a lane with no valid successor; the caller then
// removes it.
bool TrafficSystem::AdvanceLane(Car& car) {
  const TrafficLane& lane = lanes_[static_cast<size_t>(car.lane)];
  if (lane.Loop()) {
    car.distance = lane.Wrap(car.distance);
    return true;
  }
  if (car.distance <= lane.Length()) return true;
  std::vector<int32_t> options;
  for (int32_t n : lane.Next())
    if (n >= 0 && static_cast<size_t>(n) < lanes_.size() && lanes_[static_cast<size_t>(n)].IsValid())
      options.push_back(n);
  if (options.empty()) return false;  // a dead end: the car leaves the traffic
  const float over = car.distance - lane.Length();
  car.lane = options[static_cast<size_t>(world_.Rng().Range(0, static_cast<int32_t>(options.size())))];
  // The overshoot carries over, so a car 3 m past the end starts 3 m into the next lane. The cap
  // limits a step to one lane change, however short the new lane is.
  car.distance = std::min(over, lanes_[static_cast<size_t>(car.lane)].Length());
  return true;
}

// May leave the distance beyond the lane's end; AdvanceLane has to run next to settle it.
void TrafficSystem::MoveKinematic(Car& car, float dt) {
  const float wanted = DesiredSpeed(car.id);
  if (car.speed < wanted) car.speed = std::min(wanted, car.speed + kAccel * dt);
  else car.speed = std::max(wanted, car.speed - kDecel * dt);
  car.distance += car.speed * dt;
}

// Needs a live object, as it is used without a check.
void TrafficSystem::TrackReal(Car& car) {
  GameObject* go = car.object.Get();
  const TrafficLane& lane = lanes_[static_cast<size_t>(car.lane)];
  car.position = go->GetTransform().Position();
  car.rotation = go->GetTransform().Rotation();
  if (const auto* c = go->GetComponent<VehicleController>()) car.speed = std::max(0.0f, c->Speed() / 3.6f);
  const float projected = lane.Project(car.position);
  // Near the end of an open lane the projection clamps; move on once the car is past the end.
  const Vector3 end = lane.PointAt(lane.Length());
  const bool pastEnd = !lane.Loop() && projected >= lane.Length() - 0.01f &&
                       Vector3::Dot(car.position - end, lane.DirectionAt(lane.Length())) > 0;
  // Project never exceeds the lane's length, so the excess is added here: 3 m past the end of a
  // 100 m lane gives 103, which AdvanceLane takes as a lane change.
  car.distance = pastEnd ? lane.Length() + Vector3::Distance(car.position, end) : projected;
}

void TrafficSystem::MakeReal(Car& car) {
  const Vector3 at = car.position + Vector3::up * 0.6f;
  GameObject* go =
      carFactory ? carFactory(world_, at, car.rotation) : VehicleFactory::CreateCar(world_, carSetup, at, car.rotation);
  // On failure the record stays kinematic, and FixedStep tries again on its next pass while the
  // car is near.
  if (!go) return;
  auto* controller = go->GetComponent<VehicleController>();
  if (!controller) {
    world_.Destroy(go);
    return;
  }
  controller->StartEngine(true);
  // Starts the body at the record's speed, so the swap does not bring a moving car to a halt.
  if (auto* body = go->GetComponent<Rigidbody>()) body->SetVelocity(car.rotation * Vector3::forward * car.speed);
  go->AddComponent<TrafficDriver>()->carId = car.id;
  car.object = go;
  // Lets FixedStep tell a car whose object has vanished from one that never had an object.
  car.madeReal = true;
}

void TrafficSystem::MakeKinematic(Car& car) {
  if (GameObject* go = car.object.Get()) {
    // One last reading, so the record carries on from where the object stood.
    TrackReal(car);
    world_.Destroy(go);
  }
  car.object = nullptr;
  car.madeReal = false;
}

void TrafficSystem::FixedStep(float dt) {
  if (lanes_.empty()) return;
  const bool following = follow_.Get() != nullptr;
  // From the back, so that Remove shifts only records already handled.
  for (size_t i = cars_.size(); i-- > 0;) {
    Car& car = cars_[i];
    if (car.lane < 0 || static_cast<size_t>(car.lane) >= lanes_.size() ||
        !lanes_[static_cast<size_t>(car.lane)].IsValid()) {
      Remove(i);
      continue;
    }
    if (car.madeReal && !car.IsReal()) {  // its object was destroyed by someone else
      Remove(i);
      continue;
    }
    if (car.IsReal()) TrackReal(car);
    else MoveKinematic(car, dt);
    if (!AdvanceLane(car)) {
      Remove(i);
      continue;
    }
    if (!car.IsReal()) {
      const TrafficLane& lane = lanes_[static_cast<size_t>(car.lane)];
      car.position = lane.PointAt(car.distance);
      car.rotation = FacingAlong(lane.DirectionAt(car.distance));
    }
    if (following) {
      const float d = DistanceToFollow(car.position);
      // The margin keeps a car spawned at the edge of spawnRadius from being dropped as soon as it
      // drifts outwards.
      if (d > spawnRadius * 1.1f) {
        Remove(i);
        continue;
      }
      if (!headless && !car.IsReal() && d < physicsRadius) MakeReal(car);
      // The wider radius stops cars at the border from swapping back and forth: with physicsRadius
      // 50 they become real below 50 m and kinematic again beyond 60.
      if (car.IsReal() && (headless || d > physicsRadius * 1.2f)) MakeKinematic(car);
    } else if (headless && car.IsReal()) {
      MakeKinematic(car);
    }
  }
  // Density: drop the farthest cars when over, add one at a time when under.
  const int32_t target = TargetCount();
  // With nothing to follow all distances are 0, and the first record goes.
  while (static_cast<int32_t>(cars_.size()) > target) {
    size_t far = 0;
    for (size_t i = 1; i < cars_.size(); ++i)
      if (DistanceToFollow(cars_[i].position) > DistanceToFollow(cars_[far].position)) far = i;
    Remove(far);
  }
  spawnTimer_ -= dt;
  if (static_cast<int32_t>(cars_.size()) < target && spawnTimer_ <= 0) {
    Spawn(false);
    // Restarted even when Spawn found no place, so failed searches are spaced out too.
    spawnTimer_ = spawnInterval;
  }
}

}  // namespace Engine
