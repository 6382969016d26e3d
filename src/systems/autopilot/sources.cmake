# Sources of src/systems/autopilot.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AiCarController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AiCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarObstacleSensor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Obstacle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomCarColor.cpp
)
