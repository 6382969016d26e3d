# Sources of src/control/queries.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PhysicFunctionsExtensions.cpp
)
