#include "engine/net/NetWriter.h"

#include <limits>
#include <stdexcept>

namespace Engine {

void NetWriter::WritePackedUInt(uint64_t v) {
  if (v <= 240) {
    WriteByte(static_cast<uint8_t>(v));
  } else if (v <= 2287) {
    const uint64_t d = v - 240;
    WriteByte(static_cast<uint8_t>((d >> 8) + 241));
    WriteByte(static_cast<uint8_t>(d & 0xFF));
  } else if (v <= 67823) {
    const uint64_t d = v - 2288;
    WriteByte(249);
    WriteByte(static_cast<uint8_t>(d >> 8));
    WriteByte(static_cast<uint8_t>(d & 0xFF));
  } else {
    int n = 3;
    while (n < 8 && (v >> (8 * n)) != 0) ++n;
    WriteByte(static_cast<uint8_t>(247 + n));
    for (int i = 0; i < n; ++i) WriteByte(static_cast<uint8_t>(v >> (8 * i)));
  }
}

void NetWriter::WritePackedInt(int32_t v) {
  const uint32_t z = (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31);
  WritePackedUInt(z);
}

void NetWriter::WritePackedLong(int64_t v) {
  const uint64_t z = (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
  WritePackedUInt(z);
}

void NetWriter::WriteString(std::string_view v) {
  if (v.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("NetWriter: string longer than an int32 count");
  WriteInt32(static_cast<int32_t>(v.size()));
  WriteBytes(v.data(), v.size());
}

}  // namespace Engine
