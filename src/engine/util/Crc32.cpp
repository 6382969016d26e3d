#include "engine/util/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace Engine {

uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  uLong value = crc;
  const uint8_t* p = bytes.data();
  size_t left = bytes.size();
  // zlib takes lengths as uInt; feed very large spans in pieces.
  while (left > 0) {
    const uInt chunk = static_cast<uInt>(std::min<size_t>(left, UINT_MAX));
    value = ::crc32(value, p, chunk);
    p += chunk;
    left -= chunk;
  }
  return static_cast<uint32_t>(value);
}

}  // namespace Engine
