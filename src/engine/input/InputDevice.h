#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/InputSource.h"

namespace Engine {

// A device with numbered controls (keys, buttons, axes) bound to actions. Backends (or tests)
// write raw control values at any time; an input update snapshots them, so "went down this
// frame" compares the last two updates.
class InputDevice : public InputSource {
 public:
  using InputSource::InputSource;

  // `scale` lets two keys drive one axis (-1 and +1) and scales sticks or sensors.
  void Bind(int32_t control, std::string action, float scale = 1);
  void ClearBindings() { bindings_.clear(); }
  // Every control of this device lets go of `action`.
  void Unbind(const std::string& action);

  float Value(int32_t control) const;  // as of the last input update
  bool Held(int32_t control) const;
  bool WentDown(int32_t control) const;  // held now, not at the update before
  bool WentUp(int32_t control) const;
  float RawValue(int32_t control) const;  // as written, not yet sampled

  void Sample(ActionValues& out) override;

 protected:
  void SetControl(int32_t control, float value) { raw_[control] = value; }
  // A key or button: one pressed and let go again before the next update still reads pressed in
  // that update (and released in the one after), so a quick tap is never lost between frames.
  void SetPressed(int32_t control, bool down);
  // After each update (relative controls such as mouse motion reset here).
  virtual void AfterSample() {}

 private:
  struct Binding {
    int32_t control;
    std::string action;
    float scale;
  };
  static float Lookup(const std::unordered_map<int32_t, float>& m, int32_t control);
  std::vector<Binding> bindings_;
  std::unordered_map<int32_t, float> raw_;
  std::vector<int32_t> tapped_;  // pressed since the last update
  std::unordered_map<int32_t, float> sampled_;
  std::unordered_map<int32_t, float> previous_;
};

}  // namespace Engine
