# Sources of src/app's library (the executables' mains are listed in CMakeLists.txt).
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameVersion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessBoot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessGameStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessRace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessDrive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessHome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessTalk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackTemplateFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SinglePlayerGameSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessWorldParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanHostServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CentralServerRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServerStartOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapSpawnRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapServerRole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessJoin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessLobby.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JoinAddress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JoinMessage.cpp
)
