/*
 * Holds the writer's less common paths: long packed integers, storage growth and strings.
 */
#include "engine/net/NetWriter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Engine {

// Expects v above 2287, since a smaller value would wrap in v - 2288.
size_t NetWriter::PutPackedLarge(uint8_t* out, uint64_t v) {
  if (v <= 67823) {
    const uint64_t d = v - 2288;
    out[0] = 249;
    out[1] = static_cast<uint8_t>(d >> 8);
    out[2] = static_cast<uint8_t>(d & 0xFF);
    return 3;
  }
  // 70000 needs three bytes, so it becomes 250, 112, 17, 1.
  size_t n = 3;
  while (n < 8 && (v >> (8 * n)) != 0) ++n;
  out[0] = static_cast<uint8_t>(247 + n);
  for (size_t i = 0; i < n; ++i) out[1 + i] = static_cast<uint8_t>(v >> (8 * i));
  return 1 + n;
}

void NetWriter::Grow(size_t n) {
  if (n > std::numeric_limits<size_t>::max() - length_) throw std::length_error("NetWriter: message too long");
  // The max covers storage left empty by a move, where doubling gives 0.
  storage_.resize(std::max(storage_.size() * 2, length_ + n));
}

void NetWriter::WriteString(std::string_view v) {
  if (v.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("NetWriter: string longer than an int32 count");
  Run run = BeginRun(sizeof(int32_t) + v.size());
  run.String(v);
  EndRun(run);
}

}  // namespace Engine
