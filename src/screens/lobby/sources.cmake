# Sources of src/screens/lobby the lobby's home screen, LAN host list and character windows.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CharacterNameCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterSaveId.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiscoveryHostList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyHomeBindings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyPreviews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenSceneHome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterCreate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICharacterList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIDiscoveryEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UILanConnection.cpp
)
