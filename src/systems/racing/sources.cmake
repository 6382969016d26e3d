# Sources of src/systems/racing.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RaceCountDownTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceLineRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RacePlaceCars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceRoad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceStatistics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RacingComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackAuthoring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackProcessing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WayPointsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldRoad.cpp
)
