#pragma once

#include <cstdint>
#include <span>

namespace Engine {

// CRC-32 (IEEE 802.3, reflected, as zip and PNG use it). Pass the previous result as `crc` to
// continue over a further piece.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);

}  // namespace Engine
