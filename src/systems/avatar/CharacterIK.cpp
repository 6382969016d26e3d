/*
 * Runs the avatar's look, aim and limb solvers once a frame in LateUpdate. The owner first turns
 * its camera into a shared look point; owner and observers alike then feed that point to the arm
 * aim and, smoothed, to the head. Seat controls pass through the limb set, which is applied at the
 * start of the frame and refilled near its end. References are gathered once in Start, and a
 * solver that is absent is skipped.
 */
#include "systems/avatar/CharacterIK.h"

#include <cmath>

#include "engine/anim/AimIk.h"
#include "engine/anim/Animator.h"
#include "engine/anim/InteractionSystem.h"
#include "engine/anim/LimbIk.h"
#include "engine/anim/LookAtIk.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/IVehicleEntity.h"
#include "systems/avatar/CharacterRagdoll.h"
#include "systems/camera/CameraController.h"

namespace GameAssets::Scripts::Avatar::Character {

namespace {

bool Finite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

CharacterIK::CharacterIK() {
  // Written by the owning client, relayed by the server to the other clients.
  TargetLookDirection.mode = Engine::SyncMode::OwnerToServerRelay;
  // One NaN or infinity is enough to refuse the point. SmoothLook blends each frame from the
  // previous result, so a bad value let in once would stay in the head's target.
  TargetLookDirection.acceptFromOwner = [](const Engine::Vector3& v) { return Finite(v); };
}

// Solvers are searched for below this object, the movement, entity and ragdoll above it.
void CharacterIK::FindReferences() {
  Engine::GameObject& go = GetGameObject();
  lookAt_ = go.GetComponentInChildren<Engine::LookAtIk>(true);
  grounder_ = go.GetComponentInChildren<Engine::LimbIk>(true);
  aim_ = go.GetComponentInChildren<Engine::AimIk>(true);
  poser_ = go.GetComponentInChildren<Engine::AimPoser>(true);
  animator_ = go.GetComponentInChildren<Engine::Animator>(true);
  interactionSystem_ = go.GetComponentInChildren<Engine::InteractionSystem>(true);
  movement_ = go.GetComponentInParent<Varkendel::RigidBodyEntityMovement>(true);
  character_ = go.GetComponentInParent<Varkendel::BaseGameEntity>(true);
  ragdoll_ = go.GetComponentInParent<CharacterRagdoll>(true);
}

void CharacterIK::Start() {
  FindReferences();
  // Aim() runs the solver by hand, after it has set the target and chosen the pose.
  if (Engine::AimIk* aim = aim_.Get()) aim->autoUpdate = false;
}

void CharacterIK::LateUpdate() {
  const float dt = GetWorld().GetTime().deltaTime;
  // Runs before the seat is read further down, so a control taken or released in this frame starts
  // or stops in the next one.
  if (Engine::InteractionSystem* system = interactionSystem_.Get()) limbs_.UpdateIkInteraction(*system);
  Engine::LimbIk* grounder = grounder_.Get();
  const Varkendel::RigidBodyEntityMovement* movement = movement_.Get();
  if (grounder) grounder->groundFeet = !(movement && movement->isUnderWater);

  // The owner does nothing more until the camera rig exists, and also leaves on the frame it is
  // found, so the frames spent waiting do not count toward the aim start. Observers never need the
  // camera.
  if (!cacheCameraTransform && IsOwnerClient()) {
    if (Cameras::CameraController* rig = Cameras::CameraController::Instance(GetWorld()))
      cacheCameraTransform = &rig->CacheTransform();
    return;
  }
  if (IsOwnerClient()) {
    if (const Engine::Transform* camera = cacheCameraTransform.Get()) OwnerLookPoint(*camera);
  }

  // The counter stops at 31, so it cannot overflow in a long session.
  if (_counterIkStart < kAimStartFrame) ++_counterIkStart;
  if (_counterIkStart >= kAimStartFrame) Aim();

  const Varkendel::BaseGameEntity* character = character_.Get();
  if (character && character->PlayerMountingStatus() == kSeatedStatus) {
    // Must come after the underwater test above, which would otherwise turn foot grounding back on
    // for a seated character.
    if (grounder) grounder->groundFeet = false;
    _projectShadowDisabled = true;
    if (character->PassengingVehicleEntity()) limbs_.TakeFrom(character->PassengingVehicleSeat());
  } else {
    const CharacterRagdoll* ragdoll = ragdoll_.Get();
    _projectShadowDisabled = ragdoll && ragdoll->currentState == Engine::RagdollState::Dead;
    limbs_.ReleaseRunning();
  }
  SmoothLook(dt);
}

void CharacterIK::OwnerLookPoint(const Engine::Transform& camera) {
  const Varkendel::BaseGameEntity* character = character_.Get();
  const Engine::Transform& body = character ? character->GetTransform() : GetTransform();
  const Engine::Transform* target = character ? character->TpsCameraTargetTransform() : nullptr;
  const Engine::Transform& from = target ? *target : body;
  // The dot is 1 when camera and body face the same way and -1 when the camera looks straight into
  // the face. At -0.3, about 107 degrees apart, or below, the character's own forward is used, so
  // the head does not twist backwards.
  _atFrontOfCamera = Engine::Vector3::Dot(camera.Forward(), body.Forward());
  const Engine::Vector3 ahead = _atFrontOfCamera <= kFacingCameraDot ? from.Forward() : camera.Forward();
  _tempLookAtTarget = from.Position() + ahead * kLookAhead;
  targetLookDirection(_tempLookAtTarget);
}

void CharacterIK::Aim() {
  Engine::AimIk* aim = aim_.Get();
  if (!aim) return;
  aim->target = targetLookDirection();
  aim->aimTransform = rightHandAimingTransform;
  ChooseAimPose(GetWorld().GetTime().deltaTime);
  aim->UpdateSolver();
}

void CharacterIK::ChooseAimPose(float dt) {
  Engine::AimIk* aim = aim_.Get();
  Engine::AimPoser* poser = poser_.Get();
  if (!aim || !poser) return;
  const Engine::Vector3 bone = aim->FirstBonePosition();
  Engine::Vector3 toTarget = aim->target - bone;
  // A target too near the arm gives an unsteady direction, so it is pushed out along the same
  // line: at 0.2 from the bone it moves to 0.5 by default. A target on the bone itself has no
  // direction and takes world forward.
  if (toTarget.magnitude() < minAimDistance) {
    const Engine::Vector3 direction = toTarget.magnitude() > 1e-5f ? toTarget.normalized() : Engine::Vector3::forward;
    aim->target = bone + direction * minAimDistance;
    toTarget = aim->target - bone;
  }
  const Varkendel::BaseGameEntity* character = character_.Get();
  const Engine::Transform& frame = character ? character->GetTransform() : GetTransform();
  // The direction is turned into the character's own axes, so the pose depends on where the target
  // lies relative to the body and not on the world heading.
  const Engine::AimPoser::Pose* pose = poser->GetPose(Engine::Quaternion::Inverse(frame.Rotation()) * toTarget);
  if (pose && pose->name != poser->ActivePose()) poser->SetPoseActive(pose);
  Engine::Animator* animator = animator_.Get();
  if (!animator) return;
  // With a crossfade of 0.2 s and a 0.02 s frame the step is 0.1, so a full blend takes ten
  // frames; a crossfade of zero switches at once.
  const float step = crossfadeTime > 0 ? dt / crossfadeTime : 1.0f;
  for (const Engine::AimPoser::Pose& p : poser->poses) {
    // A pose's name is also its animator parameter. When no pose fits, all goals are 0 and the
    // blends fade out.
    const float goal = pose && p.name == pose->name ? 1.0f : 0.0f;
    animator->SetFloat(p.name, Engine::Mathf::MoveTowards(animator->GetFloat(p.name), goal, step));
  }
}

void CharacterIK::SmoothLook(float dt) {
  Engine::LookAtIk* lookAt = lookAt_.Get();
  if (!lookAt) return;
  const Engine::Vector3 target = targetLookDirection();
  // The gap to the new point sets the pace, so a distant target is approached faster. A weight of
  // 4 at a 0.02 s frame closes 4% of the gap; the clamp to 1 keeps a long frame from overshooting.
  _switchDistance = Engine::Mathf::Clamp(Engine::Vector3::Distance(lookAt->targetPoint, target), 0.6f, 20.0f);
  _switchWeight = Engine::Mathf::SmoothDamp(0.6f, _switchDistance, _switchWeightV, dt, Engine::Mathf::Infinity, dt);
  const float t = Engine::Mathf::Clamp01(dt * _switchWeight * 0.5f);
  lookAt->targetPoint = Engine::Vector3::LerpUnclamped(lookAt->targetPoint, target, t);

  const Engine::Transform& solver = lookAt->GetTransform();
  // Keeps the point at least minDistance from the pivot: at 0.4 away it is moved out to 1 by
  // default. A point on the pivot is left there, which avoids dividing by zero.
  const Engine::Vector3 pivot = solver.Position() + solver.Rotation() * pivotOffsetFromRoot;
  const Engine::Vector3 offset = lookAt->targetPoint - pivot;
  const float distance = offset.magnitude();
  lookAt->targetPoint =
      distance < 1e-5f ? pivot : pivot + offset / distance * Engine::Mathf::Max(distance, minDistance);
}

}  // namespace GameAssets::Scripts::Avatar::Character
