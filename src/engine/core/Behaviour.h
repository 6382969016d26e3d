#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {

class Behaviour;
namespace detail {
// Whether kind T's hook of that name is still Behaviour's own (empty) one: no kind between them
// declares the name again. One that overrides, hides or overloads it, or keeps it from view,
// counts as giving it work.
using OwnHook = void (Behaviour::*)();
template <class T>
concept KeepsOwnStart = std::same_as<decltype(&T::Start), OwnHook>;
template <class T>
concept KeepsOwnFixedUpdate = std::same_as<decltype(&T::FixedUpdate), OwnHook>;
template <class T>
concept KeepsOwnUpdate = std::same_as<decltype(&T::Update), OwnHook>;
template <class T>
concept KeepsOwnLateUpdate = std::same_as<decltype(&T::LateUpdate), OwnHook>;
}  // namespace detail

// A component that takes part in the frame. Hooks, in the order a world calls them:
// Awake (created; once the object is first active), OnEnable, Start (once, before the first
// Update, only after being enabled), FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy;
// trigger and collision callbacks follow the physics step they were gathered in.
class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  // Calls `fn` after `delay` seconds of game time (then every `repeat` seconds when positive).
  uint64_t Invoke(std::function<void()> fn, float delay, float repeat = -1);
  void CancelInvoke(uint64_t id);
  void CancelInvoke();
  bool IsInvoking() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}

  bool HasStarted() const { return started_; }
  bool IsDestroyed() const { return destroyed_; }

  // The frame hooks a kind may declare it has no work in (a bit each).
  enum FrameHook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllFrameHooks = 7 };
  bool RunsFrameHook(FrameHook hook) const { return (skippedHooks_ & hook) == 0; }

 protected:
  Behaviour() { behaviour_ = this; }
  // The world no longer calls these hooks of this behaviour. Only for hooks the kind declares
  // `final` and empty, so no kind below it can give them work.
  void SkipFrameHooks(uint8_t hooks) { skippedHooks_ |= hooks; }
  // Told each time SetEnabled changes the flag (also while the object is inactive), before the
  // OnEnable or OnDisable it may cause.
  virtual void EnabledChanged() {}

 private:
  friend class World;
  friend class GameObject;
  static constexpr uint8_t kStartHook = 8;
  // The hooks among Start and the frame hooks that kind T leaves as this class's own empty ones.
  template <class T>
  static constexpr uint8_t InheritedEmptyHooks() {
    return static_cast<uint8_t>(
        (detail::KeepsOwnStart<T> ? kStartHook : 0) | (detail::KeepsOwnFixedUpdate<T> ? kFixedUpdateHook : 0) |
        (detail::KeepsOwnUpdate<T> ? kUpdateHook : 0) | (detail::KeepsOwnLateUpdate<T> ? kLateUpdateHook : 0));
  }
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  uint8_t skippedHooks_ = 0;
  // Hooks known to be empty for this behaviour's kind (InheritedEmptyHooks, where the kind is known
  // when it is added): the world does not call them. Unlike skippedHooks_ they leave it listed.
  uint8_t emptyHooks_ = 0;
  bool scheduled_ = false;   // started a routine or an invoke: its end has some to stop
  int32_t liveIndex_ = -1;   // slot in the world's list of running behaviours
  int32_t startIndex_ = -1;  // slot in the world's list waiting for Start while queued
};

}  // namespace Engine
