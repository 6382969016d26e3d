/*
 * Turns seconds into minute, second and millisecond text by rounding once to whole milliseconds
 * and splitting that integer, so a rounding carry reaches every field.
 */
#include "base/loaders/FormatGameTime.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/util/NumberText.h"

namespace GameAssets::Scripts::Loaders {

std::string FormatGameTime::ConvertFromSeconds(double seconds) {
  if (std::isnan(seconds)) throw std::invalid_argument("ConvertFromSeconds: the value is not a number");
  const double ms = std::round(seconds * 1000.0);  // halves away from zero
  // The largest duration of 100 ns ticks in a signed 64-bit count.
  constexpr double kMaxMilliseconds = 922337203685477.0;
  // Checked before the cast, since converting an out-of-range double to int64_t is undefined;
  // infinity is refused here too.
  if (!(std::fabs(ms) <= kMaxMilliseconds)) throw std::overflow_error("ConvertFromSeconds: the duration is too long");
  const auto total = static_cast<int64_t>(ms);
  // For 3725.5 seconds the total is 3725500, giving 62 % 60 = 2 minutes, 5 seconds and 500
  // milliseconds.
  const int64_t minutes = (total / 60000) % 60;
  const int64_t secs = (total / 1000) % 60;
  const int64_t millis = total % 1000;
  return Engine::NumberText::Padded(minutes, 2) + ":" + Engine::NumberText::Padded(secs, 2) + "." +
         Engine::NumberText::Padded(millis, 3);
}

}  // namespace GameAssets::Scripts::Loaders
