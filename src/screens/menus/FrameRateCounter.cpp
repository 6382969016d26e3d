#include "screens/menus/FrameRateCounter.h"

#include <cmath>
#include <numeric>

namespace GameAssets::Scripts::Interface {

float FrameRateCounter::Round(float value) {
  // The default rounding mode sends halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  return std::nearbyint(value);
}

void FrameRateCounter::Sample(float frameSeconds) {
  if (frameSeconds > 0) fps_ = 1.0f / frameSeconds;
}

float FrameRateCounter::Update() {
  fpsArray_[static_cast<size_t>(fpsCount_)] = Round(fps_);
  fpsCount_ = (fpsCount_ + 1) % kSlots;
  fpsSum_ = std::accumulate(fpsArray_.begin(), fpsArray_.end(), 0.0f);
  average_ = Round(fpsSum_ / static_cast<float>(kSlots));
  return average_;
}

}  // namespace GameAssets::Scripts::Interface
