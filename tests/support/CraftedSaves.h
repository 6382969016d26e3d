#pragma once

// Save streams built byte by byte, as a hostile or damaged writer could leave them, with a valid
// header and checksum so that readers get past the integrity checks to the counts.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/storage/SaveRecord.h"
#include "engine/storage/SaveStream.h"
#include "engine/util/Crc32.h"

namespace CraftedSaves {

class Body {
 public:
  Body& U8(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  Body& U16(uint16_t v) { return Le(v, 2); }
  Body& U32(uint32_t v) { return Le(v, 4); }
  Body& Type(Engine::SaveType t) { return U8(static_cast<uint8_t>(t)); }
  Body& Key(std::string_view key) {
    U16(static_cast<uint16_t>(key.size()));
    bytes.insert(bytes.end(), key.begin(), key.end());
    return *this;
  }
  // Null values (one byte each) up to `size` bytes in all.
  Body& PadTo(size_t size) {
    if (bytes.size() < size) bytes.resize(size, static_cast<uint8_t>(Engine::SaveType::Null));
    return *this;
  }
  size_t Size() const { return bytes.size(); }
  std::vector<uint8_t> bytes;

 private:
  Body& Le(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
};

// A whole stream around a root record's bytes (entry count first).
inline std::vector<uint8_t> Stream(const Body& record) {
  std::vector<uint8_t> out = {'R', 'H', 'S', 'V'};
  const uint32_t bodyLength = static_cast<uint32_t>(record.bytes.size() + 1);
  out.push_back(static_cast<uint8_t>(Engine::SaveStream::kVersion));
  out.push_back(static_cast<uint8_t>(Engine::SaveStream::kVersion >> 8));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(bodyLength >> (8 * i)));
  out.push_back(0x01);
  out.insert(out.end(), record.bytes.begin(), record.bytes.end());
  const uint32_t crc = Engine::Crc32(out);
  out.push_back(0xFF);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  return out;
}

// Lists inside lists, each claiming every byte left as its count: before the reader charged
// what it reserves, every level reserved its count of values at once.
inline std::vector<uint8_t> NestedListsClaimingTheRest(size_t size) {
  Body b;
  b.U32(1).Key("a");
  for (int depth = 0; depth < Engine::SaveStream::kMaxDepth - 1; ++depth) {
    b.Type(Engine::SaveType::List);
    b.U32(static_cast<uint32_t>(size - b.Size() - 4));
  }
  return Stream(b.PadTo(size));
}

// One list of nulls filling the file: one byte each on disk, a whole value each in memory.
inline std::vector<uint8_t> ListOfNulls(size_t size) {
  Body b;
  b.U32(1).Key("a").Type(Engine::SaveType::List).U32(static_cast<uint32_t>(size - 12));
  return Stream(b.PadTo(size));
}

// Records inside records, each claiming as many entries as the bytes left could hold.
inline std::vector<uint8_t> NestedRecordsClaimingTheRest(size_t size) {
  Body b;
  b.U32(1).Key("a");
  for (int depth = 0; depth < Engine::SaveStream::kMaxDepth - 1; ++depth) {
    b.Type(Engine::SaveType::Record);
    b.U32(static_cast<uint32_t>((size - b.Size() - 4) / 3)).Key("a");
  }
  return Stream(b.PadTo(size));
}

// Many small lists, each of them harmless, that together would take tens of times the file
// size: the worst a file can do within the counts its bytes can hold.
inline std::vector<uint8_t> ManySmallLists(size_t size) {
  constexpr uint32_t kEach = 100;
  const uint32_t lists = static_cast<uint32_t>((size - 12) / (5 + kEach));
  Body b;
  b.U32(1).Key("a").Type(Engine::SaveType::List).U32(lists);
  for (uint32_t i = 0; i < lists; ++i) {
    b.Type(Engine::SaveType::List).U32(kEach);
    b.bytes.resize(b.bytes.size() + kEach, static_cast<uint8_t>(Engine::SaveType::Null));
  }
  return Stream(b);
}

}  // namespace CraftedSaves
