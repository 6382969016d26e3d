/*
 * Hashes UTF-16 units, so UTF-8 text is converted first and both forms of a text give the same
 * number.
 */
#include "engine/core/TextHash.h"

#include "engine/core/Utf.h"

namespace Engine {

int32_t TextHash32(std::u16string_view units) {
  uint32_t even = 5381;
  uint32_t odd = 5381;
  for (size_t i = 0; i < units.size(); ++i) {
    const uint32_t u = units[i];
    if (u == 0) break;
    if (i % 2 == 0) {
      even = (even * 33u) ^ u;
    } else {
      odd = (odd * 33u) ^ u;
    }
  }
  // Unsigned arithmetic wraps; signed overflow would be undefined.
  return static_cast<int32_t>(even + odd * 1566083941u);
}

int32_t TextHash32(std::string_view utf8) { return TextHash32(Utf8ToUtf16(utf8)); }

}  // namespace Engine
