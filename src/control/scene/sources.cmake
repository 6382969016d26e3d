# Sources of src/control/scene.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DebugLogUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DontDestroy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameEntityExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSettingsToggle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServerCharacter.cpp
)
