# Sources of src/net/messages.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameMessages.cpp
)
