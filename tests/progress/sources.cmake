# Tests of src/progress.
list(APPEND GAME_TEST_SOURCES
  progress/BootRoadTest.cpp
  progress/ClubEventRecordsTest.cpp
  progress/ClusterTerrainTest.cpp
  progress/DataHolderLookupsTest.cpp
  progress/DataHolderTest.cpp
  progress/EconomyEventsTest.cpp
  progress/EvacuationScreensTest.cpp
  progress/PauseScreensTest.cpp
  progress/EconomyPriceReportTest.cpp
  progress/EconomyRemoteConfigTest.cpp
  progress/GameDataTest.cpp
  progress/HeadlessProfileTest.cpp
  progress/LocationTriggerTest.cpp
  progress/LocationsManagerTest.cpp
  progress/WalletsTest.cpp
  progress/WorldStreamerTest.cpp
  progress/SceneLoaderManagerTest.cpp
  progress/ProfileSaveNameTest.cpp
  progress/StoredProfileTest.cpp
  progress/OpenWorldPropsTest.cpp
  progress/MapViewTest.cpp
  progress/LocationIconsTest.cpp
  progress/NavigationAssistantTest.cpp
  progress/FastTravelTest.cpp
  progress/ScreenMarkerTest.cpp
)
