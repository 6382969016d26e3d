# Sources of src/net/lan.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DiscoveryData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkManagerCashShop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkManagerGold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkManagerStorage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkManagerWarp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadyRecordCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionKinds.cpp
)
