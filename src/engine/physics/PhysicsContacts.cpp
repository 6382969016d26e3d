// Trigger and collision reports: gathered from Bullet's contact manifolds after each step and
// dispatched once the step is over, so handlers may move, add or destroy objects.

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using detail::FromBt;

void PhysicsWorld::GatherContacts() {
  current_.clear();
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      Collider* c0 = detail::ColliderOf(m->getBody0(), pt.m_index0);
      Collider* c1 = detail::ColliderOf(m->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->isTrigger_ || c1->isTrigger_;
      // Triggers report overlap; solid pairs report every point Bullet keeps.
      if (trigger && pt.getDistance() > 0) continue;
      if (!trigger && (c0->IsCharacterController() || c1->IsCharacterController())) continue;
      auto [it, inserted] = current_.try_emplace(PairKey(*c0, *c1));
      ContactPair& pair = it->second;
      const bool zeroIsA = c0->InstanceId() <= c1->InstanceId();
      if (inserted) {
        pair.a = zeroIsA ? c0 : c1;
        pair.b = zeroIsA ? c1 : c0;
        pair.trigger = trigger;
      }
      if (trigger) continue;
      // Bullet's normal points from body 1 towards body 0.
      const Vector3 n = FromBt(pt.m_normalWorldOnB);
      ContactPoint cp;
      cp.normal = zeroIsA ? n : -n;
      cp.point = FromBt(zeroIsA ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
      cp.separation = pt.getDistance();
      cp.impulse = pt.getAppliedImpulse();
      pair.points.push_back(cp);
      pair.impulseOnA += cp.normal * cp.impulse;
    }
  }
}

namespace {

enum class Phase : uint8_t { Enter, Stay, Exit };

// Behaviours that hear about a collider's contacts: those on its object, and on its body's
// object when that is another one. Kept as refs: a handler may destroy any of them.
void CollectTargets(const Collider& c, Rigidbody* body, std::vector<Ref<Behaviour>>& out) {
  out.clear();
  auto add = [&](const GameObject& go) {
    if (go.IsDestroyed() || !go.ActiveInHierarchy()) return;
    for (Behaviour* b : go.GetComponents<Behaviour>()) out.emplace_back(b);
  };
  add(c.GetGameObject());
  if (body && &body->GetGameObject() != &c.GetGameObject()) add(body->GetGameObject());
}

bool Alive(const Ref<Collider>& c) {
  const Collider* p = c.Get();
  return p && !p->IsDestroyed() && !p->GetGameObject().IsDestroyed();
}

template <class Fn>
void Guard(Behaviour& b, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Exception(std::string(hook) + " of " + b.TypeName() + " on '" + b.Name() + "' failed: " + e.what());
  }
}

}  // namespace

void PhysicsWorld::DispatchContacts() {
  struct Event {
    const ContactPair* pair;
    Phase phase;
  };
  std::vector<Event> events;
  // Exits first, so leaving one trigger and entering the next read in that order.
  for (const auto& [key, pair] : previous_) {
    auto now = current_.find(key);
    if (now == current_.end() || now->second.trigger != pair.trigger) events.push_back({&pair, Phase::Exit});
  }
  for (const auto& [key, pair] : current_) {
    auto before = previous_.find(key);
    const bool stays = before != previous_.end() && before->second.trigger == pair.trigger;
    events.push_back({&pair, stays ? Phase::Stay : Phase::Enter});
  }
  // The pairs stay put until the next gather: the events point into these maps.
  previous_.swap(current_);
  std::unordered_map<uint64_t, ContactPair> exited;
  exited.swap(current_);  // keeps the exited pairs alive while their events run

  std::vector<Ref<Behaviour>> targets;
  for (const Event& e : events) {
    const ContactPair& pair = *e.pair;
    for (int side = 0; side < 2; ++side) {
      const Ref<Collider>& self = side == 0 ? pair.a : pair.b;
      const Ref<Collider>& other = side == 0 ? pair.b : pair.a;
      if (!Alive(self) || !Alive(other)) continue;
      Collider& me = *self.Get();
      CollectTargets(me, me.body_, targets);
      if (pair.trigger) {
        for (const Ref<Behaviour>& t : targets) {
          Behaviour* b = t.Get();
          if (!b || b->IsDestroyed() || !Alive(other) || !Alive(self)) continue;
          Collider& o = *other.Get();
          switch (e.phase) {
            case Phase::Enter: Guard(*b, "OnTriggerEnter", [&] { b->OnTriggerEnter(o); }); break;
            case Phase::Stay: Guard(*b, "OnTriggerStay", [&] { b->OnTriggerStay(o); }); break;
            case Phase::Exit: Guard(*b, "OnTriggerExit", [&] { b->OnTriggerExit(o); }); break;
          }
        }
        continue;
      }
      Collider& o = *other.Get();
      Collision c;
      c.collider = &o;
      c.rigidbody = o.body_;
      c.gameObject = &o.GetGameObject();
      c.transform = o.body_ ? &o.body_->GetTransform() : &o.GetTransform();
      const float sign = side == 0 ? 1.0f : -1.0f;
      if (e.phase != Phase::Exit) {
        c.contacts.reserve(pair.points.size());
        for (ContactPoint p : pair.points) {
          p.normal = p.normal * sign;
          p.thisCollider = &me;
          p.otherCollider = &o;
          c.contacts.push_back(p);
        }
        c.impulse = pair.impulseOnA * sign;
      }
      const Vector3 mine = me.body_ ? me.body_->stepStartVelocity_ : Vector3::zero;
      const Vector3 theirs = o.body_ ? o.body_->stepStartVelocity_ : Vector3::zero;
      c.relativeVelocity = theirs - mine;
      for (const Ref<Behaviour>& t : targets) {
        Behaviour* b = t.Get();
        if (!b || b->IsDestroyed() || !Alive(other) || !Alive(self)) continue;
        switch (e.phase) {
          case Phase::Enter: Guard(*b, "OnCollisionEnter", [&] { b->OnCollisionEnter(c); }); break;
          case Phase::Stay: Guard(*b, "OnCollisionStay", [&] { b->OnCollisionStay(c); }); break;
          case Phase::Exit: Guard(*b, "OnCollisionExit", [&] { b->OnCollisionExit(c); }); break;
        }
      }
    }
  }
}

}  // namespace Engine
