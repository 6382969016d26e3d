# Sources of src/progress/map.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LocationsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocationHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapIcon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventDetailedInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapManagerFocus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapManagerAssistant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenMarker.cpp
)
