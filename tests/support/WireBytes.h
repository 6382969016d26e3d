#pragma once

// Byte pieces of expected network forms, little-endian as the wire writes them.

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/net/NetWriter.h"

namespace TestSupport::WireBytes {

using Bytes = std::vector<uint8_t>;

inline Bytes Of(const Engine::NetWriter& w) { return {w.Data(), w.Data() + w.Length()}; }
// A text of fewer than 256 bytes: its int32 count, then the bytes.
inline Bytes Text(const std::string& s) {
  Bytes b = {static_cast<uint8_t>(s.size()), 0, 0, 0};
  b.insert(b.end(), s.begin(), s.end());
  return b;
}
inline Bytes I32(int32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}
inline Bytes F32(float v) { return I32(std::bit_cast<int32_t>(v)); }
inline Bytes I16(int16_t v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }
inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace TestSupport::WireBytes
