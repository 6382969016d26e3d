# Sources of src/progress/map/services.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameMapServices.cpp
)
