# Sources of src/base/physics.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BufferedPhysicFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameplayUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicFunctions2D.cpp
)
