list(APPEND ENGINE_TEST_SOURCES
  render/RenderAssetsTest.cpp
  render/RenderTest.cpp
)
