#include "engine/window/GameWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/window/WindowError.h"

namespace Engine {

namespace {

std::string SdlError() {
  const char* e = SDL_GetError();
  return e && *e ? std::string(e) : std::string("unknown error");
}

}  // namespace

GameWindow::GameWindow(const WindowOptions& options) : fullScreen_(options.fullScreen) {
  // No display named and no driver asked for: say so before the libraries try (and print their
  // own complaints).
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER"))
    throw WindowError("no display to open a window on (no X11 or Wayland display is set)");
  // The display that is named comes first: left to itself SDL may settle on a driver nobody sees.
  if (!set("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, set("DISPLAY") ? "x11,wayland" : "wayland,x11");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
    throw WindowError("no display to open a window on (" + SdlError() + ")");
  // With no display SDL falls back to drivers that draw where nobody sees it; those count only
  // when asked for by name (SDL_VIDEODRIVER).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
    SDL_Quit();
    throw WindowError("no display to open a window on (no X11 or Wayland display is set)");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    const std::string error = SdlError();
    SDL_Quit();
    throw WindowError("cannot open a window (" + error + ")");
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string error = SdlError();
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw WindowError("cannot get an OpenGL 3.3 core context (" + error + ")");
  }
  SetVSync(options.vSync);
}

GameWindow::~GameWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

Vector2Int GameWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void GameWindow::SetFullScreen(bool fullScreen) {
  if (fullScreen == fullScreen_) return;
  if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullScreen_ = fullScreen;
}

void GameWindow::SetSize(int32_t width, int32_t height) {
  if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

void GameWindow::SetVSync(bool on) {
  // Adaptive sync first where it is offered, then plain; a driver without either keeps its own.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void GameWindow::SwapBuffers() { SDL_GL_SwapWindow(window_); }

uint32_t GameWindow::Id() const { return SDL_GetWindowID(window_); }

}  // namespace Engine
