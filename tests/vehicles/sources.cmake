# Tests of src/vehicles.
list(APPEND GAME_TEST_SOURCES
  vehicles/CarTrackTest.cpp
  vehicles/ToolsTest.cpp
  vehicles/VehicleCustomizationTest.cpp
  vehicles/VehicleHandlerTest.cpp
)
