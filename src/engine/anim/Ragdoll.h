#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

enum class RagdollState : uint8_t { Alive = 0, Dead = 1, Frozen = 2 };

// A ragdoll that follows a target skeleton while alive and takes over when dead. Headless it
// keeps its state (and tells listeners); the physics of the limbs is the windowed build's.
class Ragdoll : public Behaviour {
 public:
  Ref<Transform> targetRoot;    // the animated skeleton it follows
  Ref<Transform> cameraTarget;  // what a camera looks at while the body lies

  // One joint of the ragdoll and the bone of the target skeleton it follows.
  struct Muscle {
    Ref<Transform> joint;
    Ref<Transform> target;

    template <class V>
    void Fields(V& v) {
      v("joint", joint);
      v("target", target);
    }
  };
  std::vector<Muscle> muscles;

  template <class V>
  void Fields(V& v) {
    v("targetRoot", targetRoot);
    v("cameraTarget", cameraTarget);
    v("muscles", muscles);
  }

  RagdollState State() const { return state_; }
  bool IsDead() const { return state_ == RagdollState::Dead; }
  // Returns false (and raises nothing) when the state is already that one.
  bool SetState(RagdollState state);
  void SetDead(bool dead) { SetState(dead ? RagdollState::Dead : RagdollState::Alive); }

  Event<RagdollState> stateChanged;

 private:
  RagdollState state_ = RagdollState::Alive;
};

}  // namespace Engine
