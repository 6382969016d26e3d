list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BasePlayerCharacterControllerBuilding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraControllerCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerWeaponAbility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NearbyEntityDetector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NearbyEntityLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterControllerBattle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterControllerFollow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterControllerHotkeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterControllerMovement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCharacterControllerShooter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInputManagerInput.cpp
)
