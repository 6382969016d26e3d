#pragma once

#include <array>
#include <cstdint>

namespace GameAssets::Scripts::Interface {

// The frame-rate counter's arithmetic: a ring of the last nine samples, each the rate of one
// frame rounded to a whole number (halves to the even neighbour), and their rounded average.
// Slots never written count as 0, so the average is low until nine samples are in.
class FrameRateCounter {
 public:
  static constexpr int32_t kSlots = 9;

  // Takes a new sample from the real duration of the current frame (a frame of no time keeps
  // the last sample).
  void Sample(float frameSeconds);
  // Writes the last sample to the next slot and returns the new average.
  float Update();

  float LastSample() const { return fps_; }
  float Average() const { return average_; }
  float Sum() const { return fpsSum_; }
  int32_t NextSlot() const { return fpsCount_; }
  const std::array<float, kSlots>& Slots() const { return fpsArray_; }

  static float Round(float value);

 private:
  float fps_ = 0;
  float fpsSum_ = 0;
  float average_ = 0;
  std::array<float, kSlots> fpsArray_{};
  int32_t fpsCount_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
