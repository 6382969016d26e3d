# Sources of src/screens/dashboard the car dashboard.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DashboardComponentKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerDashboardSources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleUiDashboardDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleUiDashboardInputs.cpp
)
