/*
 * Keeps a race car's place along the waypoint line and turns that line into steering, throttle and
 * brake. Initialize must find a track first, since Step does nothing without its points and
 * distances. Each physics step then measures speed, updates race distance, advances the waypoint,
 * checks direction and computes commands from the targets ahead. Those commands reach the vehicle
 * only on AI cars and only while the race statistics allow racing; the player's car computes them
 * just for the racing line's speed hint. FlipCar puts a lost or standing car back on the line.
 */
#include "systems/autopilot/AiCarController.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "progress/map/LocationsManager.h"
#include "systems/autopilot/AiCommands.h"
#include "systems/autopilot/IRaceServices.h"
#include "systems/racing/RaceLineRenderer.h"
#include "systems/racing/RaceManager.h"
#include "systems/tools/Extensions.h"
#include "systems/vehicles/VehicleCustomization.h"
#include "systems/vehicles/VehicleHandler.h"

namespace GameAssets::Scripts::AutoPilot {

namespace {

// Only colliders on these two layers can hold back a respawn in FlipCar; whatever else the overlap
// finds is ignored.
constexpr int32_t kCarLayer = 11;
constexpr int32_t kTrafficLayer = 7;
constexpr size_t kRespawnBufferSize = 16;

// Null as soon as one link is missing: no locations manager, no current event or no race manager
// on it. Callers treat that as no race running.
Racing::RaceManager* CurrentRace() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Racing::RaceEventBase* race = locations ? locations->currentRacingEvent.Get() : nullptr;
  return race ? race->pelkManager.Get() : nullptr;
}

// The defaults are static so that the returned reference stays valid when there is no player
// manager.
const Data::AiData& Tuning() {
  static const Data::AiData defaults;
  const Managers::IRacePlayerManager* players = Managers::IRacePlayerManager::Instance();
  return players ? players->AiTuning() : defaults;
}

std::vector<Engine::Ref<Engine::Transform>> Copy(const Racing::TransformList& list) { return list; }

}  // namespace

void AiCarController::Awake() {
  rigidbody_ = GetGameObject().GetComponent<Engine::Rigidbody>();
  handler_ = GetGameObject().GetComponent<Vehicles::VehicleHandler>();
  customization_ = GetGameObject().GetComponent<Vehicles::VehicleCustomization>();
}

// Without a track this returns early and leaves the previous race's lists and state as they were.
void AiCarController::Initialize() {
  const Racing::RaceManager* race = CurrentRace();
  const Racing::WayPointsManager* track = race ? race->pelkwpManager.Get() : nullptr;
  if (!track) return;
  waypointsC = Copy(track->waypointsSerialized);
  waypointsL = Copy(track->waypointsLeftSerialized);
  waypointsR = Copy(track->waypointsRightSerialized);
  waypointsPositionsC.clear();
  // A missing point still gets an entry, so that an index means the same point in waypointsC and
  // waypointsPositionsC.
  for (const auto& point : waypointsC) waypointsPositionsC.push_back(point ? point->Position() : Engine::Vector3::zero);
  // Unlike the lists above this is a pointer into the track's own data, so it is good only as long
  // as that track manager lives.
  segmentDistanceFromStart = &track->SegmentDistanceFromStart1;

  racePosition = 0;
  elapsedTime = startTime = totalTime = 0;
  resetWaypoint = 0;
  stackTimer = resetTimer = unstackTimer = 0;
  doReset = stuck = endRace = false;
  // Reads waypointsPositionsC, so it has to come after the list is filled.
  currentWaypoint = GetNearestWaypoint();
}

// Compares squared distances, which order the same as real ones without a square root: 3 m against
// 4 m is 9 against 16. On a tie the lower index wins, and an empty list gives 0.
int32_t AiCarController::GetNearestWaypoint() const {
  const Engine::Vector3 at = GetTransform().Position();
  int32_t nearest = 0;
  float best = 0;
  for (size_t i = 0; i < waypointsPositionsC.size(); ++i) {
    const float d = (waypointsPositionsC[i] - at).sqrMagnitude();
    if (i == 0 || d < best) {
      best = d;
      nearest = static_cast<int32_t>(i);
    }
  }
  return nearest;
}

