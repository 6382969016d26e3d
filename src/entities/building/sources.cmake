# Sources of src/entities/building the placed building pieces and their kinds, snap areas,
# tinted hit boxes, placement detectors, the campfire's save text and the pieces' network seam.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BuildingArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuildingEntityKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuildingLockAttempts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuildingMaterial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuildingNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuildingPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CampFireEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CampFireSaveText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DoorEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameBuildingEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlacementDetector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkbenchEntity.cpp
)
