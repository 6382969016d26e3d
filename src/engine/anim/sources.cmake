# Sources of src/engine/anim.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AimIk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationAssets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipPoser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorOverrideController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorPhysicsStepper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorRecorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LimbIk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ragdoll.cpp
)