bool AiCarController::IsPlayerCar() const {
  const Vehicles::VehicleHandler* handler = handler_.Get();
  return handler && handler->isPlayerVehicle;
}

// The car's z in the waypoint's frame is negative until it passes the point. With the point 120 m
// from the start, the car 5 m short of it and a half depth of 2 m, the result is -(120 - 5 + 2) =
// -117, so the car farther along has the smaller value.
void AiCarController::GetCarPositionOnTrack() {
  const Racing::RaceManager* race = CurrentRace();
  const Racing::WayPointsManager* track = race ? race->waypointsManager.Get() : nullptr;
  if (!track || static_cast<size_t>(currentWaypoint) >= track->SegmentDistanceFromStart1.size()) return;
  const float halfDepth = parameters ? parameters->halfDepth : 0.0f;
  currentDistance = -(track->SegmentDistanceFromStart1[currentWaypoint] + relativeCwpPosition.z + halfDepth);
}

void AiCarController::ResetValues() {
  resetWaypoint = 0;
  doReset = stuck = false;
  stackTimer = resetTimer = unstackTimer = 0;
}

void AiCarController::UpdateElapsedTime() { elapsedTime = static_cast<float>(Engine::Time::CurrentTime()) - startTime; }

// Runs with the clock until the finish, then stays at the stored total.
std::string AiCarController::GetCurrentTotalRaceTimeString() const {
  return Tools::Extensions::TimeFormat(endRace ? totalTime
                                               : static_cast<float>(Engine::Time::CurrentTime()) - startTime);
}

std::string AiCarController::GetCurrentLapTimeString() const {
  return Tools::Extensions::TimeFormat(endRace ? elapsedTime
                                               : static_cast<float>(Engine::Time::CurrentTime()) - startTime);
}

std::string AiCarController::GetTotalTimeString() const { return Tools::Extensions::TimeFormat(totalTime); }
std::string AiCarController::GetEllapsedTimeString() const { return Tools::Extensions::TimeFormat(elapsedTime); }

void AiCarController::FixedUpdate() { Step(Engine::Time::DeltaTime()); }

void AiCarController::Step(float dt) {
  const Racing::RaceManager* race = CurrentRace();
  // Everything below indexes waypointsC and dereferences the distances without checking again, so
  // this guard has to stay first.
  if (!race || waypointsC.size() < 2 || !segmentDistanceFromStart) return;
  const Data::AiData& ai = Tuning();
  carSpeed = rigidbody_ ? rigidbody_->Velocity().magnitude() : 0.0f;
  breakingDistance = AiCommands::BreakingDistance(ai, carSpeed);
  // Uses the relative position that FollowLine left in the previous step. After the finish the
  // distance stays frozen at the value taken there.
  if (!endRace) GetCarPositionOnTrack();
  FollowLine(*race);
  TestWrongWay();
  const Racing::RaceStatistics* stats = race->pelkStatistics.Get();
  ComputeCommands(ai, stats);
  // The standing timer runs inside ApplyCommands, so a car waiting for canRace is not respawned
  // for standing still.
  if (!IsPlayerCar() && stats && stats->canRace) ApplyCommands(ai, dt);
}

