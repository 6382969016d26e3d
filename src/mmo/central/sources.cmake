# Sources of src/mmo/central.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AppServerRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CentralServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CentralServerChatTickets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CentralServerInstances.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatTicketBook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapSpawnerChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CentralServerMapPlayers.cpp
)
