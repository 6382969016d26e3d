/*
 * Runs the game frame by frame: input, world step, window settings, sound, drawing, swap. The
 * order matters, since the step sees this frame's input and the picture and sound show the step's
 * result. Run repeats Frame until it returns false or the frame limit is reached.
 */
#include "engine/window/WindowedLoop.h"

#include "engine/core/QuitRequest.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Screen.h"
#include "engine/window/GameWindow.h"
#include "engine/window/OpenAlAudio.h"
#include "engine/window/WindowError.h"
#include "engine/window/WindowEvents.h"
#include "engine/window/WindowRenderer.h"

namespace Engine {

WindowedLoop::WindowedLoop(World& world, GameWindow& window, const std::filesystem::path& contentRoot)
    : world_(world),
      window_(window),
      events_(std::make_unique<WindowEvents>(world, window)),
      renderer_(std::make_unique<WindowRenderer>(contentRoot)) {
  // Without a sound device the game goes on silent, its sounds recorded as headless.
  try {
    auto device = OpenAlAudio::OpenDevice(world, ContentFiles(contentRoot));
    // The raw pointer is taken before the move empties `device`; Audio owns the backend from then
    // on. It stays null when opening fails.
    sound_ = device.get();
    Audio::Of(world).SetBackend(std::move(device));
  } catch (const WindowError& e) {
    Log::Warning(std::string("Playing without sound: ") + e.what());
  }
  vSync_ = GraphicsSettings::Of(world).VSyncCount();
  window.SetVSync(vSync_ > 0);
  // Read last, so the time spent setting up is not counted into the first step.
  last_ = SDL_GetTicks64();
}

// Defined here because the unique_ptr members need their complete types to be destroyed.
WindowedLoop::~WindowedLoop() = default;

bool WindowedLoop::Frame() {
  if (QuitRequest::Of(world_).Requested() || !events_->Pump()) return false;
  Screen& screen = Screen::Of(world_);
  GraphicsSettings& settings = GraphicsSettings::Of(world_);
  // The window's own changes are in the screen now; what the game changes in its step goes to
  // the window.
  const uint32_t screenVersion = screen.Version();
  const uint64_t now = SDL_GetTicks64();
  // A 16 ms frame steps 0.016 s, a 250 ms stall only 0.1 s, and two frames within the same
  // millisecond 0.001 s instead of zero.
  const float realDt = std::clamp(static_cast<float>(now - last_) / 1000.0f, 1.0f / 1000.0f, 0.1f);
  last_ = now;
  world_.Step(fixedFrameSeconds_ > 0 ? fixedFrameSeconds_ : realDt);
  if (screen.FullScreen() != window_.FullScreen()) window_.SetFullScreen(screen.FullScreen());
  if (screen.Version() != screenVersion) window_.SetSize(screen.Width(), screen.Height());
  if (settings.VSyncCount() != vSync_) {
    vSync_ = settings.VSyncCount();
    window_.SetVSync(vSync_ > 0);
  }
  if (sound_) sound_->Update();
  renderer_->RenderFrame(world_);
  if (beforeSwap_) beforeSwap_();
  window_.SwapBuffers();
  // Counts only frames that were shown; one that returned false early is left out.
  ++frames_;
  return true;
}

int64_t WindowedLoop::Run(World& world, GameWindow& window, const std::filesystem::path& contentRoot, int64_t maxFrames,
                          const std::function<void()>& onClose) {
  // With `maxFrames` 0 no frame runs, though `onClose` still does. The loop object is alive during
  // that call, so the renderer and sound are too.
  WindowedLoop loop(world, window, contentRoot);
  while ((maxFrames < 0 || loop.Frames() < maxFrames) && loop.Frame()) {
  }
  if (onClose) onClose();
  return loop.Frames();
}

}  // namespace Engine
