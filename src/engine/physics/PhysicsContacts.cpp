// Trigger and collision reports of PhysicsWorld: gathered from Bullet's contact manifolds after
// each step, dispatched by the contact book once the step is over.

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using detail::FromBt;

// Walks every contact point of every manifold and files it under its collider pair. One body can
// hold several colliders, so the pair is worked out for each point and not once per manifold.
void PhysicsWorld::GatherContacts() {
  contacts_.BeginGather();
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      Collider* c0 = detail::ColliderOf(m->getBody0(), pt.m_index0);
      Collider* c1 = detail::ColliderOf(m->getBody1(), pt.m_index1);
      // Skips objects that have no collider of ours and contacts of a collider with itself.
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->isTrigger_ || c1->isTrigger_;
      // Triggers report overlap; solid pairs report every point Bullet keeps.
      if (trigger && pt.getDistance() > 0) continue;
      // Solid contacts of character controllers are not reported from here; their trigger overlaps
      // passed the test above and are.
      if (!trigger && (c0->IsCharacterController() || c1->IsCharacterController())) continue;
      // Touch sets this: the pair has its own order, A and B, which may be the reverse of
      // Bullet's.
      bool zeroIsA = true;
      ContactPair& pair = contacts_.Touch(*c0, *c1, trigger, zeroIsA);
      if (trigger) continue;
      // Bullet's normal points from body 1 towards body 0.
      const Vector3 n = FromBt(pt.m_normalWorldOnB);
      ContactPoint cp;
      // The stored normal always points towards A, and the point lies on B's surface. If c1 is A,
      // both are swapped to keep that true.
      cp.normal = zeroIsA ? n : -n;
      cp.point = FromBt(zeroIsA ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
      cp.separation = pt.getDistance();
      cp.impulse = pt.getAppliedImpulse();
      pair.points.push_back(cp);
    }
  }
}

namespace {

// Triggers first, then collisions, each in the order enter, stay, exit.
constexpr detail::ContactHooks<Collider, Collision> kHooks{
    {{{"OnTriggerEnter", &Behaviour::OnTriggerEnter},
      {"OnTriggerStay", &Behaviour::OnTriggerStay},
      {"OnTriggerExit", &Behaviour::OnTriggerExit}}},
    {{{"OnCollisionEnter", &Behaviour::OnCollisionEnter},
      {"OnCollisionStay", &Behaviour::OnCollisionStay},
      {"OnCollisionExit", &Behaviour::OnCollisionExit}}},
};

}  // namespace

void PhysicsWorld::DispatchContacts() {
  auto bodyOf = [](const Collider& c) { return c.body_; };
  // Builds the collision as `me` sees it, with `o` as the other side; it runs for either side of a
  // pair.
  auto makeCollision = [](const ContactPair& pair, int side, detail::ContactPhase phase, Collider& me, Collider& o) {
    Collision c;
    c.collider = &o;
    c.rigidbody = o.body_;
    c.gameObject = &o.GetGameObject();
    // With a body the transform is the body's, while gameObject stays the collider's own, so the
    // two can belong to different objects.
    c.transform = o.body_ ? &o.body_->GetTransform() : &o.GetTransform();
    // Side 0 is A, whose normals are stored the right way round; side 1 gets them negated. A
    // normal of (0, 1, 0) with impulse 5 gives A (0, 5, 0) and B (0, -5, 0).
    const float sign = side == 0 ? 1.0f : -1.0f;
    // An exit has no contacts to report, so the list and the impulse are left as they start.
    if (phase != detail::ContactPhase::Exit) {
      Vector3 impulseOnA;
      c.contacts.reserve(pair.points.size());
      // Copied on purpose: the pair is const and serves both sides.
      for (ContactPoint p : pair.points) {
        impulseOnA += p.normal * p.impulse;
        p.normal = p.normal * sign;
        p.thisCollider = &me;
        p.otherCollider = &o;
        c.contacts.push_back(p);
      }
      c.impulse = impulseOnA * sign;
    }
    // Uses the velocities from the start of the step, as the solver has already changed the
    // current ones. A collider without a body counts as still: falling at (0, -3, 0) onto one
    // gives a relative velocity of (0, 3, 0).
    const Vector3 mine = me.body_ ? me.body_->stepStartVelocity_ : Vector3::zero;
    const Vector3 theirs = o.body_ ? o.body_->stepStartVelocity_ : Vector3::zero;
    c.relativeVelocity = theirs - mine;
    return c;
  };
  contacts_.Dispatch(kHooks, bodyOf, makeCollision);
}

}  // namespace Engine
