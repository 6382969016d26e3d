# Sources of src/systems/camera.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CameraController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraControllerModes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraControllerViews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraRig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreviewCameraController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisibilityController.cpp
)