void AiCarController::FollowLine(const Racing::RaceManager&) {
  const Data::AiData& ai = Tuning();
  const Engine::Vector3 at = GetTransform().Position();
  const auto index = static_cast<size_t>(currentWaypoint);
  if (const Engine::Transform* c = waypointsC[index].Get()) relativeCwpPosition = c->InverseTransformPoint(at);
  if (index < waypointsL.size() && waypointsL[index])
    relativeLwpPosition = waypointsL[index]->InverseTransformPoint(at);
  if (index < waypointsR.size() && waypointsR[index])
    relativeRwpPosition = waypointsR[index]->InverseTransformPoint(at);
  // Right of the left edge point and left of the right edge point, each measured in that point's
  // own frame.
  onTrack = relativeLwpPosition.x > 0 && relativeRwpPosition.x < 0;

  const auto last = static_cast<int32_t>(waypointsC.size()) - 1;
  // Moves on by at most one point per step, and never past the last one.
  if (relativeCwpPosition.z > 0 && currentWaypoint < last) {
    ++currentWaypoint;
    // The next step's race distance pairs this point with the car's place in its frame; left
    // relative to the point just passed, the distance would leap a whole segment ahead for one
    // step each time a car passes a point, and the standings would flicker.
    if (const Engine::Transform* next = waypointsC[static_cast<size_t>(currentWaypoint)].Get())
      relativeCwpPosition = next->InverseTransformPoint(at);
  }

  // The finish counts as soon as the last point becomes the target, that is when the car passes
  // the point before it.
  if (currentWaypoint == last && !endRace) {
    const float t = static_cast<float>(Engine::Time::CurrentTime()) - startTime;
    totalTime += t;
    elapsedTime = t;
    if (t < fastestLapTime || fastestLapTime == 0) fastestLapTime = t;
    // Step stops updating the distance once endRace is set, so the final value is taken first. The
    // event comes last, so listeners find the times and the flag already in place.
    GetCarPositionOnTrack();
    endRace = true;
    OnRaceEnded.Invoke();
  }

  // With a limit of 10 m, a car 12 m to the left of the left edge point has x = -12 and is put
  // back. A respawn that is blocked leaves doReset set, so the request is tried again on the next
  // step.
  if (relativeLwpPosition.x < -ai.respawnOutOfLimitDistance || relativeRwpPosition.x > ai.respawnOutOfLimitDistance ||
      at.y < kFallenHeight || doReset)
    FlipCar();
}

void AiCarController::TestWrongWay() {
  Engine::Vector3 direction = GetTransform().Forward();
  // Above 1 m/s the direction of travel counts, so driving backwards along the line is wrong way
  // too; slower than that, the car's facing decides.
  if (carSpeed > 1 && rigidbody_) {
    const Engine::Vector3 v = rigidbody_->Velocity();
    const float length = v.magnitude();
    direction = length > 0.00001f ? v / length : Engine::Vector3::zero;
  }
  const Engine::Transform* point = waypointsC[static_cast<size_t>(currentWaypoint)].Get();
  // A finished car is going nowhere: whichever way it rolls to a stop, it is not the wrong way.
  wrongWay = !endRace && point && Engine::Vector3::Dot(point->Forward(), direction) < kWrongWayDot;
  // Raised on a change only. While nobody listens lastWrongWay is left alone, so a later listener
  // still hears of a state that differs from it.
  if (OnWrongWay.Count() > 0 && wrongWay != lastWrongWay) {
    lastWrongWay = wrongWay;
    OnWrongWay.Invoke(wrongWay);
  }
}

// FirstPointBeyond answers with the point count when nothing lies far enough ahead, and that index
// selects the fallback here.
Engine::Vector3 AiCarController::TargetAhead(size_t index, const Engine::Vector3& fallback) const {
  return index < waypointsPositionsC.size() ? waypointsPositionsC[index] : fallback;
}

// Turns the aim transform toward the target as a side effect and measures from its position;
// without one the angle is taken from the car's own position.
float AiCarController::SignedAngleTo(Engine::Transform* aim, const Engine::Vector3& target) const {
  const Engine::Transform& car = GetTransform();
  Engine::Vector3 direction = target - car.Position();
  if (aim) {
    aim->LookAt(target);
    direction = aim->Forward();
  }
  return Engine::Vector3::SignedAngle(car.Forward(), direction, Engine::Vector3::up);
}

