# Sources of src/screens/storage: the storage and campfire windows and their requests.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OwningStorageRequests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UICampfireItems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIStorageItems.cpp
)
