# Sources of src/systems/avatar.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AiDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AvatarComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterIK.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterRagdoll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SeatLimbs.cpp
)
