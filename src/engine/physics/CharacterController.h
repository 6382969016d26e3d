#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

// An upright capsule moved by collide-and-slide rather than by forces: Move sweeps it through the
// physics world, stopping a skin width short of what it meets and sliding along it. It climbs
// steps up to stepOffset and slopes up to slopeLimit, is blocked by everything else, and pushes
// dynamic bodies it stands in. It ignores triggers (which still report it) and the colliders on
// its own object. It is a collider itself: queries and triggers see it.
class CharacterController : public Collider {
 public:
  // Moves by `motion` (world units, this frame) and reports the sides that touched something.
  CollisionFlags Move(const Vector3& motion);
  // Touched ground below during the last Move.
  bool IsGrounded() const { return grounded_; }
  CollisionFlags GetCollisionFlags() const { return flags_; }
  // The last Move's actual displacement over the frame's delta time.
  const Vector3& Velocity() const { return velocity_; }
  // The last Move ended on ground steeper than slopeLimit, sliding down it.
  bool StartedSliding() const { return startedSliding_; }

  float Radius() const { return radius_; }
  float Height() const { return height_; }
  const Vector3& Center() const { return center_; }
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetCenter(const Vector3& center);
  // Changes the capsule at once; optionally pushes it out of what it now overlaps and checks
  // for ground right away.
  void SetRadiusHeightCenter(float radius, float height, const Vector3& center, bool checkForPenetration,
                             bool updateGrounded);
  float StepOffset() const { return stepOffset_; }
  void SetStepOffset(float offset);
  // Degrees from the horizontal.
  float SlopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees);
  float SkinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width);
  float MinMoveDistance() const { return minMoveDistance_; }
  void SetMinMoveDistance(float distance);
  // Places the controller's object at once, without sweeping.
  void SetPosition(const Vector3& position);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool onDynamicBody,
                                                btTransform& local) const override;
  bool IsCharacterController() const override { return true; }

 private:
  friend class PhysicsWorld;
  struct Hit;
  Vector3 CapsuleCentre() const;
  Vector3 CentreOffset() const;
  bool Sweep(const Vector3& from, const Vector3& to, Hit& hit) const;
  bool GroundNormalAt(const Vector3& point, const Vector3& centre, Vector3& normal) const;
  void SlideMove(Vector3& pos, const Vector3& delta, CollisionFlags& flags);
  void Recover(Vector3& pos);
  bool Walkable(const Vector3& normal) const;
  void Place(const Vector3& centre);
  bool ProbeGround(Vector3& pos, float distance, CollisionFlags& flags, float* contactY = nullptr);
  CollisionFlags MoveFrom(Vector3& pos, const Vector3& motion, float lift);

  float radius_ = 0.5f;
  float height_ = 2.0f;
  Vector3 center_;
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45.0f;
  float skinWidth_ = 0.08f;
  float minMoveDistance_ = 0.001f;
  bool grounded_ = false;
  bool startedSliding_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  Vector3 velocity_;
  float lastContactY_ = 0;
};

}  // namespace Engine
