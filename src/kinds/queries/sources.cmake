# Sources of src/kinds/queries.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PhysicFunctionsExtensions.cpp
)
