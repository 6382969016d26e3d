list(APPEND ENGINE_TEST_SOURCES
  anim/AnimatorTest.cpp
  anim/ClipPoserTest.cpp
)
