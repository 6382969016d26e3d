/*
 * Turns the campfire's two saved values into one text and back, as in "255:12.5" for a fire that
 * has burnt for 12.5 s.
 */
#include "entities/building/CampFireSaveText.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace Varkendel {

std::string CampFireSaveText::Write(bool isTurnOn, float turnOnElapsed) {
  // The shortest text that reads back to the same value; to_chars never looks at the locale.
  char number[64];
  const auto [end, error] = std::to_chars(number, number + sizeof(number), turnOnElapsed);
  const std::string elapsed = error == std::errc{} ? std::string(number, end) : std::string("0");
  return std::string(isTurnOn ? "255" : "0") + ":" + elapsed;
}

void CampFireSaveText::Read(const std::string& text, bool& isTurnOn, float& turnOnElapsed) {
  if (text.empty()) return;
  const size_t colon = text.find(':');
  // No colon, or more than one, rejects the whole text.
  if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) return;
  const char* flagBegin = text.data();
  const char* flagEnd = flagBegin + colon;
  unsigned int flag = 0;
  const auto flagRead = std::from_chars(flagBegin, flagEnd, flag);
  // The digits must fill the whole part and fit a byte: "300:2" leaves the flag but still sets the
  // time to 2.
  if (flagBegin != flagEnd && flagRead.ec == std::errc{} && flagRead.ptr == flagEnd && flag <= UINT8_MAX)
    isTurnOn = flag != 0;
  const char* elapsedBegin = flagEnd + 1;
  const char* elapsedEnd = text.data() + text.size();
  float elapsed = 0;
  // Text after the number, as in "2s", leaves the old time.
  const auto elapsedRead = std::from_chars(elapsedBegin, elapsedEnd, elapsed, std::chars_format::general);
  if (elapsedBegin != elapsedEnd && elapsedRead.ec == std::errc{} && elapsedRead.ptr == elapsedEnd)
    turnOnElapsed = elapsed;
}

}  // namespace Varkendel
