#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeWatch.h"
#include "engine/core/Ref.h"
#include "engine/core/WatchedPointer.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Varkendel {

// One step of a follower: moves the element toward its wanted screen point.
struct UIFollowWorldPositionJob {
  Engine::Vector2 wantedPosition;
  float damping = 5;
  float snapDistance = 100;
  float deltaTime = 0;

  // Jumps when damping is off or the element is `snapDistance` pixels away or more; otherwise
  // eases by damping x frame time (clamped to 0..1), z toward 0.
  Engine::Vector3 Step(const Engine::Vector3& position) const;
};

// A watch on a transform that remembers it moved (itself or a parent) until cleared.
struct UIFollowMoveWatch final : Engine::ChangeWatch {
  bool moved = true;
  void Changed() override { moved = true; }
};

// Keeps a UI element over a world point: every frame the point is projected by the target
// camera (the main camera when none is set), and after the frame's updates the element moves
// toward it. The step runs on the main loop, after the frame's updates, so it is always done
// before the next one is made and before the element goes inactive.
class UIFollowWorldPosition : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> targetCamera;
  Engine::Vector3 targetPosition;
  float damping = 5;
  float snapDistance = 100;
  std::optional<Engine::Vector2> wantedPosition;

  template <class V>
  void Fields(V& v) {
    v("damping", damping);
    v("snapDistance", snapDistance);
  }

  UIFollowWorldPosition() { SkipFrameHooks(kFixedUpdateHook); }

  // `watch` is let go (and told nothing) when this follower is destroyed.
  void WatchLife(Engine::ChangeWatch& watch) { lifeWatches_.Attach(watch); }

 protected:
  void FixedUpdate() final {}  // skipped by the world
  void Update() override;
  void LateUpdate() override;

 private:
  Engine::Camera* CacheCamera();

  // The wanted point the element last reached: while neither it nor the element moves, a step
  // would change nothing. The element's moves (its own transform's or a parent's, as its version
  // counts them) are watched from the first step.
  std::optional<Engine::Vector2> settled_;
  UIFollowMoveWatch pose_;
  // What the wanted point was last projected from: while the camera's projection, the target
  // and the wanted point stay as they were, projecting again would give the same point.
  struct Projected {
    uint64_t camera = 0;
    Engine::Vector3 target;
    Engine::Vector2 wanted;
  };
  std::optional<Projected> projected_;
  Engine::ChangeWatchList lifeWatches_;
};

// Feeds a follower the position of a world transform every frame, and at once when set.
class UIFollowWorldObject : public Engine::Behaviour {
 public:
  // Null once the target is destroyed.
  Engine::Transform* TargetObject() const { return targetMoves_.Attached() ? target_ : nullptr; }
  void SetTargetObject(Engine::Transform* target);

  template <class V>
  void Fields(V& /*v*/) {}

  UIFollowWorldObject() { SkipFrameHooks(kFixedUpdateHook | kLateUpdateHook); }

 protected:
  void OnEnable() override;
  void FixedUpdate() final {}  // skipped by the world
  void Update() override { CopyPosition(); }
  void LateUpdate() final {}  // skipped by the world

 private:
  void CopyPosition();
  void FindFollower();

  // The target, watched for its moves (its own and its parents'), and its position as last read:
  // a frame reads the target only after it moved. The watch lets go when the target is destroyed.
  Engine::Transform* target_ = nullptr;
  UIFollowMoveWatch targetMoves_;
  Engine::Vector3 targetPosition_;
  // Null once the follower is destroyed; a frame reads no handle's shared slot for it.
  Engine::WatchedPointer<UIFollowWorldPosition> follower_;
};

}  // namespace Varkendel
