# Sources of src/engine/render.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicsSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PngImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrimitiveMesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCapture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinnedMesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinnedMeshFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinnedMeshRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteQuad.cpp
)
