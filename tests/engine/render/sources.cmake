list(APPEND ENGINE_TEST_SOURCES
  render/PrimitiveMeshTest.cpp
  render/RenderAssetsTest.cpp
  render/RenderTest.cpp
  render/SkinnedMeshTest.cpp
)
