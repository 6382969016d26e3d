# Tests of src/vehicles.
list(APPEND GAME_TEST_SOURCES
  vehicles/AiCarControllerTest.cpp
  vehicles/CarObstacleSensorTest.cpp
  vehicles/CarTrackTest.cpp
  vehicles/HeadlessOvalTest.cpp
  vehicles/NetworkVehicleTest.cpp
  vehicles/ParkingEventTest.cpp
  vehicles/PlayerManagerTest.cpp
  vehicles/PlayerSpawnTest.cpp
  vehicles/PlayerUpkeepTest.cpp
  vehicles/RaceDisplayTest.cpp
  vehicles/RaceEventTest.cpp
  vehicles/RaceHudTest.cpp
  vehicles/RaceStandingsTest.cpp
  vehicles/RandomCarColorTest.cpp
  vehicles/ShippedCarsTest.cpp
  vehicles/ToolsTest.cpp
  vehicles/TrackAuthoringTest.cpp
  vehicles/TrackToolTest.cpp
  vehicles/VehicleEventScreenTest.cpp
  vehicles/VehicleCustomizationTest.cpp
  vehicles/VehicleEntityTest.cpp
  vehicles/VehicleHandlerTest.cpp
  vehicles/VehicleSceneManagerTest.cpp
  vehicles/WayPointsManagerTest.cpp
)
