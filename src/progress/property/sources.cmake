# Sources of src/progress/property.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DoorController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DoorTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisitableEntityController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisitableEntityTrigger.cpp
)
