#include "systems/autopilot/CarObstacleSensor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/autopilot/IRaceServices.h"
#include "systems/autopilot/Obstacle.h"

namespace GameAssets::Scripts::AutoPilot {

namespace {

constexpr float kNoDirection = 0.00001f;

const Data::AiData& Tuning() {
  static const Data::AiData defaults;
  const Managers::IRacePlayerManager* players = Managers::IRacePlayerManager::Instance();
  return players ? players->AiTuning() : defaults;
}

AiCarController* RootController(const Engine::Transform& t) {
  const Engine::Transform* root = &t;
  while (root->Parent()) root = root->Parent();
  return root->GetGameObject().GetComponent<AiCarController>();
}

}  // namespace

void CarObstacleSensor::Awake() {
  GetGameObject().SetLayer(kObstacleSensorLayer);
  aiCarController = RootController(GetTransform());
}

void CarObstacleSensor::Clear() {
  avoidanceDirection = Engine::Vector3::zero;
  objectDetected = nullptr;
  currentObstacle = nullptr;
  obstacleBlockedOnLeft = obstacleBlockedOnRight = false;
  dist = 0;
}

size_t CarObstacleSensor::Cast(const Engine::Vector3& origin, const Engine::Vector3& direction, float distance,
                               int32_t mask) {
  return Engine::Physics::RaycastNonAlloc(origin, direction, _ray, distance, mask);
}

Obstacle* CarObstacleSensor::Counted(size_t hit, const Obstacle& own) const {
  Engine::Collider* collider = _ray[hit].collider;
  // The own box first: a pointer compare, cheaper than looking for the component.
  if (!collider || own.colliderReference.RawObject() == collider) return nullptr;
  return collider->GetGameObject().GetComponent<Obstacle>();
}

Obstacle* CarObstacleSensor::StillBeside(const Obstacle& own, float overtakeDistance) {
  Obstacle* passing = _passing.Get();
  if (!passing || passing == &own || !passing->IsActiveAndEnabled()) return nullptr;
  const float d = (own.GetTransform().Position() - passing->GetTransform().Position()).magnitude();
  if (d > overtakeDistance) return nullptr;
  // Where the other car stands in the own car's frame: passed once its front is behind the own rear.
  const Engine::Transform& frame = own.Center();
  const Engine::Vector3 offset = passing->Center().Position() - frame.Position();
  const bool behind = Engine::Vector3::Dot(offset, frame.Forward()) < -(own.halfDepth + passing->halfDepth);
  const bool besideLanes = std::fabs(Engine::Vector3::Dot(offset, frame.Right())) < own.width + passing->width;
  if (behind || !besideLanes) return nullptr;
  dist = d;
  return passing;
}

void CarObstacleSensor::Detect() {
  Clear();
  const Obstacle* own = properties.Get();
  const AiCarController* controller = aiCarController.Get();
  if (!own || !controller) return;
  const Data::AiData& ai = Tuning();
  const Managers::IRacePlayerManager* players = Managers::IRacePlayerManager::Instance();
  const int32_t mask = players ? players->ObstacleSensorDetectionMask() : Engine::LayerMasks::AllLayers;

  const Engine::Vector3 from = own->Center().Position();
  const Engine::Vector3 toTarget = controller->steeringWaypointTarget - from;
  const float length = toTarget.magnitude();
  const Engine::Vector3 direction = length > kNoDirection ? toTarget / length : Engine::Vector3::zero;
  // What currentObstacle holds, read without going through the reference each time.
  Obstacle* current = nullptr;
  size_t hits = Cast(from, direction, length + own->halfDepth, mask);
  // The nearest car on the path is the one in the way: a farther one the same ray finds (the
  // query returns its hits in no order) must not hide it.
  for (size_t i = 0; i < hits; ++i) {
    Obstacle* obstacle = Counted(i, *own);
    if (!obstacle) continue;
    const float d = (own->GetTransform().Position() - obstacle->GetTransform().Position()).magnitude();
    if (current && d >= dist) continue;
    dist = d;
    objectDetected = &obstacle->GetGameObject();
    currentObstacle = current = obstacle;
  }
  if (dist > ai.overtakeDistance) {
    Clear();
    current = nullptr;
  }
  const bool onPath = current != nullptr;
  if (!current && (current = StillBeside(*own, ai.overtakeDistance))) {
    objectDetected = &current->GetGameObject();
    currentObstacle = current;
  }
  if (!current) {
    _passing = nullptr;
    return;
  }

  Obstacle* const inWay = current;
  const float sideReach = own->width + current->halfDepth + ai.overtakeMargin;
  hits = Cast(current->Center().Position(), -current->Frame().Right(), sideReach, mask);
  for (size_t i = 0; i < hits; ++i) {
    if (Obstacle* obstacle = Counted(i, *own)) {
      obstacleBlockedOnLeft = true;
      objectDetected = &obstacle->GetGameObject();
      currentObstacle = current = obstacle;
    }
  }
  hits = Cast(current->Center().Position(), current->Frame().Right(), sideReach, mask);
  for (size_t i = 0; i < hits; ++i) {
    if (Obstacle* obstacle = Counted(i, *own)) {
      obstacleBlockedOnRight = true;
      objectDetected = &obstacle->GetGameObject();
      currentObstacle = current = obstacle;
    }
  }

  const Engine::Transform& ownFrame = own->Center();
  bool passRight = obstacleBlockedOnRight;
  // A car already off to one side of the car in its way passes it on that side while that side is
  // clear, rather than cutting across it toward the other.
  const float lateral = Engine::Vector3::Dot(ownFrame.Position() - inWay->Center().Position(), ownFrame.Right());
  if (std::fabs(lateral) >= own->halfWidth) {
    const bool ownSideRight = lateral > 0;
    if (!(ownSideRight ? obstacleBlockedOnRight : obstacleBlockedOnLeft)) {
      passRight = ownSideRight;
      currentObstacle = current = inWay;
      objectDetected = &inWay->GetGameObject();
    }
  }
  _overtakeOffset = current->halfDepth + ai.overtakeMargin;
  const Engine::Vector3 side = passRight ? ownFrame.Right() : -ownFrame.Right();
  avoidanceDirection = current->Center().Position() + side * _overtakeOffset + ownFrame.Forward() * _overtakeOffset;
  if (!onPath) {
    // A car drawn level is passed alongside it, on a course parallel to it: the point just ahead
    // of it would lie beside or behind the own car, whose wheels would then turn hard across.
    const float ahead = Engine::Vector3::Dot(avoidanceDirection - ownFrame.Position(), ownFrame.Forward());
    if (ahead < ai.overtakeDistance) avoidanceDirection += ownFrame.Forward() * (ai.overtakeDistance - ahead);
  }
  _passing = current;
}

}  // namespace GameAssets::Scripts::AutoPilot