void AiCarController::ComputeCommands(const Data::AiData& ai, const Racing::RaceStatistics* stats) {
  // Starts from the commands last applied, because the steering and speed rules may hold the
  // previous value.
  calculatedSteering = steer;
  calculatedThrottle = throttle;
  calculatedBrake = brake;

  // On the last stretch no point lies far enough ahead: aim beyond the end of the line.
  const Engine::Transform* lastPoint = waypointsC.back().Get();
  const Engine::Vector3 beyondEnd =
      waypointsPositionsC.back() +
      (lastPoint ? lastPoint->Forward() : Engine::Vector3::forward) * (2 * ai.lookAheadSteeringConst);
  const std::span<const float> distances(*segmentDistanceFromStart);
  const auto current = static_cast<size_t>(currentWaypoint);
  // Must be set before the sensor's Detect, which casts its ray toward this point.
  steeringWaypointTarget = TargetAhead(
      AiCommands::FirstPointBeyond(distances, current, AiCommands::SteeringLookAhead(ai, breakingDistance)), beyondEnd);
  CarObstacleSensor* sensor = obstacleSensor.Get();
  if (sensor) sensor->Detect();
  currentObstacle = sensor ? sensor->currentObstacle.Get() : nullptr;
  // Despite its name avoidanceDirection is a world position beside and ahead of the obstacle, so
  // it can stand in for the waypoint as a target.
  steeringTarget = currentObstacle ? sensor->avoidanceDirection : steeringWaypointTarget;
  brakingTarget = TargetAhead(
      AiCommands::FirstPointBeyond(distances, current, AiCommands::BrakingLookAhead(ai, breakingDistance)), beyondEnd);

  steeringAngleToTargetRelative = SignedAngleTo(steeringDirectionTransform.Get(), steeringTarget);
  steeringAngleToTarget = std::fabs(steeringAngleToTargetRelative);
  calculatedSteering = AiCommands::Steering(ai, steeringAngleToTargetRelative, calculatedSteering);

  const Vehicles::VehicleHandler* handler = handler_.Get();
  const Engine::VehicleController* physics = handler ? handler->carController.Get() : nullptr;
  driftingNow = physics && physics->IsDrifting();

  brakingAngleToTargetRelative = SignedAngleTo(brakingDirectionTransform.Get(), brakingTarget);
  brakingAngleToTarget = std::fabs(brakingAngleToTargetRelative);
  // The sharper of the two angles sets the speed, so a bend that shows only at the longer braking
  // distance already slows the car.
  calculatedAngleToTarget = std::max(steeringAngleToTarget, brakingAngleToTarget);

  AiCommands::SpeedInput in;
  in.maxSpeedKmh = customization_ ? static_cast<float>(customization_->maxSpeed) : 0.0f;
  in.carSpeed = carSpeed;
  in.angleToTarget = calculatedAngleToTarget;
  const AiCarController* player = stats ? stats->playerCarController.Get() : nullptr;
  // A lower race position is a better place, so this holds for AI cars placed before the player.
  // Without an economy service the input keeps its default adjustment.
  in.aheadOfPlayer = !IsPlayerCar() && player && racePosition < player->racePosition;
  if (const Managers::IRaceEconomy* economy = Managers::IRaceEconomy::Instance())
    in.adjustDesiredSpeed = economy->AdjustDesiredSpeed();
  const AiCommands::SpeedCommand speed = AiCommands::Speed(ai, in, calculatedBrake);
  desiredSpeed = speed.desiredSpeed;
  speedDifference = speed.speedDifference;
  extremeBreaking = speed.extremeBreaking;
  brakeLimit = speed.brakeLimit;
  calculatedThrottle = speed.throttle;
  calculatedBrake = speed.brake;

  if (IsPlayerCar()) {
    const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
    const Racing::RaceEventBase* race = locations ? locations->currentRacingEvent.Get() : nullptr;
    if (auto* line = race ? dynamic_cast<Racing::RaceLineRenderer*>(race->raceLineRenderer.Get()) : nullptr)
      line->wrongSpeed = carSpeed > desiredSpeed;
  }
}

