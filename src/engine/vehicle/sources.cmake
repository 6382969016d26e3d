# Sources of src/engine/vehicle.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Drivetrain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrivingHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroundMaterials.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaycastVehicleBody.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrafficDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrafficLane.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrafficSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleBehaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleCameras.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleComponentTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleControllerStep.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleDamage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleLights.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleRecorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelFrictionCurve.cpp
)
