# Sources of src/systems/lan_spawn the server's player and car spawn routines.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PlayerSpawnKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerSpawnRoutines.cpp
)
