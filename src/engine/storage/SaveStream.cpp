/*
 * Turns a tree of records into the framed bytes of a save file and back. Writing appends header,
 * root record and end record to one vector, with Record and Value calling each other for nested
 * values. Reading takes two steps: CheckFrame vets version, length and checksum, then a Reader
 * confined to the body builds the tree, testing counts against the bytes left and charging one
 * budget before it allocates. Both sides count nesting the same way, from 0 at the root, so they
 * accept the same depths.
 */
#include "engine/storage/SaveStream.h"

#include <bit>
#include <limits>
#include <string>

#include "engine/storage/SaveKeySet.h"
#include "engine/util/Crc32.h"

namespace Engine {

namespace {

constexpr uint8_t kMagic[4] = {'R', 'H', 'S', 'V'};
constexpr uint8_t kEndKind = 0xFF;
// Smallest encodings, to check counts against the bytes left before reserving anything.
constexpr size_t kMinEntryBytes = 2 + 1;  // empty key, null value
constexpr size_t kMinValueBytes = 1;      // null value

[[noreturn]] void FailAt(const std::string& what, size_t at) {
  throw SaveFormatError("save file corrupt at byte " + std::to_string(at) + ": " + what);
}

// Appends to the caller's vector, held by reference, so that vector must outlive the writer. Bytes
// already appended stay there when a later value throws.
class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}

  void U8(uint8_t v) { out_.push_back(v); }
  void U16(uint16_t v) { Le(v, 2); }
  void U32(uint32_t v) { Le(v, 4); }
  void U64(uint64_t v) { Le(v, 8); }
  void Bytes(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }

  // The root has depth 0 and kMaxDepth itself is accepted: 64 passes, 65 throws. Lists and maps
  // add a level too, so a record inside a list of the root is at depth 2.
  void Record(const SaveRecord& record, int depth) {
    if (depth > SaveStream::kMaxDepth) throw SaveError("save record nested too deep");
    // Checked before any byte of this record is written, and `dup` is used before a nested record
    // calls on keys_ again.
    if (const std::string* dup = keys_.FindDuplicate(record.Entries()))
      throw SaveError("save record has key '" + *dup + "' twice");
    U32(Count(record.Size()));
    for (const SaveEntry& e : record.Entries()) {
      if (e.key.size() > std::numeric_limits<uint16_t>::max()) throw SaveError("save record key too long");
      U16(static_cast<uint16_t>(e.key.size()));
      Bytes(e.key);
      Value(e.value, depth);
    }
  }

  // Reader::Value must mirror this switch case by case. Signed numbers and floats travel as the
  // unsigned integer with the same bits: int8 -1 is written as 0xFF and cast back on reading.
  void Value(const SaveValue& v, int depth) {
    U8(static_cast<uint8_t>(v.Type()));
    switch (v.Type()) {
      case SaveType::Null: break;
      case SaveType::UInt8: U8(*v.If<uint8_t>()); break;
      case SaveType::Int8: U8(static_cast<uint8_t>(*v.If<int8_t>())); break;
      case SaveType::UInt16: U16(*v.If<uint16_t>()); break;
      case SaveType::Int16: U16(static_cast<uint16_t>(*v.If<int16_t>())); break;
      case SaveType::UInt32: U32(*v.If<uint32_t>()); break;
      case SaveType::Int32: U32(static_cast<uint32_t>(*v.If<int32_t>())); break;
      case SaveType::UInt64: U64(*v.If<uint64_t>()); break;
      case SaveType::Int64: U64(static_cast<uint64_t>(*v.If<int64_t>())); break;
      case SaveType::Float: U32(std::bit_cast<uint32_t>(*v.If<float>())); break;
      case SaveType::Double: U64(std::bit_cast<uint64_t>(*v.If<double>())); break;
      case SaveType::Bool: U8(*v.If<bool>() ? 1 : 0); break;
      case SaveType::Text: {
        const std::string& s = *v.If<std::string>();
        U32(Count(s.size()));
        Bytes(s);
        break;
      }
      case SaveType::Record: Record(*v.If<SaveRecord>(), depth + 1); break;
      case SaveType::List: {
        const SaveList& list = *v.If<SaveList>();
        if (depth + 1 > SaveStream::kMaxDepth) throw SaveError("save list nested too deep");
        U32(Count(list.size()));
        for (const SaveValue& item : list) Value(item, depth + 1);
        break;
      }
      case SaveType::Map: {
        const SaveMap& map = *v.If<SaveMap>();
        if (depth + 1 > SaveStream::kMaxDepth) throw SaveError("save map nested too deep");
        // Both vectors are public and can be filled separately; the loop below indexes the two by
        // the key count.
        if (map.keys.size() != map.values.size()) throw SaveError("save map with unpaired keys");
        U32(Count(map.Size()));
        for (size_t i = 0; i < map.Size(); ++i) {
          Value(map.keys[i], depth + 1);
          Value(map.values[i], depth + 1);
        }
        break;
      }
    }
  }

