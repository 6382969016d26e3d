# Sources of src/engine/storage.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NamePattern.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PersistentDataFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferenceStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveCursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveKeySet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveStream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageService.cpp
)
