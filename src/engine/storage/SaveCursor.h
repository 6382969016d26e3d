#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/storage/SaveRecord.h"
#include "engine/storage/SaveStream.h"

namespace Engine {

// The bytes are not in the form a SaveCursor's reader asked for: another key, type or count than
// the one written there, a damaged or truncated value, or more memory than the budget. Not a
// SaveError: the file may be a good save file all the same (an older writer's key order, an
// optional key left out), which SaveStream::Read then reads, or refuses with the proper error.
class SaveCursorMiss : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a save file's values straight from its bytes, in the order they were written, for a
// loader that knows the form of the files it writes: no record tree, keys compared in place,
// texts handed out as views into the bytes.
//
// Each record is opened with its entry count, each entry asked for by its key, and the record
// closed once every entry is read. An entry missing, extra, out of order or of another type stops
// the read with SaveCursorMiss, so a record that closes had exactly the loader's keys, in order:
// distinct keys, so no key twice. Every other check of SaveStream::Read holds as well (counts
// against the bytes left, boolean bytes, nothing after the root record) and the same memory
// budget is charged for what Read would build, so a file a cursor reads whole is one that Read
// accepts too.
//
//   SaveCursor c(bytes);           // throws SaveError for a damaged header, end record or checksum
//   c.OpenRoot();
//   c.Key("level"); int16_t level = c.Int16();
//   c.CloseRecord();
//   c.Finish();
class SaveCursor {
 public:
  static constexpr int kMaxOpenRecords = 16;

  explicit SaveCursor(std::span<const uint8_t> file, size_t maxMemory = SaveStream::kMaxReadMemory);

  // Opens the root record; its entry count.
  uint32_t OpenRoot();
  // After the root record is closed: nothing may follow it.
  void Finish();

  // The next entry's key must be `key`. Always inlined: loaders pass literal keys, whose length
  // and bytes the compare is then made for.
  [[gnu::always_inline]] void Key(std::string_view key) {
    if (depth_ == 0) Miss("an entry outside any record");
    Open& open = Top();
    if (open.left == 0) Miss("an entry past the record's count");
    const uint16_t n = Le<uint16_t>();
    Need(n);
    if (n != key.size() || !SameBytes(at_, key.data(), n)) Miss("another key");
    Charge(n);
    at_ += n;
    --open.left;
  }
  // Whether the next entry's key is `key` (nothing is read).
  bool NextKeyIs(std::string_view key) const;
  // Entries of the innermost open record, and how many of them are not read yet.
  uint32_t RecordSize() const { return depth_ > 0 ? open_[depth_ - 1].size : 0; }
  uint32_t EntriesLeft() const { return depth_ > 0 ? open_[depth_ - 1].left : 0; }

  // Values. Each reads the type byte, which must be the one asked for.
  uint8_t Byte() { return Scalar<uint8_t>(SaveType::UInt8); }
  int16_t Int16() { return static_cast<int16_t>(Scalar<uint16_t>(SaveType::Int16)); }
  int32_t Int32() { return static_cast<int32_t>(Scalar<uint32_t>(SaveType::Int32)); }
  int64_t Int64() { return static_cast<int64_t>(Scalar<uint64_t>(SaveType::Int64)); }
  float Float() { return std::bit_cast<float>(Scalar<uint32_t>(SaveType::Float)); }
  bool Bool() {
    const uint8_t b = Scalar<uint8_t>(SaveType::Bool);
    if (b > 1) Miss("a boolean byte other than 0 or 1");
    return b == 1;
  }
  // A text, or nullopt for an absent one (Null). The view points into the file's bytes.
  std::optional<std::string_view> Text() {
    if (TakeNull()) return std::nullopt;
    Type(SaveType::Text);
    const uint32_t n = Le<uint32_t>();
    Need(n);
    Charge(n);
    std::string_view s(reinterpret_cast<const char*>(at_), n);
    at_ += n;
    return s;
  }
  // Reads an absent value (Null) if one is next; false, with nothing read, for any other.
  bool TakeNull() {
    Need(1);
    if (*at_ != static_cast<uint8_t>(SaveType::Null)) return false;
    ++at_;
    return true;
  }
  // A record value: opened, its entry count returned; close it with CloseRecord.
  uint32_t OpenRecord() {
    Type(SaveType::Record);
    return Push();
  }
  // Every entry of the innermost record must have been read.
  void CloseRecord() {
    if (depth_ == 0) Miss("no open record to close");
    if (open_[depth_ - 1].left != 0) Miss("entries the reader does not know");
    --depth_;
  }
  // A list value: its count; the caller reads that many values.
  uint32_t List();
  // A map value: its count of pairs; the caller reads that many key and value pairs.
  uint32_t Map();

  // Where the cursor stands in the file, for the messages.
  size_t Position() const { return static_cast<size_t>(at_ - file_); }
  [[noreturn]] void Miss(const char* what) const;

 private:
  struct Open {
    uint32_t size = 0;
    uint32_t left = 0;
  };

  size_t Left() const { return static_cast<size_t>(end_ - at_); }
  void Need(size_t n) const {
    if (n > Left()) Miss("a value past the end of the body");
  }
  // Charged as SaveStream::Read charges what it builds, so both refuse the same files.
  void Charge(size_t count, size_t bytesEach = 1) {
    const size_t bytes = count * bytesEach;  // count is below the file size: no overflow
    if (bytes > budget_) Miss("more memory than the read budget");
    budget_ -= bytes;
  }
  void Type(SaveType type) {
    Need(1);
    if (*at_ != static_cast<uint8_t>(type)) Miss("a value of another type");
    ++at_;
  }
  template <class T>
  T Le() {
    Need(sizeof(T));
    T v = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&v, at_, sizeof(T));
    } else {
      for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>(v | static_cast<T>(T{at_[i]} << (8 * i)));
    }
    at_ += sizeof(T);
    return v;
  }
  // Keys are short: compared eight bytes at a time in place rather than through a library call.
  [[gnu::always_inline]] static bool SameBytes(const uint8_t* a, const char* b, size_t n) {
    for (; n >= 8; a += 8, b += 8, n -= 8) {
      uint64_t x = 0, y = 0;
      std::memcpy(&x, a, 8);
      std::memcpy(&y, b, 8);
      if (x != y) return false;
    }
    for (size_t i = 0; i < n; ++i)
      if (a[i] != static_cast<uint8_t>(b[i])) return false;
    return true;
  }
  template <class T>
  T Scalar(SaveType type) {
    Type(type);
    return Le<T>();
  }
  Open& Top() { return open_[depth_ - 1]; }
  uint32_t Push();

  const uint8_t* file_;
  const uint8_t* at_;
  const uint8_t* end_;
  size_t budget_;
  int depth_ = 0;
  bool rootOpened_ = false;
  Open open_[kMaxOpenRecords];
};

}  // namespace Engine
