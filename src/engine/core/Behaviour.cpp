/*
 * Applies enable changes to a component's hooks and forwards routines and delayed calls to the
 * world's scheduler with this behaviour as their owner. Hooks run through Guarded, and the awoken_
 * and enabledCalled_ flags keep Awake and OnEnable from running twice.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/World.h"

namespace Engine {

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && IsAttached() && GetGameObject().ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  EnabledChanged();
  // On an inactive or unattached object only the flag changes and EnabledChanged is told; no other
  // hook runs.
  if (!IsAttached() || destroyed_ || !GetGameObject().ActiveInHierarchy()) return;
  World& world = GetWorld();
  if (enabled) {
    if (!awoken_) {
      // Set before the call, so an Awake that toggles the component does not enter Awake again.
      awoken_ = true;
      Guarded(this, "Awake", [&] { Awake(); });
    }
    // Checked again because Awake may have disabled this component, or enabled it through a nested
    // call.
    if (enabled_ && !enabledCalled_) {
      world.OnBehaviourEnabled(*this);
      Guarded(this, "OnEnable", [&] { OnEnable(); });
    }
  } else if (enabledCalled_) {
    world.OnBehaviourDisabled(*this);
    Guarded(this, "OnDisable", [&] { OnDisable(); });
  }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  if (destroyed_ || !GetGameObject().ActiveInHierarchy()) return {};  // an inactive host cannot run routines
  // Marks that there may be work to stop when this behaviour ends.
  scheduled_ = true;
  return GetWorld().Routines().Start(this, std::move(routine));
}
void Behaviour::StopCoroutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }
void Behaviour::StopAllCoroutines() { GetWorld().Routines().StopAll(this); }
bool Behaviour::IsRoutineRunning(RoutineHandle handle) const { return GetWorld().Routines().IsRunning(handle); }

uint64_t Behaviour::Invoke(std::function<void()> fn, float delay, float repeat) {
  scheduled_ = true;
  return GetWorld().Routines().Invoke(this, std::move(fn), delay, repeat);
}
void Behaviour::CancelInvoke(uint64_t id) { GetWorld().Routines().CancelInvoke(id); }
void Behaviour::CancelInvoke() { GetWorld().Routines().CancelInvokes(this); }
bool Behaviour::IsInvoking() const { return GetWorld().Routines().IsInvoking(this); }

}  // namespace Engine
