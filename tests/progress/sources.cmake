# Tests of src/progress.
list(APPEND GAME_TEST_SOURCES
  progress/DataHolderTest.cpp
  progress/GameDataTest.cpp
  progress/LocationsManagerTest.cpp
)
