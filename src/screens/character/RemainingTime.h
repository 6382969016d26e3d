#pragma once

namespace Varkendel {

// The local countdown of a remaining-time display.
class RemainingTime {
 public:
  // Counts `shown` down by `deltaTime`, clamped at 0. At 0 or less it starts again from the
  // record's value: 1 second or less is taken as none, more is counted down at once.
  static float Step(float shown, float recordValue, float deltaTime) {
    if (shown > 0) return Clamp(shown - deltaTime);
    return Clamp(Start(recordValue) - deltaTime);
  }
  // The value a display starts from: 1 second or less shows as no time left.
  static float Start(float recordValue) { return recordValue <= 1 ? 0 : recordValue; }

 private:
  static float Clamp(float value) { return value < 0 ? 0 : value; }
};

}  // namespace Varkendel
