list(APPEND ENGINE_TEST_SOURCES
  render/RenderTest.cpp
)
