# Sources of src/mmo/servers.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CentralAppServerRegister.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNetworkManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNetworkManagerClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNetworkManagerOperations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNetworkManagerRelays.cpp
)
