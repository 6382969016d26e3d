# Sources of src/mmo/client.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CentralNetworkManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MMOClientInstance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoClientKinds.cpp
)
