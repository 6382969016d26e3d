/*
 * Connects 2D colliders to PhysicsWorld2D and builds their Box2D shapes. Setters store a value and
 * queue the collider, while bounds and point tests sync first and then read the live fixtures.
 * Box2D shapes have no scale of their own, so the CreateShapes methods multiply it into sizes and
 * offsets, then use local to bring the result into the target frame.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

namespace {

// Lower limit for half sizes, radii and capsule extents, so a zero size or scale still gives a
// valid shape.
constexpr float kMinSize = 0.005f;

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }

}  // namespace

Collider2D::~Collider2D() {
  if (physics_) physics_->Unregister(*this);
}

void Collider2D::OnEnable() { GetWorld().Service<PhysicsWorld2D>().Register(*this); }

void Collider2D::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(const Vector2& offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  // Without a world there is nothing to queue; CreateShapes reads the current fields whenever it
  // runs.
  if (physics_) physics_->Queue(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  if (physics_ && queued_) physics_->SyncDirty();
  return body_;
}

Bounds Collider2D::GetBounds() const {
  const float z = GetTransform().Position().z;
  if (physics_) physics_->SyncDirty();
  bool any = false;
  b2AABB box;
  for (const b2Fixture* f : fixtures_) {
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB one;
      f->GetShape()->ComputeAABB(&one, f->GetBody()->GetTransform(), i);
      // A default b2AABB is uninitialised, so the first box is copied and later ones are merged
      // into it.
      if (any) box.Combine(one);
      else box = one;
      any = true;
    }
  }
  if (!any) return Bounds(GetTransform().Position(), Vector3::zero);
  Bounds b;
  b.SetMinMax({box.lowerBound.x, box.lowerBound.y, z}, {box.upperBound.x, box.upperBound.y, z});
  return b;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
  if (physics_) physics_->SyncDirty();
  // A collider without fixtures contains no point.
  return std::any_of(fixtures_.begin(), fixtures_.end(), [&](const b2Fixture* f) { return f->TestPoint(ToB2(point)); });
}

void BoxCollider2D::SetSize(const Vector2& size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::CreateShapes(std::vector<std::unique_ptr<b2Shape>>& out, const b2Transform& local,
                                 const Vector2& scale) const {
  auto box = std::make_unique<b2PolygonShape>();
  // SetAsBox takes half sizes: width 2 at scale -3 gives 3. The sign is dropped here but kept for
  // the offset, so mirroring moves the box to the other side.
  const float hx = std::max(kMinSize, std::fabs(size_.x * scale.x) * 0.5f);
  const float hy = std::max(kMinSize, std::fabs(size_.y * scale.y) * 0.5f);
  box->SetAsBox(hx, hy, b2Mul(local, b2Vec2(Offset().x * scale.x, Offset().y * scale.y)), local.q.GetAngle());
  out.push_back(std::move(box));
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::CreateShapes(std::vector<std::unique_ptr<b2Shape>>& out, const b2Transform& local,
                                    const Vector2& scale) const {
  auto circle = std::make_unique<b2CircleShape>();
  // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, 1) gives
  // 1.
  circle->m_radius = std::max(kMinSize, std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y)));
  circle->m_p = b2Mul(local, b2Vec2(Offset().x * scale.x, Offset().y * scale.y));
  out.push_back(std::move(circle));
}

void CapsuleCollider2D::SetSize(const Vector2& size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::CreateShapes(std::vector<std::unique_ptr<b2Shape>>& out, const b2Transform& local,
                                     const Vector2& scale) const {
  // Box2D has no capsule: a box between two circles does the same job.
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const float w = std::max(kMinSize, std::fabs(size_.x * scale.x));
  const float h = std::max(kMinSize, std::fabs(size_.y * scale.y));
  const float across = vertical ? w : h, along = vertical ? h : w;
  // Size includes the round ends. A vertical 1 by 3 capsule has r = 0.5 and half = 1: circles at
  // -1 and +1 with a box 1 wide and 2 high between them.
  const float r = across * 0.5f;
  const b2Vec2 centre(Offset().x * scale.x, Offset().y * scale.y);
  // Zero when the capsule is no longer than it is wide: a vertical 2 by 1 becomes one circle of
  // radius 1.
  const float half = std::max(0.0f, along * 0.5f - r);
  const b2Vec2 axis = vertical ? b2Vec2(0, 1) : b2Vec2(1, 0);
  for (float side : {-1.0f, 1.0f}) {
    auto cap = std::make_unique<b2CircleShape>();
    cap->m_radius = r;
    cap->m_p = b2Mul(local, centre + (side * half) * axis);
    out.push_back(std::move(cap));
    // Both circles would lie on the same spot, so one is enough.
    if (half <= 0) break;
  }
  // Skips a box that would be too thin; the two circles then nearly coincide and cover the gap.
  if (half > kMinSize) {
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(vertical ? r : half, vertical ? half : r, b2Mul(local, centre), local.q.GetAngle());
    out.push_back(std::move(box));
  }
}

}  // namespace Engine
