/*
 * Collects raw control writes, snapshots them on each Sample and sums the snapshot through the
 * bindings into action values. Held and edge queries read the last two snapshots, so they change
 * only when Sample runs.
 */
#include "engine/input/InputDevice.h"

#include <cmath>

namespace Engine {

void InputDevice::Bind(int32_t control, std::string action, float scale) {
  bindings_.push_back({control, std::move(action), scale});
}

void InputDevice::Unbind(const std::string& action) {
  std::erase_if(bindings_, [&](const Binding& b) { return b.action == action; });
}

float InputDevice::Lookup(const std::unordered_map<int32_t, float>& m, int32_t control) {
  auto it = m.find(control);
  return it == m.end() ? 0.0f : it->second;
}

float InputDevice::Value(int32_t control) const { return Lookup(sampled_, control); }
float InputDevice::RawValue(int32_t control) const { return Lookup(raw_, control); }
bool InputDevice::Held(int32_t control) const { return std::fabs(Value(control)) >= kButtonPressThreshold; }
bool InputDevice::WentDown(int32_t control) const {
  return Held(control) && std::fabs(Lookup(previous_, control)) < kButtonPressThreshold;
}
bool InputDevice::WentUp(int32_t control) const {
  return !Held(control) && std::fabs(Lookup(previous_, control)) >= kButtonPressThreshold;
}

void InputDevice::SetPressed(int32_t control, bool down) {
  // Repeated down reports while the control is held add no further tap.
  if (down && std::fabs(RawValue(control)) < kButtonPressThreshold) tapped_.push_back(control);
  SetControl(control, down ? 1.0f : 0.0f);
}

void InputDevice::Sample(ActionValues& out) {
  previous_ = sampled_;
  sampled_ = raw_;
  // A press and release between updates leaves raw_ at 0 but reads 1 here; the next Sample copies
  // the 0, which makes WentUp true.
  for (const int32_t control : tapped_) sampled_[control] = 1.0f;
  tapped_.clear();
  // Runs after the copy, so resetting raw controls here leaves this update's values intact.
  AfterSample();
  // Bindings of one device add up (left and right keys cancel); devices are combined by the
  // input service, which keeps the strongest.
  for (const Binding& b : bindings_) {
    const float v = Lookup(sampled_, b.control) * b.scale;
    if (v != 0) out[b.action] += v;
  }
}

}  // namespace Engine
