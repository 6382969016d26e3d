# Sources of src/definitions/driving.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ReferenceManager.cpp
)
