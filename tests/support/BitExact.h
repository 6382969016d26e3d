#pragma once

#include <array>
#include <bit>
#include <cstddef>

namespace TestSupport {

// A value's bytes, for asserting that a round trip kept every bit (the sign of zero, NaN payloads),
// which float comparison cannot tell.
template <class T>
std::array<std::byte, sizeof(T)> ObjectBits(const T& value) {
  return std::bit_cast<std::array<std::byte, sizeof(T)>>(value);
}

}  // namespace TestSupport
