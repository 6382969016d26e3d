#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace Engine {

class GameWindow;
class World;

// The windowed game's frame loop: events, a world step of the real time passed (at most a tenth
// of a second, so a stall does not leap the game ahead), the frame drawn and shown. The window
// follows the graphics settings (vertical sync) and the screen's size and full-screen flag when
// the game changes them. Runs until the window is asked to close or `maxFrames` (when not negative)
// have run; `onClose` runs then, before the loop returns the frames it ran.
class WindowedLoop {
 public:
  static int64_t Run(World& world, GameWindow& window, const std::filesystem::path& contentRoot, int64_t maxFrames,
                     const std::function<void()>& onClose);
};

}  // namespace Engine
