# Sources of src/progress/world.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RuntimeChunk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLoaderManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldStreamer.cpp
)
