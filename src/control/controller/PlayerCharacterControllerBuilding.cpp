// The building placement preview of the player's controller: the piece in front of the character
// on a one-unit grid, turned in 90-degree steps, its visible mesh following smoothly, the
// placement verdict of its detectors, snap areas under the aim and the remover.
#include <algorithm>
#include <cmath>

#include "base/physics/IPhysicFunctions.h"
#include "control/controller/IControllerCamera.h"
#include "control/controller/IControllerInput.h"
#include "control/controller/PlayerCharacterController.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "entities/building/BuildingArea.h"
#include "entities/building/BuildingPlacement.h"
#include "entities/building/GameBuildingEntity.h"
#include "entities/building/PlacementDetector.h"
#include "entities/player/BasePlayerCharacterEntity.h"

namespace Varkendel {

namespace {
// Sound numbers handed to the character's CallAllPlayCharacterSound, one for a turn step and one
// for a removal.
constexpr int32_t kRotateSound = 2;
constexpr int32_t kDestroySound = 1;
// Distances here are world units. kMeshFollowSpeed is units per second, while kRotateEaseSpeed is
// multiplied by the frame time to give the share of the remaining turn covered in one pass.
constexpr float kMeshJumpDistance = 10;
constexpr float kMeshFollowSpeed = 6;
constexpr float kRotateEaseSpeed = 15;
constexpr float kAreaRayDistance = 100;

// Tests a single bit, because the movement state is a set of flags and other bits may be on at the
// same time.
bool IsUnderWater(const BaseGameEntity& entity) {
  return (static_cast<int32_t>(entity.GetMovementState()) & static_cast<int32_t>(MovementState::IsUnderWater)) != 0;
}
}  // namespace

// Snaps each axis to the nearest gridOffset + k * gridSize. With size 1 and offset 6, a component
// of 2.3 becomes Round(-3.7) = -4, then -4 + 6 = 2. gridSize is a divisor, so it must not be zero.
Engine::Vector3 PlayerCharacterController::PositionToGrid(float gridSize, float gridOffset,
                                                          const Engine::Vector3& position) {
  auto snap = [&](float component) {
    const float rounded = Engine::Mathf::Round((component - gridOffset) / gridSize);
    return rounded * gridSize + gridOffset;
  };
  return {snap(position.x), snap(position.y), snap(position.z)};
}

// Takes off at most one full turn, then clamps. Stepping from 360 by 90 gives 450, which wraps to
// 90, while 360 itself stays 360. An angle more than one turn outside the range is cut at the
// limit: 800 becomes 440, then 360.
int32_t PlayerCharacterController::ClampAngleBetweenMinAndMax(int32_t angle, int32_t min, int32_t max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

// Gives the snapped position of the preview piece, or nullopt when nothing can be placed: no
// character or building, the character under water or mounted, or no camera to aim with.
std::optional<Engine::Vector3> PlayerCharacterController::UpdateBuildAimControls(Engine::Vector2 /*aimAxes*/,
                                                                                 BuildingEntity* buildingEntity) {
  BasePlayerCharacterEntity* character = PlayerCharacterEntityPtr();
  if (!character || !buildingEntity || IsUnderWater(*character) || character->PlayerMountingStatus() > 0)
    return std::nullopt;
  BaseGameEntity* preview = InstantiateConstructingBuilding(buildingEntity->GetGameObject());
  const IControllerCamera* camera = ControllerCamera();
  if (!preview || !camera) return std::nullopt;
  UpdateBuildingPartPreviewPosition(*camera);
  return preview->GetTransform().Position();
}

// A confirmed aim needs no work here, so the constructing building stays as it is. A cancel drops
// it.
void PlayerCharacterController::FinishBuildAimControls(bool isCancel) {
  if (isCancel) CancelBuild();
}

// The root of the piece jumps to its cell and angle at once, and meshGroup is eased after it. The
// root must therefore be placed and turned first, since the easing below reads both as its goal.
void PlayerCharacterController::UpdateBuildingPartPreviewPosition(const IControllerCamera& camera) {
  auto* preview = dynamic_cast<GameBuildingEntity*>(ConstructingBuildingEntity());
  BasePlayerCharacterEntity* character = PlayerCharacterEntityPtr();
  if (!preview || !character) return;
  // The start point lies half a unit along the character's own x axis, so it swings round as the
  // character turns.
  const Engine::Vector3 basePoint = character->GetTransform().TransformPoint(Engine::Vector3{0.5f, 0, 0});
  lookDistance_ = basePoint + camera.RigForward() * preview->previewForwardOffset +
                  Engine::Vector3::up * preview->previewVerticalOffset;
  preview->GetTransform().SetPosition(PositionToGrid(1, 6, lookDistance_));

  const GameAssets::Scripts::Input::PlayerInputState& input = InputState();
  if (input.destroyBlock) {
    DestroySelectedBuilding();
    // DestroySelectedBuilding may have put the remover in place of this piece, so the pointer is
    // fetched again before further use.
    preview = dynamic_cast<GameBuildingEntity*>(ConstructingBuildingEntity());
    if (!preview) return;
  }
  // rotating_ still holds the result of the previous pass. While the mesh is catching up, turn
  // inputs are ignored and not stored, which keeps the visible turn from lagging several steps
  // behind the angle.
  if (!rotating_) {
    auto turn = [&](bool pressed, int32_t& angle, int32_t step) {
      if (!pressed) return;
      angle = ClampAngleBetweenMinAndMax(angle + step, -360, 360);
      character->CallAllPlayCharacterSound(kRotateSound);
    };
    turn(input.rotateBlockUp, buildXRotate_, 90);
    turn(input.rotateBlockDown, buildXRotate_, -90);
    turn(input.rotateBlockRight, buildYRotate_, 90);
    turn(input.rotateBlockLeft, buildYRotate_, -90);
  }
  preview->SetRotation(
      Engine::Quaternion::Euler(static_cast<float>(buildXRotate_), static_cast<float>(buildYRotate_), 0));

  Engine::Transform* mesh = preview->meshGroup;
  // Without a separate mesh there is nothing to ease. Moving the root itself towards its own
  // position would be pointless, so that case ends here as well.
  if (!mesh || mesh == &preview->GetTransform()) return;
  const float dt = GetWorld().GetTime().deltaTime;
  const Engine::Vector3 root = preview->GetTransform().Position();
  // A mesh left more than 10 units behind is put on the root directly. Otherwise it slides at
  // constant speed: a frame of 0.02 seconds moves it at most 0.12 units.
  if (Engine::Vector3::Distance(mesh->Position(), root) > kMeshJumpDistance) mesh->SetPosition(root);
  if (Engine::Vector3::Distance(mesh->Position(), root) >= 1e-5f)
    mesh->SetPosition(Engine::Vector3::MoveTowards(mesh->Position(), root, kMeshFollowSpeed * dt));
  const Engine::Quaternion rootRotation = preview->GetTransform().Rotation();
  dot_ = Engine::Quaternion::Dot(mesh->Rotation(), rootRotation);
  // A quaternion and its negative describe the same orientation, so a dot product near 1 or near
  // -1 both mean the turn is done. The limit of 0.99999 leaves about half a degree between mesh
  // and root; a fresh 90-degree step starts near 0.707.
  rotating_ = dot_ > -0.99999f && dot_ < 0.99999f;
  if (rotating_) mesh->SetRotation(Engine::Quaternion::Lerp(mesh->Rotation(), rootRotation, dt * kRotateEaseSpeed));
}

// Stores the verdict of BuildingPlacement::CanBuild in canBuildHere. A missing detector counts as
// one that reports no overlap.
void PlayerCharacterController::CheckBuildingPossibility() {
  auto* preview = dynamic_cast<GameBuildingEntity*>(ConstructingBuildingEntity());
  if (!preview) return;
  const PlacementDetector* overlap = preview->OverlapDetector();
  const PlacementDetector* stability = preview->StabilityDetector();
  preview->canBuildHere = BuildingPlacement::CanBuild(
      overlap && overlap->partsOverlap, overlap && overlap->groundOverlap, stability && stability->partsOverlap);
}

// Works in two stages. With an ordinary piece in hand it switches to the remover and destroys
// nothing; with the remover in hand it destroys the building its overlap detector is touching, if
// there is one.
void PlayerCharacterController::DestroySelectedBuilding() {
  auto* preview = dynamic_cast<GameBuildingEntity*>(ConstructingBuildingEntity());
  if (!preview) return;
  if (!preview->IsRemover()) {
    const GameInstance* instance = GameInstance::Instance();
    if (instance && instance->buildingRemover) InstantiateBuildingRemover(instance->buildingRemover->GetGameObject());
    isDestroyBuildingMode_ = true;
    return;
  }
  const PlacementDetector* overlap = preview->OverlapDetector();
  GameBuildingEntity* touched = overlap ? overlap->CurrentlyOverlapEntity() : nullptr;
  if (!touched) return;
  if (BasePlayerCharacterEntity* character = PlayerCharacterEntityPtr())
    character->CallAllPlayCharacterSound(kDestroySound);
  touched->Destroy(true);
}

// Reads hits left in physicFunctions_ by the latest raycast, so count must be the result of that
// same cast. The first area that accepts the piece's building type wins, and areas of other types
// are passed over.
bool PlayerCharacterController::LoopSetBuildingArea(int32_t count) {
  auto* preview = dynamic_cast<GameBuildingEntity*>(ConstructingBuildingEntity());
  if (!preview || !physicFunctions_) return false;
  for (int32_t i = 0; i < count; ++i) {
    Engine::GameObject* hit = physicFunctions_->GetRaycastObject(i);
    if (!hit) continue;
    auto* area = hit->GetComponent<BuildingArea>();
    if (!area) {
      // An object without an area blocks the aim and ends the search, unless it belongs to the
      // preview, whose own parts must not hide what lies behind them.
      auto* entity = hit->GetComponentInParent<BaseGameEntity>();
      if (entity == preview) continue;
      return false;
    }
    if (area->IsPartOfBuildingEntity(preview)) continue;
    if (preview->AcceptsBuildingType(area->buildingType)) {
      preview->SetBuildingArea(area);
      return true;
    }
  }
  return false;
}

// Casts straight down from a point buildDistance away from the character, in the direction of the
// axes relative to the camera.
bool PlayerCharacterController::FindAndSetBuildingAreaByAxes(const IControllerCamera& camera, Engine::Vector2 aimAxes) {
  auto* preview = dynamic_cast<GameBuildingEntity*>(ConstructingBuildingEntity());
  BasePlayerCharacterEntity* character = PlayerCharacterEntityPtr();
  const GameInstance* instance = GameInstance::Instance();
  if (!preview || !character || !physicFunctions_ || !instance) return false;
  Engine::Vector3 direction = camera.RigForward() * aimAxes.y + camera.RigRight() * aimAxes.x;
  // Height is dropped before normalizing, so camera pitch does not shorten the reach. How far the
  // axes are pushed has no effect: (0, 0.3) and (0, 1) give the same point, and centred axes cast
  // from the character's own position.
  direction.y = 0;
  direction = direction.magnitude() < 1e-5f ? Engine::Vector3::zero : direction.normalized();
  const Engine::Vector3 from = character->GetTransform().Position() + direction * preview->buildDistance;
  return LoopSetBuildingArea(physicFunctions_->RaycastDown(from, instance->GetBuildLayerMask(), kAreaRayDistance));
}

bool PlayerCharacterController::FindAndSetBuildingAreaByMousePosition(const IControllerCamera& camera) {
  const GameInstance* instance = GameInstance::Instance();
  Engine::Camera* gameCamera = camera.GameCamera();
  if (!physicFunctions_ || !instance || !gameCamera) return false;
  // The pick call needs somewhere to write this point, but the area search works from the hits
  // alone.
  Engine::Vector3 world2D;
  const int32_t count = physicFunctions_->RaycastPickObjects(*gameCamera, ControllerInput()->PointerPosition(),
                                                             instance->GetBuildLayerMask(), kAreaRayDistance, world2D);
  return LoopSetBuildingArea(count);
}

}  // namespace Varkendel
