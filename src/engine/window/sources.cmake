# Sources of src/engine/window.
list(APPEND FOLDER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ContentFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GpuMesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineRibbon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeshLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjMeshLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OggClip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OggStream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenAlAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleClouds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PngFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinnedDraws.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StaticBatches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextRaster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowedLoop.cpp
)
