# Sources of src/vehicles/input.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInputManager.cpp
)
