# Sources of src/net/save.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DefaultGameSaveSystem.cpp
)
