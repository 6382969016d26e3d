// Queries and contact reports of PhysicsWorld2D: contacts are gathered from Box2D's contact
// list after each step and dispatched by the contact book once the step is over.

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderSink.h"
#include "engine/physics/NearestHits.h"
#include "engine/physics/PhysicsSort.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

namespace {

// Caps a query's length. The default distance is infinite, and an infinite length times a zero
// direction component would give NaN for the ray's end point.
constexpr float kLongestQuery = 1e5f;

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
// The fixture's user data holds its Collider2D as an integer; zero becomes null, which callers
// check before use.
Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

b2AABB BoxAround(const Vector2& centre, float half) {
  b2AABB box;
  box.lowerBound = ToB2(centre) - b2Vec2(half, half);
  box.upperBound = ToB2(centre) + b2Vec2(half, half);
  return box;
}

using HitSink2D = detail::NearestHits<RaycastHit2D>;
using ColliderSink2D = detail::ColliderSink<Collider2D>;

template <class Fn>
struct AabbQuery : b2QueryCallback {
  explicit AabbQuery(Fn fn) : fn(std::move(fn)) {}
  // Box2D offers fixtures whose broad-phase box overlaps the query box, so this is only a
  // candidate and fn has to do the exact test. Returning true asks for the next one, even when the
  // caller's buffer is already full.
  bool ReportFixture(b2Fixture* fixture) override {
    fn(fixture);
    return true;
  }
  Fn fn;
};

template <class Fn>
struct RayQuery : b2RayCastCallback {
  explicit RayQuery(Fn fn) : fn(std::move(fn)) {}
  // Box2D reports hits in no set order. Returning the fraction would clip the ray there and lose
  // farther hits, and returning 0 would end the cast.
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
  // Written as a negation so that a NaN distance is refused along with negative ones. Zero passes
  // and leaves just the test for colliders around the origin.
  if (hits.empty() || dir == Vector2::zero || !(distance >= 0)) return 0;
  SyncDirty();
  const float length = std::min(distance, kLongestQuery);
  HitSink2D sink{hits};
  // Box2D misses shapes the ray starts in: those are hits at the origin.
  const b2AABB at = BoxAround(origin, 1e-4f);
  // The tiny box only finds candidates; TestPoint decides. Edge and chain shapes enclose no area,
  // so TestPoint is false for them and they give no hit here.
  AabbQuery inside([&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (!c || !Accepts(*c, layerMask) || !f->TestPoint(ToB2(origin))) return;
    sink.Add({c, origin, -dir, 0, 0});
  });
  world2d_->QueryAABB(&inside, at);
  // Box2D's ray cast requires a ray of nonzero length, so a zero-length query stops at the point
  // test above.
  if (length > 0) {
    const b2Vec2 from = ToB2(origin), to = ToB2(origin + dir * length);
    RayQuery ray([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
      Collider2D* c = ColliderOf(f);
      if (!c || !Accepts(*c, layerMask)) return;
      // The fraction is of the capped length: with length 20, a hit at fraction 0.25 lies at
      // distance 5. For an infinite distance it is a fraction of kLongestQuery.
      sink.Add({c, FromB2(point), FromB2(normal), fraction * length, fraction});
    });
    world2d_->RayCast(&ray, from, to);
  }
  // The hits at the origin and those along the ray were added by separate passes, so the order is
  // settled only here.
  SortByDistance(hits, sink.count);
  return sink.count;
}

// Offers a buffer of one slot. On a miss the slot keeps its defaults, so the result has a null
// collider and tests false.
RaycastHit2D PhysicsWorld2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                     int32_t layerMask) {
  RaycastHit2D hit;
  RaycastNonAlloc(origin, direction, {&hit, 1}, distance, layerMask);
  return hit;
}

// RaycastNonAlloc normalizes the direction, so the raw difference can be passed with its magnitude
// as the distance. From (0,0) to (3,4) the length is 5, and a hit at fraction 0.4 has distance 2.
// Below a length of 1e-6 the direction is arbitrary, and a hit's normal is then simply the reverse
// of Vector2::right.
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

// A radius of 0 is accepted and raised to 1e-4, so it acts almost like a point; a negative or NaN
// radius finds nothing. The circle shape's own centre stays at zero, and the transform alone
// places it at the point.
size_t PhysicsWorld2D::OverlapCircleNonAlloc(const Vector2& point, float radius, std::span<Collider2D*> results,
                                             int32_t layerMask) {
  if (results.empty() || !(radius >= 0)) return 0;
  SyncDirty();
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 1e-4f);
  b2Transform at;
  at.Set(ToB2(point), 0);
  const b2AABB box = BoxAround(point, circle.m_radius);
  ColliderSink2D sink{results};
  AabbQuery query([&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    // A collider may own several fixtures, so Holds keeps it from being listed twice. These cheap
    // checks come before the exact overlap test.
    if (!c || !Accepts(*c, layerMask) || sink.Full() || sink.Holds(c)) return;
    // A chain shape has one child per edge and other shapes have one. The first child that
    // overlaps settles it for the whole collider.
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&circle, 0, f->GetShape(), i, at, f->GetBody()->GetTransform())) {
        sink.Add(c);
        return;
      }
  });
  world2d_->QueryAABB(&query, box);
  return sink.count;
}

