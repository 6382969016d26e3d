# Sources of src/screens/bindings.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BindingKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameCameraPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameCarNotices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameCameraScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInputScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GamePreviewCameraSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSlowMotionSource.cpp
)
