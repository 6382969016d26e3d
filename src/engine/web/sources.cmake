# Sources of src/engine/web: HTTP downloads on worker threads.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HttpFetch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageDownload.cpp
)
