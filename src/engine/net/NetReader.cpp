/*
 * Holds the checked reads for longer packed integers, strings and element counts. They share the
 * position that the inline reads advance, and input that does not fit ends in a DecodeError. A
 * failed read may leave the position past the part already consumed, so reading cannot simply
 * resume after one.
 */
#include "engine/net/NetReader.h"

namespace Engine {

void NetReader::Fail(size_t n) const {
  throw DecodeError("message too short: need " + std::to_string(n) + " bytes at " + std::to_string(pos_) + ", " +
                    std::to_string(Remaining()) + " left");
}

void NetReader::ExpectEnd() const {
  if (!AtEnd()) throw DecodeError(std::to_string(Remaining()) + " unexpected trailing bytes");
}

// The first byte picks the form: bytes 242, 10 give 240 + 256 * 1 + 10 = 506. ReadPackedULong also
// comes here with nothing left, so that ReadByte raises the error.
uint64_t NetReader::ReadPackedLarge() {
  const uint8_t b0 = ReadByte();
  if (b0 <= 240) return b0;
  if (b0 <= 248) {
    const uint8_t b1 = ReadByte();
    return 240 + 256 * static_cast<uint64_t>(b0 - 241) + b1;
  }
  if (b0 == 249) {
    const uint8_t b1 = ReadByte();
    const uint8_t b2 = ReadByte();
    return 2288 + 256 * static_cast<uint64_t>(b1) + b2;
  }
  const int n = b0 - 247;  // 3 to 8 bytes, least significant first
  Need(static_cast<size_t>(n));
  uint64_t v = 0;
  for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += static_cast<size_t>(n);
  return v;
}

std::string NetReader::ReadString(size_t maxBytes) {
  const int32_t count = ReadInt32();
  if (count <= 0) return {};
  const auto n = static_cast<size_t>(count);
  // Both limits are checked before the string is allocated.
  if (n > maxBytes)
    throw DecodeError("string of " + std::to_string(n) + " bytes over the cap of " + std::to_string(maxBytes));
  Need(n);
  std::string out(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
  pos_ += n;
  return out;
}

int32_t NetReader::ReadCount(size_t minElementBytes, size_t maxCount) {
  const int32_t count = ReadInt32();
  if (count < 0) throw DecodeError("negative element count " + std::to_string(count));
  CheckCount(static_cast<uint64_t>(count), minElementBytes, maxCount);
  return count;
}

void NetReader::CheckCount(uint64_t count, size_t minElementBytes, size_t maxCount) const {
  if (count > maxCount)
    throw DecodeError("element count " + std::to_string(count) + " over the cap of " + std::to_string(maxCount));
  // Dividing avoids an overflowing product: with 10 bytes left and 4 per element, 10 / 4 = 2, so a
  // count of 3 fails.
  if (minElementBytes > 0 && count > Remaining() / minElementBytes)
    throw DecodeError("element count " + std::to_string(count) + " cannot fit in " + std::to_string(Remaining()) +
                      " bytes");
}

}  // namespace Engine
