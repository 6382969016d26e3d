# Sources of src/systems/events.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EventAdmission.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventOutcome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventSettlement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventSteps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParkingEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParkingTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceInformationHud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceStandings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceTimers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleEventScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleEventScreenResult.cpp
)
