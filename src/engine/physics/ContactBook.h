#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionMatrix.h"

namespace Engine::detail {

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

// The behaviours that hear one side of a pair: those on its collider's object, then those on its
// body's object when that is another one. Kept from step to step while the pair lasts and made
// again once either object's component list has changed or the collider moved to another body.
class ContactReceivers {
 public:
  struct Receiver {
    Ref<Behaviour> ref;  // reads as null once the behaviour is removed
    Behaviour* behaviour;
  };

  // Brings the list up to date with `collider`'s object and `body` (its body's object, or null).
  void Refresh(const GameObject& collider, const GameObject* body);
  std::span<const Receiver> Own() const { return {list_.data(), ownCount_}; }
  std::span<const Receiver> OfBody() const { return std::span<const Receiver>(list_).subspan(ownCount_); }

 private:
  // What a component list looked like when the receivers were read from it: components are only
  // ever appended, so the same length with the same last component means the same list.
  struct Seen {
    size_t count = 0;
    Ref<Component> last;
    bool Matches(const GameObject& go) const;
    void Take(const GameObject& go);
  };

  bool built_ = false;
  Seen own_;
  Ref<const GameObject> body_;
  bool hasBody_ = false;
  Seen bodySeen_;
  std::vector<Receiver> list_;
  size_t ownCount_ = 0;
};

// Two colliders touching in the last step: `a` has the lower instance id, the points are seen
// from `a`. `rawA` and `rawB` are the colliders behind `a` and `b` while those read as alive.
template <class C, class Point>
struct ContactPair {
  Ref<C> a;
  Ref<C> b;
  C* rawA = nullptr;
  C* rawB = nullptr;
  bool trigger = false;
  std::vector<Point> points;
  std::array<ContactReceivers, 2> receivers;  // side 0 is `a`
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
      pair.rawA = zeroIsA ? &c0 : &c1;
      pair.rawB = zeroIsA ? &c1 : &c0;
      pair.a = pair.rawA;
      pair.b = pair.rawB;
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
      Pair* pair;
      ContactPhase phase;
    };
    std::vector<Event> events;
    // Exits first, so leaving one trigger and entering the next read in that order.
    for (auto& [key, pair] : previous_) {
      auto now = current_.find(key);
      if (now == current_.end() || now->second.trigger != pair.trigger) events.push_back({&pair, ContactPhase::Exit});
    }
    for (auto& [key, pair] : current_) {
      auto before = previous_.find(key);
      const bool stays = before != previous_.end() && before->second.trigger == pair.trigger;
      // A lasting pair keeps the receivers it found before.
      if (stays) pair.receivers = std::move(before->second.receivers);
      events.push_back({&pair, stays ? ContactPhase::Stay : ContactPhase::Enter});
    }
    // The pairs stay put until the next gather: the events point into these maps.
    previous_.swap(current_);
    std::unordered_map<uint64_t, Pair> exited;
    exited.swap(current_);  // keeps the exited pairs alive while their events run

    for (const Event& e : events) {
      Pair& pair = *e.pair;
      const auto phase = static_cast<size_t>(e.phase);
      for (int side = 0; side < 2; ++side) {
        const Ref<C>& self = side == 0 ? pair.a : pair.b;
        const Ref<C>& other = side == 0 ? pair.b : pair.a;
        C* const meRaw = side == 0 ? pair.rawA : pair.rawB;
        C* const otherRaw = side == 0 ? pair.rawB : pair.rawA;
        if (!Alive(self, meRaw) || !Alive(other, otherRaw)) continue;
        C& me = *meRaw;
        const GameObject& own = me.GetGameObject();
        const auto* body = bodyOf(me);
        const GameObject* bodyObject = body && &body->GetGameObject() != &own ? &body->GetGameObject() : nullptr;
        ContactReceivers& receivers = pair.receivers[static_cast<size_t>(side)];
        receivers.Refresh(own, bodyObject);
        // Who hears is settled here: behaviours added by a handler hear from the next step on.
        const bool ownHears = Hears(own);
        const bool bodyHears = bodyObject && Hears(*bodyObject);
        if (!ownHears && !bodyHears) continue;
        auto each = [&](auto&& call) {
          for (int group = 0; group < 2; ++group) {
            if (!(group == 0 ? ownHears : bodyHears)) continue;
            const std::span<const ContactReceivers::Receiver> list = group == 0 ? receivers.Own() : receivers.OfBody();
            for (const ContactReceivers::Receiver& r : list) {
              if (!r.ref.RawObject() || r.behaviour->IsDestroyed() || !Alive(other, otherRaw) || !Alive(self, meRaw))
                continue;
              call(*r.behaviour);
            }
          }
        };
        if (pair.trigger) {
          each([&](Behaviour& b) { Call(b, hooks.trigger[phase], *otherRaw); });
          continue;
        }
        const Collision c = makeCollision(pair, side, e.phase, me, *otherRaw);
        each([&](Behaviour& b) { Call(b, hooks.collision[phase], c); });
      }
    }
  }

 private:
  // `raw` is what `c` was made from: the ref only says whether it is still there.
  static bool Alive(const Ref<C>& c, const C* raw) {
    return c.RawObject() && !raw->IsDestroyed() && !raw->GetGameObject().IsDestroyed();
  }
  static bool Hears(const GameObject& go) { return !go.IsDestroyed() && go.ActiveInHierarchy(); }

  template <class Hook, class Arg>
  static void Call(Behaviour& b, const Hook& hook, Arg& arg) {
    Guarded(&b, hook.name, [&] { (b.*hook.call)(arg); });
  }

  std::unordered_map<uint64_t, Pair> current_;
  std::unordered_map<uint64_t, Pair> previous_;
};

}  // namespace Engine::detail
