/*
 * Switches the ragdoll's state, storing it before listeners are told.
 */
#include "engine/anim/Ragdoll.h"

namespace Engine {

bool Ragdoll::SetState(RagdollState state) {
  if (state == state_) return false;
  state_ = state;
  stateChanged.Invoke(state);
  return true;
}

}  // namespace Engine
