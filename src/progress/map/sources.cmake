# Sources of src/progress/map.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LocationsManager.cpp
)
