# Sources of src/engine/anim (paths relative to src/engine): state machines, overrides, IK, ragdoll.
list(APPEND ENGINE_SOURCES
  anim/Animator.cpp
  anim/AnimatorController.cpp
  anim/AnimatorOverrideController.cpp
  anim/AnimatorPhysicsStepper.cpp
  anim/AnimatorRecorder.cpp
  anim/LimbIk.cpp
  anim/Ragdoll.cpp
)
