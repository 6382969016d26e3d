#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionMatrix.h"

namespace Engine::detail {

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

// Two colliders touching in the last step: `a` has the lower instance id, the points are seen
// from `a`.
template <class C, class Point>
struct ContactPair {
  Ref<C> a;
  Ref<C> b;
  bool trigger = false;
  std::vector<Point> points;
};

// The behaviour callbacks of one kind of collider, by phase.
template <class C, class Collision>
struct ContactHooks {
  struct TriggerHook {
    const char* name;
    void (Behaviour::*call)(C&);
  };
  struct CollisionHook {
    const char* name;
    void (Behaviour::*call)(const Collision&);
  };
  std::array<TriggerHook, 3> trigger;
  std::array<CollisionHook, 3> collision;
};

// Behaviours that hear about a collider's contacts: those on its object, and on its body's
// object when that is another one. Kept as refs: a handler may destroy any of them.
void CollectContactTargets(const GameObject& collider, const GameObject* body, std::vector<Ref<Behaviour>>& out);

// The contacts of a world's steps: gathered during a step, reported after it, so handlers may
// move, add or destroy objects. The library-specific parts (reading the library's contacts,
// making the collision a callback receives) stay with each world.
template <class C, class Point>
class ContactBook {
 public:
  using Pair = ContactPair<C, Point>;

  void BeginGather() { current_.clear(); }

  // The pair of two colliders touching in this step, made on their first touch; `zeroIsA`
  // tells whether `c0` is the pair's `a`.
  Pair& Touch(C& c0, C& c1, bool trigger, bool& zeroIsA) {
    auto [it, inserted] = current_.try_emplace(CollisionMatrix::PairKey(c0, c1));
    Pair& pair = it->second;
    zeroIsA = c0.InstanceId() <= c1.InstanceId();
    if (inserted) {
      pair.a = zeroIsA ? &c0 : &c1;
      pair.b = zeroIsA ? &c1 : &c0;
      pair.trigger = trigger;
    }
    return pair;
  }

  // Calls the enter, stay and exit hooks of the last gather, on both sides of each pair.
  // `bodyOf(collider)` is the body it moves with (or null); `makeCollision(pair, side, phase,
  // self, other)` what a collision hook of `self` receives (side 0 is the pair's `a`).
  template <class Collision, class BodyOf, class MakeCollision>
  void Dispatch(const ContactHooks<C, Collision>& hooks, BodyOf bodyOf, MakeCollision makeCollision) {
    struct Event {
      const Pair* pair;
      ContactPhase phase;
    };
    std::vector<Event> events;
    // Exits first, so leaving one trigger and entering the next read in that order.
    for (const auto& [key, pair] : previous_) {
      auto now = current_.find(key);
      if (now == current_.end() || now->second.trigger != pair.trigger) events.push_back({&pair, ContactPhase::Exit});
    }
    for (const auto& [key, pair] : current_) {
      auto before = previous_.find(key);
      const bool stays = before != previous_.end() && before->second.trigger == pair.trigger;
      events.push_back({&pair, stays ? ContactPhase::Stay : ContactPhase::Enter});
    }
    // The pairs stay put until the next gather: the events point into these maps.
    previous_.swap(current_);
    std::unordered_map<uint64_t, Pair> exited;
    exited.swap(current_);  // keeps the exited pairs alive while their events run

    std::vector<Ref<Behaviour>> targets;
    for (const Event& e : events) {
      const Pair& pair = *e.pair;
      const auto phase = static_cast<size_t>(e.phase);
      for (int side = 0; side < 2; ++side) {
        const Ref<C>& self = side == 0 ? pair.a : pair.b;
        const Ref<C>& other = side == 0 ? pair.b : pair.a;
        if (!Alive(self) || !Alive(other)) continue;
        C& me = *self.Get();
        const auto* body = bodyOf(me);
        CollectContactTargets(me.GetGameObject(), body ? &body->GetGameObject() : nullptr, targets);
        if (pair.trigger) {
          for (const Ref<Behaviour>& t : targets) {
            Behaviour* b = t.Get();
            if (!b || b->IsDestroyed() || !Alive(other) || !Alive(self)) continue;
            Call(*b, hooks.trigger[phase], *other.Get());
          }
          continue;
        }
        const Collision c = makeCollision(pair, side, e.phase, me, *other.Get());
        for (const Ref<Behaviour>& t : targets) {
          Behaviour* b = t.Get();
          if (!b || b->IsDestroyed() || !Alive(other) || !Alive(self)) continue;
          Call(*b, hooks.collision[phase], c);
        }
      }
    }
  }

 private:
  static bool Alive(const Ref<C>& c) {
    const C* p = c.Get();
    return p && !p->IsDestroyed() && !p->GetGameObject().IsDestroyed();
  }

  template <class Hook, class Arg>
  static void Call(Behaviour& b, const Hook& hook, Arg& arg) {
    Guarded(&b, hook.name, [&] { (b.*hook.call)(arg); });
  }

  std::unordered_map<uint64_t, Pair> current_;
  std::unordered_map<uint64_t, Pair> previous_;
};

}  // namespace Engine::detail
