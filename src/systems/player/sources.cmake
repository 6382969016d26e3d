# Sources of src/systems/player the player manager.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerCharacterFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerGarage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerSeams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerSpawn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerTeleport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerUpkeep.cpp
)
