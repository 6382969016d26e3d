// Queries and contact reports of PhysicsWorld2D.

#include <algorithm>
#include <cmath>
#include <exception>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/NearestHits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSort.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

namespace {

constexpr float kLongestQuery = 1e5f;

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

using HitSink2D = detail::NearestHits<RaycastHit2D>;

template <class Fn>
struct AabbQuery : b2QueryCallback {
  explicit AabbQuery(Fn fn) : fn(std::move(fn)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    fn(fixture);
    return true;
  }
  Fn fn;
};

template <class Fn>
struct RayQuery : b2RayCastCallback {
  explicit RayQuery(Fn fn) : fn(std::move(fn)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    fn(fixture, point, normal, fraction);
    return 1;  // keep going: every hit is wanted
  }
  Fn fn;
};

}  // namespace

bool PhysicsWorld2D::Accepts(const Collider2D& c, int32_t layerMask) const {
  if (c.isTrigger_ && !queriesHitTriggers) return false;
  return LayerMasks::Contains(layerMask, c.GetGameObject().Layer());
}

size_t PhysicsWorld2D::RaycastNonAlloc(const Vector2& origin, const Vector2& direction, std::span<RaycastHit2D> hits,
                                       float distance, int32_t layerMask) {
  const Vector2 dir = direction.normalized();
  if (hits.empty() || dir == Vector2::zero || !(distance >= 0)) return 0;
  SyncDirty();
  const float length = std::min(distance, kLongestQuery);
  HitSink2D sink{hits};
  // Box2D misses shapes the ray starts in: those are hits at the origin.
  b2AABB at;
  at.lowerBound = ToB2(origin) - b2Vec2(1e-4f, 1e-4f);
  at.upperBound = ToB2(origin) + b2Vec2(1e-4f, 1e-4f);
  AabbQuery inside([&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (!c || !Accepts(*c, layerMask) || !f->TestPoint(ToB2(origin))) return;
    sink.Add({c, origin, -dir, 0, 0});
  });
  world2d_->QueryAABB(&inside, at);
  if (length > 0) {
    const b2Vec2 from = ToB2(origin), to = ToB2(origin + dir * length);
    RayQuery ray([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
      Collider2D* c = ColliderOf(f);
      if (!c || !Accepts(*c, layerMask)) return;
      sink.Add({c, FromB2(point), FromB2(normal), fraction * length, fraction});
    });
    world2d_->RayCast(&ray, from, to);
  }
  SortByDistance(hits, sink.count);
  return sink.count;
}

RaycastHit2D PhysicsWorld2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int32_t layerMask) {
  RaycastHit2D hit;
  RaycastNonAlloc(origin, direction, {&hit, 1}, distance, layerMask);
  return hit;
}

size_t PhysicsWorld2D::LinecastNonAlloc(const Vector2& start, const Vector2& end, std::span<RaycastHit2D> hits,
                                        int32_t layerMask) {
  const Vector2 d{end.x - start.x, end.y - start.y};
  // A line of no length still finds what its point lies in.
  if (d.sqrMagnitude() < 1e-12f) return RaycastNonAlloc(start, Vector2::right, hits, 0, layerMask);
  return RaycastNonAlloc(start, d, hits, d.magnitude(), layerMask);
}

RaycastHit2D PhysicsWorld2D::Linecast(const Vector2& start, const Vector2& end, int32_t layerMask) {
  RaycastHit2D hit;
  LinecastNonAlloc(start, end, {&hit, 1}, layerMask);
  return hit;
}

size_t PhysicsWorld2D::OverlapCircleNonAlloc(const Vector2& point, float radius, std::span<Collider2D*> results,
                                             int32_t layerMask) {
  if (results.empty() || !(radius >= 0)) return 0;
  SyncDirty();
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 1e-4f);
  b2Transform at;
  at.Set(ToB2(point), 0);
  b2AABB box;
  box.lowerBound = ToB2(point) - b2Vec2(circle.m_radius, circle.m_radius);
  box.upperBound = ToB2(point) + b2Vec2(circle.m_radius, circle.m_radius);
  size_t count = 0;
  AabbQuery query([&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (!c || !Accepts(*c, layerMask) || count >= results.size()) return;
    if (std::find(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(count), c) !=
        results.begin() + static_cast<std::ptrdiff_t>(count))
      return;
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&circle, 0, f->GetShape(), i, at, f->GetBody()->GetTransform())) {
        results[count++] = c;
        return;
      }
  });
  world2d_->QueryAABB(&query, box);
  return count;
}

Collider2D* PhysicsWorld2D::OverlapCircle(const Vector2& point, float radius, int32_t layerMask) {
  Collider2D* one = nullptr;
  OverlapCircleNonAlloc(point, radius, {&one, 1}, layerMask);
  return one;
}

size_t PhysicsWorld2D::OverlapPointNonAlloc(const Vector2& point, std::span<Collider2D*> results, int32_t layerMask) {
  if (results.empty()) return 0;
  SyncDirty();
  b2AABB at;
  at.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
  at.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
  size_t count = 0;
  AabbQuery query([&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (!c || !Accepts(*c, layerMask) || count >= results.size() || !f->TestPoint(ToB2(point))) return;
    if (std::find(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(count), c) ==
        results.begin() + static_cast<std::ptrdiff_t>(count))
      results[count++] = c;
  });
  world2d_->QueryAABB(&query, at);
  return count;
}

// --- contacts ---------------------------------------------------------------------------------

