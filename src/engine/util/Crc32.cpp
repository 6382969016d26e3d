#include "engine/util/Crc32.h"

#include <libdeflate.h>

namespace Engine {

// libdeflate's CRC-32 folds with carry-less multiplication where the processor has it: save
// files are checked whole on every load, and this is several times faster than a table.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

}  // namespace Engine
