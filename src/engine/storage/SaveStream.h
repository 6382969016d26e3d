#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/storage/SaveRecord.h"

namespace Engine {

// The byte form of a save file: one root record of named, typed values, closed by an end record.
// Little-endian, explicit widths:
//
//   header   "RHSV" (4 bytes), format version u16 (1), body length u32
//   body     kind u8 = 0x01 (root record), then the record
//   end      kind u8 = 0xFF, then CRC-32 u32 of every byte before the end kind
//   record   entry count u32, then per entry: key length u16, key bytes (UTF-8), value
//   value    type u8 (SaveType), then by type:
//              null: nothing;  u8/i8/bool: 1 byte (bool 0 or 1);  u16/i16: 2;  u32/i32/f32: 4;
//              u64/i64/f64: 8 (floats as their IEEE bits);  text: byte length u32 + UTF-8 bytes;
//              record: as above;  list: count u32 + values;  map: count u32 + key value pairs
//
// Readers stop at the end record: bytes after it (left by a longer earlier file) are never read.
// A reader checks the end record and the checksum first, then every length against the bytes
// left, the nesting depth and unique keys per record, and throws SaveFormatError (SaveVersionError for another version)
// before returning anything: it never hands out part of a record.
//
// A file is outside input: what a read builds is charged, before it is allocated, against a
// memory budget (entries, values and text by their size in memory), so a small hostile file
// cannot make a reader allocate much more than the budget; past it the read throws
// SaveLimitError.
class SaveStream {
 public:
  static constexpr uint16_t kVersion = 1;
  static constexpr int kMaxDepth = 64;
  // Generous for any save this game writes (a character with thousands of items takes a few MiB).
  // Every byte of a file is charged at least once, so a file larger than this cannot be read
  // either: loaders refuse one before reading it.
  static constexpr size_t kMaxReadMemory = size_t{32} << 20;

  // Throws SaveError for a record it cannot write (a key twice, a key over 65,535 bytes, nesting
  // deeper than kMaxDepth).
  static std::vector<uint8_t> Write(const SaveRecord& root);
  static void Write(const SaveRecord& root, std::vector<uint8_t>& out);
  // Every record read points at `adapters` (may be null). `maxMemory` is the budget above.
  static SaveRecord Read(std::span<const uint8_t> bytes, const SaveAdapters* adapters = nullptr,
                         size_t maxMemory = kMaxReadMemory);

  // Where the body (root kind, then the root record) lies in a file.
  struct Frame {
    size_t bodyAt = 0;
    size_t bodyLength = 0;
  };
  // The first checks of Read: the header, the end record and the checksum. Throws as Read does.
  static Frame CheckFrame(std::span<const uint8_t> bytes);
  static constexpr uint8_t kRootKind = 0x01;
};

}  // namespace Engine
