#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace Engine {

class GameWindow;
class OpenAlAudio;
class WindowEvents;
class WindowRenderer;
class World;

// The windowed game's frame loop: events, a world step of the real time passed (at most a tenth
// of a second, so a stall does not leap the game ahead), the frame drawn and shown. The window
// follows the graphics settings (vertical sync) and the screen's size and full-screen flag when
// the game changes them. With a fixed frame time every frame steps exactly that much game time
// instead, whatever the real time was (a recording or a scripted run plays the same each time).
class WindowedLoop {
 public:
  WindowedLoop(World& world, GameWindow& window, const std::filesystem::path& contentRoot);
  ~WindowedLoop();
  WindowedLoop(const WindowedLoop&) = delete;
  WindowedLoop& operator=(const WindowedLoop&) = delete;

  // Seconds of game time each frame steps; 0 (the default) steps the real time passed.
  void SetFixedFrameSeconds(float seconds) { fixedFrameSeconds_ = seconds < 0 ? 0 : seconds; }
  // Runs after the frame is drawn and before it is shown (the drawn frame can be read then).
  void SetBeforeSwap(std::function<void()> beforeSwap) { beforeSwap_ = std::move(beforeSwap); }
  // One frame; false (and nothing stepped) when the window was asked to close.
  bool Frame();
  int64_t Frames() const { return frames_; }

  // Frames until the window is asked to close or `maxFrames` (when not negative) have run;
  // `onClose` runs then, before it returns the frames it ran.
  static int64_t Run(World& world, GameWindow& window, const std::filesystem::path& contentRoot, int64_t maxFrames,
                     const std::function<void()>& onClose);

 private:
  World& world_;
  GameWindow& window_;
  std::unique_ptr<WindowEvents> events_;
  std::unique_ptr<WindowRenderer> renderer_;
  OpenAlAudio* sound_ = nullptr;
  int32_t vSync_ = 0;
  uint64_t last_ = 0;
  int64_t frames_ = 0;
  float fixedFrameSeconds_ = 0;
  std::function<void()> beforeSwap_;
};

}  // namespace Engine
