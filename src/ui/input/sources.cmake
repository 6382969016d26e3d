# Sources of src/ui/input.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCarInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInputActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInputManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInputMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInputSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedCarInput.cpp
)
