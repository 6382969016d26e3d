/*
 * Records screenshot requests with their frame and scaled size.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/Screen.h"

namespace Engine {

Screenshot ScreenCapture::Capture(int32_t superSize) {
  const Screen& screen = Screen::Of(world_);
  // Zero and negative factors count as 1.
  const int32_t scale = superSize > 1 ? superSize : 1;
  Screenshot shot;
  shot.frame = world_.GetTime().frameCount;
  shot.width = screen.Width() * scale;
  shot.height = screen.Height() * scale;
  requests_.push_back(shot);
  return shot;
}

const Screenshot& ScreenCapture::CaptureToFile(std::string fileName, int32_t superSize) {
  Capture(superSize);
  requests_.back().fileName = std::move(fileName);
  // Refers into requests_, so a later capture that makes the vector grow leaves this reference
  // dangling.
  return requests_.back();
}

}  // namespace Engine
