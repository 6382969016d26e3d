list(APPEND ENGINE_TEST_SOURCES
  core/CryptoBatchTest.cpp
  core/GuardedHooksTest.cpp
  core/InstantiateTest.cpp
  core/LifecycleTest.cpp
  core/LiveListTest.cpp
  core/RoutineTest.cpp
  core/TaskTest.cpp
  core/WorldTest.cpp
  core/TextTest.cpp
  core/math/BoundsRectTest.cpp
  core/math/ColorTest.cpp
  core/math/MathfTest.cpp
  core/math/Matrix4x4Test.cpp
  core/math/QuaternionTest.cpp
  core/math/VectorTest.cpp
)