void PhysicsWorld2D::GatherContacts() {
  current_.clear();
  for (b2Contact* contact = world2d_->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    Collider2D* c0 = ColliderOf(contact->GetFixtureA());
    Collider2D* c1 = ColliderOf(contact->GetFixtureB());
    if (!c0 || !c1 || c0 == c1) continue;
    const bool trigger = c0->isTrigger_ || c1->isTrigger_;
    auto [it, inserted] = current_.try_emplace(PairKey(*c0, *c1));
    ContactPair& pair = it->second;
    const bool zeroIsA = c0->InstanceId() <= c1->InstanceId();
    if (inserted) {
      pair.a = zeroIsA ? c0 : c1;
      pair.b = zeroIsA ? c1 : c0;
      pair.trigger = trigger;
    }
    if (trigger) continue;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int32 points = contact->GetManifold()->pointCount;
    const auto found = impulses_.find(contact);
    const float impulse = found != impulses_.end() && points > 0 ? found->second / static_cast<float>(points) : 0;
    // Box2D's normal points from fixture A to fixture B.
    const Vector2 n = FromB2(wm.normal);
    for (int32 i = 0; i < points; ++i) {
      ContactPoint2D p;
      p.point = FromB2(wm.points[i]);
      p.normal = zeroIsA ? Vector2{-n.x, -n.y} : n;
      p.separation = wm.separations[i];
      p.normalImpulse = impulse;
      pair.points.push_back(p);
    }
  }
}

namespace {

template <class Fn>
void Guard(Behaviour& b, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Exception(std::string(hook) + " of " + b.TypeName() + " on '" + b.Name() + "' failed: " + e.what());
  }
}

bool Alive(const Ref<Collider2D>& c) {
  const Collider2D* p = c.Get();
  return p && !p->IsDestroyed() && !p->GetGameObject().IsDestroyed();
}

}  // namespace

void PhysicsWorld2D::DispatchContacts() {
  enum class Phase : uint8_t { Enter, Stay, Exit };
  struct Event {
    const ContactPair* pair;
    Phase phase;
  };
  std::vector<Event> events;
  for (const auto& [key, pair] : previous_) {
    auto now = current_.find(key);
    if (now == current_.end() || now->second.trigger != pair.trigger) events.push_back({&pair, Phase::Exit});
  }
  for (const auto& [key, pair] : current_) {
    auto before = previous_.find(key);
    const bool stays = before != previous_.end() && before->second.trigger == pair.trigger;
    events.push_back({&pair, stays ? Phase::Stay : Phase::Enter});
  }
  previous_.swap(current_);
  std::unordered_map<uint64_t, ContactPair> exited;
  exited.swap(current_);

  std::vector<Ref<Behaviour>> targets;
  for (const Event& e : events) {
    const ContactPair& pair = *e.pair;
    for (int side = 0; side < 2; ++side) {
      const Ref<Collider2D>& self = side == 0 ? pair.a : pair.b;
      const Ref<Collider2D>& other = side == 0 ? pair.b : pair.a;
      if (!Alive(self) || !Alive(other)) continue;
      Collider2D& me = *self.Get();
      targets.clear();
      auto add = [&](const GameObject& go) {
        if (go.IsDestroyed() || !go.ActiveInHierarchy()) return;
        for (Behaviour* b : go.GetComponents<Behaviour>()) targets.emplace_back(b);
      };
      add(me.GetGameObject());
      if (me.body_ && &me.body_->GetGameObject() != &me.GetGameObject()) add(me.body_->GetGameObject());
      Collision2D c;
      if (!pair.trigger) {
        Collider2D& o = *other.Get();
        c.collider = &o;
        c.otherCollider = &me;
        c.rigidbody = o.body_;
        c.otherRigidbody = me.body_;
        c.gameObject = &o.GetGameObject();
        c.transform = o.body_ ? &o.body_->GetTransform() : &o.GetTransform();
        if (e.phase != Phase::Exit)
          for (ContactPoint2D p : pair.points) {
            if (side == 1) p.normal = {-p.normal.x, -p.normal.y};
            p.collider = &me;
            p.otherCollider = &o;
            c.contacts.push_back(p);
          }
        const Vector2 mine = me.body_ ? me.body_->Velocity() : Vector2::zero;
        const Vector2 theirs = o.body_ ? o.body_->Velocity() : Vector2::zero;
        c.relativeVelocity = {theirs.x - mine.x, theirs.y - mine.y};
      }
      for (const Ref<Behaviour>& t : targets) {
        Behaviour* b = t.Get();
        if (!b || b->IsDestroyed() || !Alive(other) || !Alive(self)) continue;
        Collider2D& o = *other.Get();
        if (pair.trigger) {
          switch (e.phase) {
            case Phase::Enter: Guard(*b, "OnTriggerEnter2D", [&] { b->OnTriggerEnter2D(o); }); break;
            case Phase::Stay: Guard(*b, "OnTriggerStay2D", [&] { b->OnTriggerStay2D(o); }); break;
            case Phase::Exit: Guard(*b, "OnTriggerExit2D", [&] { b->OnTriggerExit2D(o); }); break;
          }
        } else {
          switch (e.phase) {
            case Phase::Enter: Guard(*b, "OnCollisionEnter2D", [&] { b->OnCollisionEnter2D(c); }); break;
            case Phase::Stay: Guard(*b, "OnCollisionStay2D", [&] { b->OnCollisionStay2D(c); }); break;
            case Phase::Exit: Guard(*b, "OnCollisionExit2D", [&] { b->OnCollisionExit2D(c); }); break;
          }
        }
      }
    }
  }
}

}  // namespace Engine