void AiCarController::ApplyCommands(const Data::AiData& ai, float dt) {
  if (carSpeed > -kStillSpeed && carSpeed < kStillSpeed) {
    stackTimer += dt;
  } else {
    stackTimer = 0;
  }
  // A blocked respawn does not clear the timer, so the next step tries again, one point farther
  // back.
  if (stackTimer > ai.stuckTime) FlipCar();

  throttle = calculatedThrottle;
  // A finished car is held straight with both brakes full, and its timer is cleared because it is
  // meant to stand.
  if (endRace) {
    throttle = 0;
    stackTimer = 0;
    stuck = false;
    handbrake = 1;
    brake = 1;
    steer = 0;
  } else {
    brake = calculatedBrake;
    steer = calculatedSteering;
  }
  // Steering is an angle times a multiplier and has no bound of its own.
  steer = std::clamp(steer, -AiCommands::kMaxSteering, AiCommands::kMaxSteering);
  brake = std::clamp(brake, 0.0f, 1.0f);
  handbrake = std::clamp(handbrake, 0.0f, 1.0f);
  if (Vehicles::VehicleHandler* handler = handler_.Get()) {
    // From here to the end of the block this name hides the tuning parameter.
    Engine::VehicleInputs& ai = handler->aiInputs;
    ai.brake = brake;
    ai.handbrake = handbrake;
    ai.steer = steer;
    ai.throttle = throttle;
    ai.reverse = stuck;
  }
}

// Each blocked attempt steps back one more point: heading for point 8 it tries 7, then 6, and so
// on to 0, after which it starts again from 7. currentWaypoint itself does not change, so the car
// still heads for the same point.
void AiCarController::FlipCar() {
  if (endRace || waypointsPositionsC.empty()) return;
  const Data::AiData& ai = Tuning();
  const int32_t base = resetWaypoint != 0 ? resetWaypoint : currentWaypoint;
  resetWaypoint = std::max(base - 1, 0);
  const Engine::Vector3 spot =
      waypointsPositionsC[static_cast<size_t>(resetWaypoint)] + Engine::Vector3::up * ai.respawnHeight;

  const Managers::IRacePlayerManager* players = Managers::IRacePlayerManager::Instance();
  const int32_t mask = players ? players->OnRespawnObstaclesMask() : Engine::LayerMasks::AllLayers;
  const float depth = parameters ? parameters->depth : 0.0f;
  std::array<Engine::Collider*, kRespawnBufferSize> found{};
  // The search radius is 1.2 times the car's depth, so 5.4 m for a car 4.5 m long.
  const size_t count = Engine::Physics::OverlapSphereNonAlloc(spot, kRespawnCheckScale * depth, found, mask);
  for (size_t i = 0; i < count; ++i) {
    const Engine::Collider* c = found[i];
    // The car's own body does not block its respawn.
    if (rigidbody_ && c->AttachedRigidbody() == rigidbody_.Get()) continue;
    const int32_t layer = c->GetGameObject().Layer();
    // Returns before ResetValues, which keeps resetWaypoint and the pending request for the next
    // attempt.
    if (layer == kCarLayer || layer == kTrafficLayer) {
      stuck = false;
      return;
    }
  }

  const Engine::Transform* heading = waypointsC[static_cast<size_t>(currentWaypoint)].Get();
  const Engine::Quaternion facing =
      Engine::Quaternion::LookRotation(heading ? heading->Forward() : GetTransform().Forward());
  GetTransform().SetPositionAndRotation(spot, facing);
  if (Engine::Rigidbody* body = rigidbody_.Get()) {
    // Without this the car would carry the speed and spin it had before the move into its new
    // place.
    body->SetVelocity(Engine::Vector3::zero);
    body->SetAngularVelocity(Engine::Vector3::zero);
  }
  ResetValues();
}

}  // namespace GameAssets::Scripts::AutoPilot
