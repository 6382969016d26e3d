# Sources of src/systems/tools.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CarCameraFlipUV.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Extensions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolsComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utilities.cpp
)
