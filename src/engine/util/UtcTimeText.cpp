/*
 * Splits a time point into UTC calendar fields and lets strftime lay them out.
 */
#include "engine/util/UtcTimeText.h"

#include <time.h>

#include <ctime>

namespace Engine {

std::string UtcTimeText(std::chrono::system_clock::time_point t, const char* format) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char buffer[64];
  const size_t n = std::strftime(buffer, sizeof buffer, format, &parts);
  // strftime returns 0 when the text does not fit, which gives an empty string.
  return {buffer, n};
}

}  // namespace Engine
