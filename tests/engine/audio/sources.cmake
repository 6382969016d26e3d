list(APPEND ENGINE_TEST_SOURCES
  audio/AudioTest.cpp
)
