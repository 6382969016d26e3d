# Sources of src/control.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ControlComponentKinds.cpp
)
