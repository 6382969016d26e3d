# Sources of src/screens/social: the chat window.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ChatCommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatLineFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChatLog.cpp
)