Collider2D* PhysicsWorld2D::OverlapCircle(const Vector2& point, float radius, int32_t layerMask) {
  Collider2D* one = nullptr;
  OverlapCircleNonAlloc(point, radius, {&one, 1}, layerMask);
  return one;
}

// Uses the exact point test instead of a small circle, so edges and chains, which contain no
// points, are not found.
size_t PhysicsWorld2D::OverlapPointNonAlloc(const Vector2& point, std::span<Collider2D*> results, int32_t layerMask) {
  if (results.empty()) return 0;
  SyncDirty();
  const b2AABB at = BoxAround(point, 1e-4f);
  ColliderSink2D sink{results};
  AabbQuery query([&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (c && Accepts(*c, layerMask) && !sink.Full() && f->TestPoint(ToB2(point))) sink.Add(c);
  });
  world2d_->QueryAABB(&query, at);
  return sink.count;
}

// --- contacts ---------------------------------------------------------------------------------

void PhysicsWorld2D::GatherContacts() {
  contacts_.BeginGather();
  for (b2Contact* contact = world2d_->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D creates a contact as soon as two broad-phase boxes overlap, so many listed contacts do
    // not touch yet.
    if (!contact->IsTouching()) continue;
    Collider2D* c0 = ColliderOf(contact->GetFixtureA());
    Collider2D* c1 = ColliderOf(contact->GetFixtureB());
    // Two fixtures of the same collider may meet; that is not a contact to report.
    if (!c0 || !c1 || c0 == c1) continue;
    const bool trigger = c0->isTrigger_ || c1->isTrigger_;
    // Touch sets this to tell whether c0 is the pair's side 0, which decides the sign of the
    // stored normals below.
    bool zeroIsA = true;
    ContactPair& pair = contacts_.Touch(*c0, *c1, trigger, zeroIsA);
    // Trigger pairs are recorded as touching but carry no points.
    if (trigger) continue;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int32 points = contact->GetManifold()->pointCount;
    const auto found = impulses_.find(contact);
    // The solver's impulse is kept per contact, so it is shared evenly: 6 over 2 points gives 3
    // each. A contact with no entry gets 0, and the check on points avoids dividing by zero.
    const float impulse = found != impulses_.end() && points > 0 ? found->second / static_cast<float>(points) : 0;
    // Box2D's normal points from fixture A to fixture B.
    const Vector2 n = FromB2(wm.normal);
    for (int32 i = 0; i < points; ++i) {
      ContactPoint2D p;
      p.point = FromB2(wm.points[i]);
      // Stored normals point towards side 0. If A is left of B, Box2D gives (1,0); with A as side
      // 0 this stores (-1,0). DispatchContacts relies on this when it flips them for side 1.
      p.normal = zeroIsA ? Vector2{-n.x, -n.y} : n;
      p.separation = wm.separations[i];
      p.normalImpulse = impulse;
      pair.points.push_back(p);
    }
  }
}

namespace {

// Entries are matched by position: triggers first, then collisions, each as enter, stay, exit.
// Keep the order when editing.
constexpr detail::ContactHooks<Collider2D, Collision2D> kHooks{
    {{{"OnTriggerEnter2D", &Behaviour::OnTriggerEnter2D},
      {"OnTriggerStay2D", &Behaviour::OnTriggerStay2D},
      {"OnTriggerExit2D", &Behaviour::OnTriggerExit2D}}},
    {{{"OnCollisionEnter2D", &Behaviour::OnCollisionEnter2D},
      {"OnCollisionStay2D", &Behaviour::OnCollisionStay2D},
      {"OnCollisionExit2D", &Behaviour::OnCollisionExit2D}}},
};

}  // namespace

// The contact book drives the dispatch; makeCollision builds the report as seen by `me`, with `o`
// as the other party.
void PhysicsWorld2D::DispatchContacts() {
  auto bodyOf = [](const Collider2D& c) { return c.body_; };
  auto makeCollision = [](const ContactPair& pair, int side, detail::ContactPhase phase, Collider2D& me,
                          Collider2D& o) {
    Collision2D c;
    c.collider = &o;
    c.otherCollider = &me;
    c.rigidbody = o.body_;
    c.otherRigidbody = me.body_;
    c.gameObject = &o.GetGameObject();
    c.transform = o.body_ ? &o.body_->GetTransform() : &o.GetTransform();
    // An exit report has no contact points, so its list stays empty.
    if (phase != detail::ContactPhase::Exit)
      for (ContactPoint2D p : pair.points) {
        if (side == 1) p.normal = {-p.normal.x, -p.normal.y};
        p.collider = &me;
        p.otherCollider = &o;
        c.contacts.push_back(p);
      }
    // A collider without a body counts as at rest. With mine (2,0) and theirs (-1,0) the relative
    // velocity is (-3,0).
    const Vector2 mine = me.body_ ? me.body_->Velocity() : Vector2::zero;
    const Vector2 theirs = o.body_ ? o.body_->Velocity() : Vector2::zero;
    c.relativeVelocity = {theirs.x - mine.x, theirs.y - mine.y};
    return c;
  };
  contacts_.Dispatch(kHooks, bodyOf, makeCollision);
}

}  // namespace Engine
