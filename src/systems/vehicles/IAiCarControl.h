#pragma once

namespace GameAssets::Scripts::Racing {

// The race AI's car controller as the car handler switches it: on or off, and asked to put the
// car back on the track. The AI car controller component implements it.
class IAiCarControl {
 public:
  virtual ~IAiCarControl() = default;
  virtual void SetAiEnabled(bool enabled) = 0;
  virtual void RequestReset() = 0;  // doReset
};

}  // namespace GameAssets::Scripts::Racing
