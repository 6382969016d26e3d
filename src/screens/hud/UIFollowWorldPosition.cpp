/*
 * Keeps a UI element over a world transform that may move. UIFollowWorldObject copies its target's
 * position into the follower on the same object; the follower projects that point to the screen in
 * Update and moves the element toward it in LateUpdate. Move watches and remembered inputs let a
 * frame skip the target read, the projection and the step while nothing has changed.
 */
#include "screens/hud/UIFollowWorldPosition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Varkendel {

Engine::Vector3 UIFollowWorldPositionJob::Step(const Engine::Vector3& position) const {
  const Engine::Vector3 wanted(wantedPosition.x, wantedPosition.y, 0);
  if (damping <= 0 || Engine::Vector3::Distance(position, wanted) >= snapDistance) return wanted;
  // With damping 5 and a frame of 0.02 s, t is 0.1, so an element 50 pixels away moves 5. The
  // clamp keeps a long frame from overshooting: 0.5 s would give 2.5.
  const float t = std::clamp(damping * deltaTime, 0.0f, 1.0f);
  return position + (wanted - position) * t;
}

Engine::Camera* UIFollowWorldPosition::CacheCamera() {
  if (!targetCamera) targetCamera = Engine::Camera::Main();
  return targetCamera.Get();
}

namespace {
// Exact equality: a projection of a point moved by less than the engine's vector tolerance
// still lands elsewhere.
bool Same(const Engine::Vector3& a, const Engine::Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Engine::Vector2& a, const Engine::Vector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

void UIFollowWorldPosition::Update() {
  Engine::Camera* camera = CacheCamera();
  if (!camera) return;
  const uint64_t version = camera->ProjectionVersion();
  // The wanted point is public, so it is compared as well: a value written from outside is
  // replaced by a new projection.
  if (projected_ && wantedPosition && projected_->camera == version && Same(projected_->target, targetPosition) &&
      Same(projected_->wanted, *wantedPosition))
    return;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(targetPosition);
  wantedPosition = Engine::Vector2(screen.x, screen.y);
  projected_ = Projected{version, targetPosition, *wantedPosition};
}

void UIFollowWorldPosition::LateUpdate() {
  if (!wantedPosition) return;
  if (settled_ && !pose_.moved && *settled_ == *wantedPosition) return;
  Engine::Transform& transform = GetTransform();
  if (!pose_.Attached()) transform.Watch(pose_);
  UIFollowWorldPositionJob job{*wantedPosition, damping, snapDistance, Engine::Time::DeltaTime()};
  const Engine::Vector3 next = job.Step(transform.Position());
  transform.SetPosition(next);
  // Until the step lands on the wanted point settled_ stays empty, so the next frame steps again
  // even if that point has not changed.
  if (next == Engine::Vector3(wantedPosition->x, wantedPosition->y, 0)) {
    settled_ = *wantedPosition;
    pose_.moved = false;  // its own move above
  } else {
    settled_.reset();
  }
}

void UIFollowWorldObject::SetTargetObject(Engine::Transform* target) {
  target_ = target;
  // Makes CopyPosition below read the new target even if it never moves; otherwise the previous
  // target's position would be passed on.
  targetMoves_.moved = true;
  if (target) target->Watch(targetMoves_);
  else targetMoves_.Detach();
  CopyPosition();
}

void UIFollowWorldObject::OnEnable() { FindFollower(); }

void UIFollowWorldObject::FindFollower() { follower_.Set(GetComponent<UIFollowWorldPosition>()); }

void UIFollowWorldObject::CopyPosition() {
  // target_ is a raw pointer, so it is read only while the watch is attached. Without a target the
  // follower keeps the last point it was given.
  if (!targetMoves_.Attached()) return;  // none, or destroyed
  if (targetMoves_.moved) {
    targetPosition_ = target_->Position();
    targetMoves_.moved = false;
  }
  if (!follower_.Get()) FindFollower();
  if (UIFollowWorldPosition* follower = follower_.Get()) follower->targetPosition = targetPosition_;
}

}  // namespace Varkendel
