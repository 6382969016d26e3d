# Sources of src/systems/openworld.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ClusterTerrain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestructibleObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenWorldComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenWorldManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticlesMarker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsActivator.cpp
)
