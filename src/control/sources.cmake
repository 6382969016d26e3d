# Sources of src/control: player control, movement, character models and object pools.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/physics/BufferedPhysicFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics/PhysicFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics/PhysicFunctions2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pools/PoolDescriptor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pools/PoolSystem.cpp
)
