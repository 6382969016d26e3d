# Sources of src/mmo/servers.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CentralAppServerRegister.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatabaseNetworkManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Databases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MMOServerInstance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProtectedSecret.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatNetworkManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatNetworkManagerClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatRelayTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapSpawnArguments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PosixMapProcessLauncher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapSpawnNetworkManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapPlayerAdmission.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapChatLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstanceIdleWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNetworkManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNetworkManagerClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNetworkManagerOperations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNetworkManagerRelays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNetworkManagerWarp.cpp
)
