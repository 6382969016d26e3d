#include "engine/window/WindowedLoop.h"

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

int64_t WindowedLoop::Run(World& world, GameWindow& window, const std::filesystem::path& contentRoot, int64_t maxFrames,
                          const std::function<void()>& onClose) {
  WindowEvents events(world, window);
  WindowRenderer renderer(contentRoot);
  // Without a sound device the game goes on silent, its sounds recorded as headless.
  OpenAlAudio* sound = nullptr;
  try {
    auto device = OpenAlAudio::OpenDevice(world, ContentFiles(contentRoot));
    sound = device.get();
    Audio::Of(world).SetBackend(std::move(device));
  } catch (const WindowError& e) {
    Log::Warning(std::string("Playing without sound: ") + e.what());
  }
  Screen& screen = Screen::Of(world);
  GraphicsSettings& settings = GraphicsSettings::Of(world);
  int32_t vSync = settings.VSyncCount();
  window.SetVSync(vSync > 0);
  uint64_t last = SDL_GetTicks64();
  int64_t frames = 0;
  while (maxFrames < 0 || frames < maxFrames) {
    if (!events.Pump()) break;
    // The window's own changes are in the screen now; what the game changes in its step goes
    // to the window.
    const uint32_t screenVersion = screen.Version();
    const uint64_t now = SDL_GetTicks64();
    const float dt = std::clamp(static_cast<float>(now - last) / 1000.0f, 1.0f / 1000.0f, 0.1f);
    last = now;
    world.Step(dt);
    if (screen.FullScreen() != window.FullScreen()) window.SetFullScreen(screen.FullScreen());
    if (screen.Version() != screenVersion) window.SetSize(screen.Width(), screen.Height());
    if (settings.VSyncCount() != vSync) {
      vSync = settings.VSyncCount();
      window.SetVSync(vSync > 0);
    }
    if (sound) sound->Update();
    renderer.RenderFrame(world);
    window.SwapBuffers();
    ++frames;
  }
  if (onClose) onClose();
  return frames;
}

}  // namespace Engine