 private:
  // Refuses a size that does not fit the u32 count field; a plain cast would store 2^32 + 1 as 1.
  static uint32_t Count(size_t n) {
    if (n > std::numeric_limits<uint32_t>::max()) throw SaveError("save value too large");
    return static_cast<uint32_t>(n);
  }
  // Shifting puts the lowest byte first whatever the machine's byte order: 0x1234 with `bytes` 2
  // appends 34 12.
  void Le(uint64_t v, int bytes) {
    uint8_t le[8];
    for (int i = 0; i < bytes; ++i) le[i] = static_cast<uint8_t>(v >> (8 * i));
    out_.insert(out_.end(), le, le + bytes);
  }
  std::vector<uint8_t>& out_;
  SaveKeySet keys_;
};

// A cursor over bytes it does not own. The default budget of 0 is enough for the frame checks,
// which read only fixed-width numbers and so charge nothing.
class Reader {
 public:
  // `base` is where `bytes` start in the file, for the messages.
  Reader(std::span<const uint8_t> bytes, const SaveAdapters* adapters, size_t base = 0, size_t budget = 0)
      : bytes_(bytes), adapters_(adapters), base_(base), budget_(budget) {}

  size_t Position() const { return pos_; }
  size_t Left() const { return bytes_.size() - pos_; }

  uint8_t U8() {
    Need(1);
    return bytes_[pos_++];
  }
  uint16_t U16() { return static_cast<uint16_t>(Le(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Le(4)); }
  uint64_t U64() { return Le(8); }
  std::string Bytes(size_t n) {
    // Before the charge, so a length running past the end is reported as truncation rather than as
    // a memory limit.
    Need(n);
    Charge(n, 1);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
  }

  SaveRecord Record(int depth) {
    if (depth > SaveStream::kMaxDepth) Fail("records nested too deep");
    SaveRecord record(adapters_);
    const uint32_t count = U32();
    // Dividing avoids an overflowing product: with 10 bytes left, at most 3 entries of 3 bytes
    // fit. Passing is no proof that the entries are complete, so their own reads still check.
    if (count > Left() / kMinEntryBytes) Fail("record entry count larger than the file");
    // The look-up index a larger record may build later is charged here too.
    Charge(count, sizeof(SaveEntry) + sizeof(uint32_t));
    record.Reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
      std::string key = Bytes(U16());
      record.Add(std::move(key), Value(depth));
    }
    // Nested records have finished with keys_ by now, so one key set serves the whole tree.
    if (const std::string* dup = keys_.FindDuplicate(record.Entries())) Fail("record has key '" + *dup + "' twice");
    return record;
  }

