#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/window/MeshLibrary.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/TextureCache.h"
#include "engine/window/UiRenderer.h"

namespace Engine {

class World;

// One frame of the window: the scene through every camera, the UI canvases over it, the GUI
// overlay's pictures on top; then the files of the screenshots asked for since the last frame.
// Needs the window's GL context current.
class WindowRenderer {
 public:
  explicit WindowRenderer(const std::filesystem::path& contentRoot);

  void RenderFrame(World& world);
  // The drawn frame's pixels, RGBA rows from the bottom.
  static std::vector<uint8_t> ReadPixels(int32_t width, int32_t height);

  SceneRenderer& Scene() { return scene_; }
  UiRenderer& Ui() { return ui_; }

 private:
  void WriteScreenshots(World& world);

  ContentFiles files_;
  MeshLibrary meshes_;
  TextureCache textures_;
  SceneRenderer scene_;
  UiRenderer ui_;
  World* world_ = nullptr;  // the world of the frame being drawn
  size_t screenshotsWritten_ = 0;
};

}  // namespace Engine
