# Sources of src/data/game.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ReferenceManager.cpp
)