  // Takes the type byte, then the payload it calls for. Scalars charge nothing here, because the
  // entry, list or map holding them has already paid for the SaveValue.
  SaveValue Value(int depth) {
    // Position of the type byte, so that the errors below point at the start of the value, not at
    // where reading stopped.
    const size_t at = pos_;
    const uint8_t type = U8();
    switch (static_cast<SaveType>(type)) {
      case SaveType::Null: return SaveValue();
      case SaveType::UInt8: return SaveValue(U8());
      case SaveType::Int8: return SaveValue(static_cast<int8_t>(U8()));
      case SaveType::UInt16: return SaveValue(U16());
      case SaveType::Int16: return SaveValue(static_cast<int16_t>(U16()));
      case SaveType::UInt32: return SaveValue(U32());
      case SaveType::Int32: return SaveValue(static_cast<int32_t>(U32()));
      case SaveType::UInt64: return SaveValue(U64());
      case SaveType::Int64: return SaveValue(static_cast<int64_t>(U64()));
      case SaveType::Float: return SaveValue(std::bit_cast<float>(U32()));
      case SaveType::Double: return SaveValue(std::bit_cast<double>(U64()));
      case SaveType::Bool: {
        const uint8_t b = U8();
        if (b > 1) Fail("boolean byte " + std::to_string(b), at);
        return SaveValue(b == 1);
      }
      case SaveType::Text: return SaveValue(Bytes(U32()));
      case SaveType::Record: return SaveValue(Record(depth + 1));
      case SaveType::List: {
        if (depth + 1 > SaveStream::kMaxDepth) Fail("lists nested too deep", at);
        const uint32_t count = U32();
        if (count > Left() / kMinValueBytes) Fail("list count larger than the file", at);
        Charge(count, sizeof(SaveValue));
        SaveList list;
        list.reserve(count);
        for (uint32_t i = 0; i < count; ++i) list.push_back(Value(depth + 1));
        return SaveValue(std::move(list));
      }
      case SaveType::Map: {
        if (depth + 1 > SaveStream::kMaxDepth) Fail("maps nested too deep", at);
        const uint32_t count = U32();
        // A pair takes at least two type bytes: 9 bytes left allow at most 4 pairs.
        if (count > Left() / (2 * kMinValueBytes)) Fail("map count larger than the file", at);
        Charge(count, 2 * sizeof(SaveValue));
        SaveMap map;
        map.keys.reserve(count);
        map.values.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
          // Read in its own statement, because C++ leaves the evaluation order of function
          // arguments open and the key comes first in the file.
          SaveValue k = Value(depth + 1);
          map.Add(std::move(k), Value(depth + 1));
        }
        return SaveValue(std::move(map));
      }
    }
    // Reached only by a type byte without a case above, since each case returns or throws.
    Fail("unknown value type " + std::to_string(type), at);
  }

  [[noreturn]] void Fail(const std::string& what) const { Fail(what, pos_); }
  // `at` counts from the start of this reader's span; adding base_ turns it into a position in the
  // file.
  [[noreturn]] void Fail(const std::string& what, size_t at) const { FailAt(what, base_ + at); }

 private:
  void Need(size_t n) const {
    if (n > Left())
      throw SaveFormatError("save file truncated: " + std::to_string(n) + " bytes needed at byte " +
                            std::to_string(base_ + pos_) + ", " + std::to_string(Left()) + " left");
  }
  // Charged before the allocation it stands for, so a refused read never makes it.
  void Charge(size_t count, size_t bytesEach) {
    const size_t bytes = count * bytesEach;  // count is below the file size: no overflow
    if (bytes > budget_)
      throw SaveLimitError("save file needs more than " + std::to_string(limit_) +
                           " bytes of memory to read (at byte " + std::to_string(base_ + pos_) + ")");
    // Nothing is given back later, so the budget bounds the sum of all charges of one read, not
    // the largest one.
    budget_ -= bytes;
  }
  uint64_t Le(int n) {
    Need(static_cast<size_t>(n));
    uint64_t v = 0;
    // Widened before the shift: a uint8_t would be promoted to int, too narrow for the shifts of
    // up to 56 bits that U64 needs.
    for (int i = 0; i < n; ++i) v |= uint64_t(bytes_[pos_ + i]) << (8 * i);
    pos_ += static_cast<size_t>(n);
    return v;
  }

  std::span<const uint8_t> bytes_;
  const SaveAdapters* adapters_;
  size_t base_;
  size_t budget_;
  // Keeps the starting budget for the error message while budget_ shrinks. It is initialised from
  // budget_ and so must be declared after it.
  size_t limit_ = budget_;
  size_t pos_ = 0;
  SaveKeySet keys_;
};

}  // namespace

