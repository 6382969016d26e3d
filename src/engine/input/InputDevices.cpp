/*
 * Writes mouse motion, wheel and tilt readings into the raw controls that the base device samples.
 */
#include "engine/input/InputDevices.h"

namespace Engine {

void MouseDevice::MoveTo(const Vector2& position) {
  // Moves from x 10 to 13 to 18 within one update add up to 8; position_ changes last because both
  // deltas need the old one.
  SetControl(DeltaX, RawValue(DeltaX) + (position.x - position_.x));
  SetControl(DeltaY, RawValue(DeltaY) + (position.y - position_.y));
  position_ = position;
}

void MouseDevice::Scroll(const Vector2& delta) {
  SetControl(ScrollX, RawValue(ScrollX) + delta.x);
  SetControl(ScrollY, RawValue(ScrollY) + delta.y);
}

void MouseDevice::AfterSample() {
  SetControl(DeltaX, 0);
  SetControl(DeltaY, 0);
  SetControl(ScrollX, 0);
  SetControl(ScrollY, 0);
}

void TiltSensor::SetAcceleration(const Vector3& a) {
  SetControl(0, a.x);
  SetControl(1, a.y);
  SetControl(2, a.z);
}

}  // namespace Engine
