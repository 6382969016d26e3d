#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowError.h"
#include "engine/window/WindowEvents.h"
#include "engine/window/WindowRenderer.h"

namespace TestSupport {

// A world drawn into a real window (a virtual display under scripts/xvfb-test). Opening throws
// when there is no display, which fails the test: a window test never passes without one.
class WindowTestWorld {
 public:
  explicit WindowTestWorld(int32_t width = 320, int32_t height = 240,
                           const std::string& contentRoot = ROADHAVEN_TEST_DATA)
      : keep_(KeepDriversLoaded()),
        window_(Open(width, height)),
        scope_(world_),
        events_(world_, *window_),
        renderer_(contentRoot) {}

  Engine::World& World() { return world_; }
  Engine::GameWindow& Window() { return *window_; }
  Engine::WindowEvents& Events() { return events_; }
  Engine::WindowRenderer& Renderer() { return renderer_; }

  // Handles the waiting events, steps one frame of a sixtieth of a second and draws it.
  void Frame() {
    events_.Pump();
    world_.Step(1.0f / 60.0f);
    renderer_.RenderFrame(world_);
    const Engine::Vector2Int size = window_->DrawableSize();
    pixels_ = Engine::WindowRenderer::ReadPixels(size.x, size.y);
    width_ = size.x;
    window_->SwapBuffers();
  }

  // The drawn colour at a screen pixel (from the bottom left) of the last frame, as 0..255.
  struct Rgba {
    int r, g, b, a;
  };
  Rgba Pixel(int32_t x, int32_t y) const {
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
  }

 private:
  // Mesa's software driver keeps a few blocks until the process ends; held loaded, the leak
  // checker can name it (and its suppression applies) instead of an unloaded module.
  static bool KeepDriversLoaded() {
    static const bool kept = [] {
      for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE);
      return true;
    }();
    return kept;
  }
  // A second try after a failed open, as the virtual display now and then refuses one window of
  // many in a row; the error of the last try fails the test.
  static std::unique_ptr<Engine::GameWindow> Open(int32_t width, int32_t height) {
    for (int attempt = 1;; ++attempt) {
      try {
        return std::make_unique<Engine::GameWindow>(Options(width, height));
      } catch (const Engine::WindowError& e) {
        if (attempt == 2) throw;
        std::fprintf(stderr, "window test: %s; trying again\n", e.what());
      }
    }
  }
  static Engine::WindowOptions Options(int32_t width, int32_t height) {
    Engine::WindowOptions o;
    o.title = "Roadhaven test";
    o.width = width;
    o.height = height;
    o.vSync = false;
    return o;
  }
  bool keep_;
  std::unique_ptr<Engine::GameWindow> window_;
  Engine::World world_;
  Engine::World::Scope scope_;
  Engine::WindowEvents events_;
  Engine::WindowRenderer renderer_;
  std::vector<uint8_t> pixels_;
  int32_t width_ = 0;
};

}  // namespace TestSupport
