# Tests of src/engine/vehicle (paths relative to tests/engine).
list(APPEND ENGINE_TEST_SOURCES
  vehicle/DrivetrainTest.cpp
  vehicle/TrafficSystemTest.cpp
  vehicle/VehicleControllerTest.cpp
  vehicle/VehicleDamageTest.cpp
)
