# Sources of src/net/social/senders.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameNetworkTransportExtensions.cpp
)
