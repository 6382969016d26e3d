#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/VectorInt.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
  std::string title = "Roadhaven";
  int32_t width = 1280;
  int32_t height = 720;
  bool fullScreen = false;
  bool vSync = true;
  bool resizable = true;
};

// The game's window on SDL2 with an OpenGL 3.3 core context (functions through libepoxy).
// Opening throws WindowError with a one-line reason: no display, no video driver, no context of
// that version. One window per process at a time; it is current on the creating thread.
class GameWindow {
 public:
  explicit GameWindow(const WindowOptions& options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The size drawn into, in pixels (the window's size on displays without scaling).
  Vector2Int DrawableSize() const;
  bool FullScreen() const { return fullScreen_; }
  void SetFullScreen(bool fullScreen);
  void SetSize(int32_t width, int32_t height);
  void SetVSync(bool on);
  void SwapBuffers();
  uint32_t Id() const;
  SDL_Window* Native() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullScreen_ = false;
};

}  // namespace Engine
