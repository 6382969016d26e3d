list(APPEND GAME_TEST_SOURCES
  control/LayerManagerTest.cpp
  control/PhysicFunctionsTest.cpp
  control/PoolSystemTest.cpp
)
