/*
 * Draws a whole frame into the back buffer and saves requested screenshots from it. RenderFrame
 * clears the screen, lets the scene renderer draw, then puts the screen-space UI on top.
 * World-space canvases are drawn from inside the scene pass, through a callback that finds the
 * current world in world_. Screenshots come last, so they contain the UI, and must be read before
 * the buffers are swapped.
 */
#include "engine/window/WindowRenderer.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/window/PngFile.h"

namespace Engine {

WindowRenderer::WindowRenderer(const std::filesystem::path& contentRoot)
    : files_(contentRoot), meshes_(files_), textures_(files_), scene_(meshes_, textures_), ui_(textures_, files_) {
  // Capturing `this` holds because UiRenderer cannot be copied, which keeps this object from being
  // copied or moved as well.
  scene_.SetAfterCamera([this](const Camera& camera, const Matrix4x4& viewProjection) {
    if (world_) ui_.RenderWorldSpace(*world_, camera.cullingMask, viewProjection);
  });
}

void WindowRenderer::RenderFrame(World& world) {
  const Screen& screen = Screen::Of(world);
  glViewport(0, 0, screen.Width(), screen.Height());
  // glClear obeys the scissor test, so one left on would clear only part of the screen.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  world_ = &world;
  scene_.Render(world);
  world_ = nullptr;
  // Restores the full-screen viewport for the UI, whatever the scene pass left set.
  glViewport(0, 0, screen.Width(), screen.Height());
  ui_.Render(world);
  WriteScreenshots(world);
}

std::vector<uint8_t> WindowRenderer::ReadPixels(int32_t width, int32_t height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL_BACK is valid only for the default framebuffer, so no framebuffer object may be bound for
  // reading here.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void WindowRenderer::WriteScreenshots(World& world) {
  const auto& requests = ScreenCapture::Of(world).Requests();
  // Returning early avoids the glFinish and the readback, which stall the GPU, on frames without a
  // new request.
  if (screenshotsWritten_ >= requests.size()) return;
  const Screen& screen = Screen::Of(world);
  const std::vector<uint8_t> frame = ReadPixels(screen.Width(), screen.Height());
  for (; screenshotsWritten_ < requests.size(); ++screenshotsWritten_) {
    const Screenshot& shot = requests[screenshotsWritten_];
    if (shot.fileName.empty() || shot.width < 1 || shot.height < 1) continue;
    // A super-sized shot is the frame scaled up to the size the record gives.
    std::vector<uint8_t> pixels(static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height) * 4);
    for (int32_t y = 0; y < shot.height; ++y)
      for (int32_t x = 0; x < shot.width; ++x) {
        // Picks the nearest source pixel at or below: from 1920 to 3840 wide, x = 3839 reads
        // column 1919, so the index stays inside the frame. Rows keep their bottom-first order.
        const auto sx = static_cast<size_t>(static_cast<int64_t>(x) * screen.Width() / shot.width);
        const auto sy = static_cast<size_t>(static_cast<int64_t>(y) * screen.Height() / shot.height);
        const size_t from = (sy * static_cast<size_t>(screen.Width()) + sx) * 4;
        const size_t to = (static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)) * 4;
        for (size_t k = 0; k < 4; ++k) pixels[to + k] = k == 3 ? 255 : frame[from + k];
      }
    // The request counts as handled either way, so a failed write is logged once and not tried
    // again.
    if (PngFile::Write(shot.fileName, shot.width, shot.height, pixels)) {
      Log::Info("Screenshot written to " + shot.fileName);
    } else {
      Log::Error("Screenshot cannot be written to " + shot.fileName);
    }
  }
}

}  // namespace Engine