void SaveStream::Write(const SaveRecord& root, std::vector<uint8_t>& out) {
  // `out` may already hold bytes; the checksum must cover only what is appended from here.
  const size_t start = out.size();
  Writer w(out);
  for (uint8_t m : kMagic) w.U8(m);
  w.U16(kVersion);
  // An index rather than a pointer, since the vector may reallocate while the body is appended.
  const size_t lengthAt = out.size();
  w.U32(0);  // body length, filled in below
  const size_t bodyAt = out.size();
  w.U8(kRootKind);
  w.Record(root, 0);
  const size_t bodyLength = out.size() - bodyAt;
  if (bodyLength > std::numeric_limits<uint32_t>::max()) throw SaveError("save file too large");
  // Filled in before the checksum is taken, because the checksum covers the header too.
  for (int i = 0; i < 4; ++i) out[lengthAt + i] = static_cast<uint8_t>(bodyLength >> (8 * i));
  const uint32_t crc = Crc32(std::span<const uint8_t>(out).subspan(start, out.size() - start));
  w.U8(kEndKind);
  w.U32(crc);
}

std::vector<uint8_t> SaveStream::Write(const SaveRecord& root) {
  std::vector<uint8_t> out;
  Write(root, out);
  return out;
}

SaveStream::Frame SaveStream::CheckFrame(std::span<const uint8_t> bytes) {
  Reader header(bytes, nullptr);
  // Testing the size here makes an input under 4 bytes, even an empty one, fail as "not a save
  // file" instead of as truncated.
  for (uint8_t m : kMagic)
    if (bytes.size() < sizeof kMagic || header.U8() != m) throw SaveFormatError("not a save file (no save header)");
  const uint16_t version = header.U16();
  // Tested ahead of length and checksum, so a file of another version is reported as such and not
  // as corrupt.
  if (version != kVersion) throw SaveVersionError(version);
  const uint32_t bodyLength = header.U32();
  const size_t bodyAt = header.Position();
  // The first test keeps the unsigned subtraction from wrapping. The 5 bytes are the end kind and
  // the CRC: with 14 bytes left, a body of 10 leaves 4 and is refused. A larger remainder passes.
  if (bodyLength > header.Left() || header.Left() - bodyLength < 5)
    throw SaveFormatError("save file truncated: " + std::to_string(bodyAt + bodyLength + 5) + " bytes expected, " +
                          std::to_string(bytes.size()) + " present");
  const size_t endAt = bodyAt + bodyLength;
  // Given endAt as its base, so its messages name positions in the whole file.
  Reader tail(bytes.subspan(endAt), nullptr, endAt);
  if (tail.U8() != kEndKind) FailAt("no end record after the root record", endAt);
  if (tail.U32() != Crc32(bytes.subspan(0, endAt))) throw SaveFormatError("save file corrupt: checksum mismatch");
  return Frame{bodyAt, bodyLength};
}

SaveRecord SaveStream::Read(std::span<const uint8_t> bytes, const SaveAdapters* adapters, size_t maxMemory) {
  // The header, the end record and the checksum are checked before the body is parsed, so a
  // damaged file fails before anything is built from it.
  const Frame frame = CheckFrame(bytes);
  // Confined to the body, so no count or length inside it can reach into the end record.
  Reader body(bytes.subspan(frame.bodyAt, frame.bodyLength), adapters, frame.bodyAt, maxMemory);
  if (body.U8() != kRootKind) FailAt("no root record", frame.bodyAt);
  SaveRecord root = body.Record(0);
  // The declared body length must match the parsed record exactly; only bytes after the end record
  // are tolerated.
  if (body.Left() != 0) body.Fail("bytes between the root record and the end record");
  return root;
}

}  // namespace Engine
