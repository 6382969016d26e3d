list(APPEND ENGINE_TEST_SOURCES
  input/InputTest.cpp
)
