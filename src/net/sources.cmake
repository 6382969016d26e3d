# Sources of src/net.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManagerCashShop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManagerChat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManagerClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManagerGuild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManagerParty.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManagerPresence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManagerSend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManagerSocialSend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManagerSpawn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameNetworkManagerWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatLineGate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkAssets.cpp
)
