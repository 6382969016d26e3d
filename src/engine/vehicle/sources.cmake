# Sources of src/engine/vehicle (paths relative to src/engine): cars on Bullet's ray-cast vehicle, traffic.
list(APPEND ENGINE_SOURCES
  vehicle/Drivetrain.cpp
  vehicle/DrivingHelpers.cpp
  vehicle/GroundMaterials.cpp
  vehicle/RaycastVehicleBody.cpp
  vehicle/TrafficDriver.cpp
  vehicle/TrafficLane.cpp
  vehicle/TrafficSystem.cpp
  vehicle/VehicleBehaviour.cpp
  vehicle/VehicleCameras.cpp
  vehicle/VehicleController.cpp
  vehicle/VehicleControllerStep.cpp
  vehicle/VehicleDamage.cpp
  vehicle/VehicleFactory.cpp
  vehicle/VehicleLights.cpp
  vehicle/WheelFrictionCurve.cpp
)
list(APPEND ENGINE_LIBS PkgConfig::BULLET)
