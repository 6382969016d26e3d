# Sources of src/base/records.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseGameData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageId.cpp
)
