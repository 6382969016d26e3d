/*
 * Opens a framed save file and steps through its root record, nested records, lists and maps,
 * keeping a stack of open records. OpenRoot comes first and Finish last; in between, each count is
 * held against the bytes left before the memory budget is charged for it.
 */
#include "engine/storage/SaveCursor.h"

#include <string>

namespace Engine {

namespace {
// Smallest encodings, as SaveStream::Read checks counts against the bytes left.
constexpr size_t kMinEntryBytes = 2 + 1;  // empty key, null value
constexpr size_t kMinValueBytes = 1;      // null value
}  // namespace

SaveCursor::SaveCursor(std::span<const uint8_t> file, size_t maxMemory) : budget_(maxMemory) {
  const SaveStream::Frame frame = SaveStream::CheckFrame(file);
  file_ = file.data();
  at_ = file_ + frame.bodyAt;
  end_ = at_ + frame.bodyLength;
}

uint32_t SaveCursor::OpenRoot() {
  if (rootOpened_) Miss("the root record opened twice");
  rootOpened_ = true;
  Need(1);
  if (*at_ != SaveStream::kRootKind) Miss("no root record");
  ++at_;
  return Push();
}

void SaveCursor::Finish() {
  if (!rootOpened_ || depth_ != 0) Miss("the root record not read whole");
  if (at_ != end_) Miss("bytes between the root record and the end record");
}

// Only looks and never throws: a key cut off by the end of the body gives false, and the error is
// left to Key.
bool SaveCursor::NextKeyIs(std::string_view key) const {
  if (depth_ == 0 || open_[depth_ - 1].left == 0 || Left() < 2) return false;
  const size_t n = size_t{at_[0]} | (size_t{at_[1]} << 8);
  return n == key.size() && n <= Left() - 2 && std::memcmp(at_ + 2, key.data(), n) == 0;
}

uint32_t SaveCursor::Push() {
  // Tested before the push, as open_ has room for kMaxOpenRecords entries and no more.
  if (depth_ == kMaxOpenRecords) Miss("records nested deeper than the reader knows");
  const uint32_t count = Le<uint32_t>();
  // An entry takes at least 3 bytes, so with 30 bytes left a count of 11 is refused.
  if (count > Left() / kMinEntryBytes) Miss("a record entry count larger than the file");
  // The look-up index a record read by SaveStream::Read may build is charged there too.
  Charge(count, sizeof(SaveEntry) + sizeof(uint32_t));
  open_[depth_++] = Open{count, count};
  return count;
}

uint32_t SaveCursor::List() {
  Type(SaveType::List);
  const uint32_t count = Le<uint32_t>();
  if (count > Left() / kMinValueBytes) Miss("a list count larger than the file");
  Charge(count, sizeof(SaveValue));
  return count;
}

uint32_t SaveCursor::Map() {
  Type(SaveType::Map);
  const uint32_t count = Le<uint32_t>();
  if (count > Left() / (2 * kMinValueBytes)) Miss("a map count larger than the file");
  Charge(count, 2 * sizeof(SaveValue));
  return count;
}

void SaveCursor::Miss(const char* what) const {
  throw SaveCursorMiss(std::string("save file not in the form read at byte ") + std::to_string(Position()) + ": " +
                       what);
}

}  // namespace Engine
