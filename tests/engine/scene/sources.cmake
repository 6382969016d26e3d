list(APPEND ENGINE_TEST_SOURCES
  scene/SceneManagerTest.cpp
)
