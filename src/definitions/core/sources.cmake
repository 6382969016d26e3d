# Sources of src/definitions/core.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameSaveSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultGMCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInstance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameInstanceTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameRegistries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GmCommandSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourcesFolderGameDatabase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SocialSystemSetting.cpp
)
