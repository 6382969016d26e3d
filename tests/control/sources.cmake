list(APPEND GAME_TEST_SOURCES
  control/GameplayUtilsTest.cpp
  control/LayerManagerTest.cpp
  control/PhysicFunctionsExtensionsTest.cpp
  control/PhysicFunctionsTest.cpp
  control/PoolSystemTest.cpp
  control/SceneHelpersTest.cpp
  control/ServerCharacterTest.cpp
)
