# Sources of src/base/loaders.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddressableHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddressableSceneHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatGameTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourcesHolder.cpp
)
