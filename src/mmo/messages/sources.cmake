# Sources of src/mmo/messages.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AppServerRegisterHash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoAppServerMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoCharacterMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoChatTicketMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoInstanceIds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoMapPlayerMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoLoginIdentity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoPeerRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoRelayMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MmoUserMessages.cpp
)
