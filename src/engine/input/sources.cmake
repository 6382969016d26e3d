# Sources of src/engine/input.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputDevices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedInputSource.cpp
)
