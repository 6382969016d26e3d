list(APPEND ENGINE_TEST_SOURCES
  core/LifecycleTest.cpp
  core/RoutineTest.cpp
  core/TaskTest.cpp
  core/WorldTest.cpp
  core/TextTest.cpp
)
