#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The 32-bit hash of a text's UTF-16 code units that keys data records and networked templates.
// Two accumulators (even and odd positions) start at 5381; each unit does acc = acc * 33 ^ unit;
// the walk stops at the end or at a 0 unit; the result is even + odd * 1566083941, wrapping.
int32_t TextHash32(std::u16string_view units);
int32_t TextHash32(std::string_view utf8);

}  // namespace Engine
