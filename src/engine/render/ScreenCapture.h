#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace Engine {

// One captured frame. Headless there are no pixels: the record says what was asked and when.
struct Screenshot {
  int64_t frame = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string fileName;         // empty for an in-memory capture
  std::vector<uint8_t> pixels;  // RGBA rows, bottom row first; empty headless
};

// Screenshot requests of one world.
class ScreenCapture : public WorldService {
 public:
  explicit ScreenCapture(World& world) : world_(world) {}
  static ScreenCapture& Of(World& world) { return world.Service<ScreenCapture>(); }

  // Captures the current frame at the screen's size (times `superSize` when above 1).
  Screenshot Capture(int32_t superSize = 1);
  // Captures and keeps the file name with the record; writing the file is the windowed backend's.
  const Screenshot& CaptureToFile(std::string fileName, int32_t superSize = 1);
  const std::vector<Screenshot>& Requests() const { return requests_; }

 private:
  World& world_;
  std::vector<Screenshot> requests_;
};

}  // namespace Engine
