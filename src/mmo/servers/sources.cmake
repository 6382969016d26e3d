# Sources of src/mmo/servers.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CentralAppServerRegister.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatNetworkManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatNetworkManagerClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatRelayTables.cpp
)
