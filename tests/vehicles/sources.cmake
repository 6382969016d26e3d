# Tests of src/vehicles.
list(APPEND GAME_TEST_SOURCES
  vehicles/CarTrackTest.cpp
  vehicles/NetworkVehicleTest.cpp
  vehicles/ShippedCarsTest.cpp
  vehicles/ToolsTest.cpp
  vehicles/VehicleCustomizationTest.cpp
  vehicles/VehicleHandlerTest.cpp
  vehicles/VehicleSceneManagerTest.cpp
)
