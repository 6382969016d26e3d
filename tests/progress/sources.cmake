# Tests of src/progress.
list(APPEND GAME_TEST_SOURCES
  progress/LocationsManagerTest.cpp
)
