#pragma once

#include <string>

namespace GameAssets::Scripts::Loaders {

// Race and event times as text.
class FormatGameTime {
 public:
  // "mm:ss.fff" from seconds rounded to whole milliseconds (halves away from zero); whole
  // hours are dropped. Not-a-number and durations beyond the representable range throw.
  static std::string ConvertFromSeconds(double seconds);
};

}  // namespace GameAssets::Scripts::Loaders
