/*
 * Steers a car around an obstacle: Detect casts a ray from the car's own obstacle centre towards
 * the controller's steering target, then one to each side of the obstacle it found, and puts a
 * point to drive for in avoidanceDirection. All rays go through Cast into the shared _ray buffer,
 * so the hits of one cast must be read through Counted before the next cast overwrites them.
 * Without a controller or an own obstacle, Detect leaves the cleared state behind.
 */
#include "vehicles/autopilot/CarObstacleSensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "vehicles/autopilot/AiCarController.h"
#include "vehicles/autopilot/IRaceServices.h"
#include "vehicles/autopilot/Obstacle.h"

namespace GameAssets::Scripts::AutoPilot {

namespace {

// A target closer than this gives no direction, which keeps Detect from dividing by a length near
// zero.
constexpr float kNoDirection = 0.00001f;

// The fallback is static so that the returned reference stays valid after the call.
const Data::AiData& Tuning() {
  static const Data::AiData defaults;
  const Managers::IRacePlayerManager* players = Managers::IRacePlayerManager::Instance();
  return players ? players->AiTuning() : defaults;
}

// Climbs to the topmost parent, so only a controller on the root object itself is found.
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

// Returns null for a hit to be ignored: one without a collider, one whose collider's object
// carries no Obstacle, or the car's own collider, which a ray starting at the car's centre may
// meet.
Obstacle* CarObstacleSensor::Counted(size_t hit) const {
  Engine::Collider* collider = _ray[hit].collider;
  if (!collider) return nullptr;
  auto* obstacle = collider->GetGameObject().GetComponent<Obstacle>();
  if (!obstacle) return nullptr;
  if (properties && properties->colliderReference.Get() == collider) return nullptr;
  return obstacle;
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
  size_t hits = Cast(from, direction, length + own->halfDepth, mask);
  for (size_t i = 0; i < hits; ++i) {
    Obstacle* obstacle = Counted(i);
    if (!obstacle) continue;
    dist = (own->GetTransform().Position() - obstacle->GetTransform().Position()).magnitude();
    objectDetected = &obstacle->GetGameObject();
    currentObstacle = obstacle;
  }
  // With no hit dist is still 0 from the first Clear. An obstacle 18 away with an overtakeDistance
  // of 15 is dropped here, and the null check below then ends both cases.
  if (dist > ai.overtakeDistance) Clear();
  if (!currentObstacle) return;

  const float sideReach = own->width + currentObstacle->halfDepth + ai.overtakeMargin;
  hits = Cast(currentObstacle->Center().Position(), -currentObstacle->Frame().Right(), sideReach, mask);
  for (size_t i = 0; i < hits; ++i) {
    if (Obstacle* obstacle = Counted(i)) {
      obstacleBlockedOnLeft = true;
      objectDetected = &obstacle->GetGameObject();
      currentObstacle = obstacle;
    }
  }
  hits = Cast(currentObstacle->Center().Position(), currentObstacle->Frame().Right(), sideReach, mask);
  for (size_t i = 0; i < hits; ++i) {
    if (Obstacle* obstacle = Counted(i)) {
      obstacleBlockedOnRight = true;
      objectDetected = &obstacle->GetGameObject();
      currentObstacle = obstacle;
    }
  }

  _overtakeOffset = currentObstacle->halfDepth + ai.overtakeMargin;
  const Engine::Transform& ownFrame = own->Center();
  const Engine::Vector3 side = obstacleBlockedOnRight ? ownFrame.Right() : -ownFrame.Right();
  // This is a world position, not a unit vector: a halfDepth of 2 and a margin of 1 put it 3 to
  // the side of the obstacle's centre and 3 further along the car's forward axis.
  avoidanceDirection =
      currentObstacle->Center().Position() + side * _overtakeOffset + ownFrame.Forward() * _overtakeOffset;
}

}  // namespace GameAssets::Scripts::AutoPilot
