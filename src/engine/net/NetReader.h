#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "engine/net/DecodeError.h"
#include "engine/net/NetTypes.h"

namespace Engine {

// Reads what NetWriter wrote. Every read is bounds-checked: running short, a length or count
// larger than the bytes left or than its cap raises DecodeError; it never returns zeros.
class NetReader {
 public:
  static constexpr size_t kDefaultMaxString = 1u << 20;
  static constexpr size_t kDefaultMaxCount = 1u << 20;

  NetReader() = default;
  explicit NetReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  std::span<const uint8_t> RemainingBytes() const { return bytes_.subspan(pos_); }
  // Fails unless every byte was read (a message with trailing bytes was not what was expected).
  void ExpectEnd() const;

  uint8_t ReadByte() {
    Need(1);
    return bytes_[pos_++];
  }
  bool ReadBool() { return ReadByte() != 0; }  // any non-zero byte is true
  int8_t ReadInt8() { return static_cast<int8_t>(ReadByte()); }
  uint8_t ReadUInt8() { return ReadByte(); }
  int16_t ReadInt16() { return static_cast<int16_t>(ReadLE<uint16_t>()); }
  uint16_t ReadUInt16() { return ReadLE<uint16_t>(); }
  int32_t ReadInt32() { return static_cast<int32_t>(ReadLE<uint32_t>()); }
  uint32_t ReadUInt32() { return ReadLE<uint32_t>(); }
  int64_t ReadInt64() { return static_cast<int64_t>(ReadLE<uint64_t>()); }
  uint64_t ReadUInt64() { return ReadLE<uint64_t>(); }
  float ReadFloat() { return std::bit_cast<float>(ReadLE<uint32_t>()); }
  double ReadDouble() { return std::bit_cast<double>(ReadLE<uint64_t>()); }

  uint64_t ReadPackedULong() {
    if (pos_ < bytes_.size() && bytes_[pos_] <= 240) return bytes_[pos_++];
    return ReadPackedLarge();
  }
  // The 32-bit readers keep the low 32 bits.
  uint32_t ReadPackedUInt() { return static_cast<uint32_t>(ReadPackedULong()); }
  int32_t ReadPackedInt() {
    const uint32_t z = ReadPackedUInt();
    return static_cast<int32_t>((z >> 1) ^ (0u - (z & 1u)));
  }
  int16_t ReadPackedShort() { return static_cast<int16_t>(ReadPackedInt()); }
  int64_t ReadPackedLong() {
    const uint64_t z = ReadPackedULong();
    return static_cast<int64_t>((z >> 1) ^ (0ull - (z & 1ull)));
  }

  // A count of 0 or less is the empty text; a count over the bytes left or `maxBytes` fails.
  std::string ReadString(size_t maxBytes = kDefaultMaxString);
  // An int32 element count: negative fails, and so does a count whose elements (at least
  // `minElementBytes` each) cannot fit in the bytes left, or one over `maxCount`.
  int32_t ReadCount(size_t minElementBytes = 1, size_t maxCount = kDefaultMaxCount);
  // Checks a count read in another width (a byte, an int16, a packed integer) the same way.
  void CheckCount(uint64_t count, size_t minElementBytes = 1, size_t maxCount = kDefaultMaxCount) const;
  std::span<const uint8_t> ReadBytes(size_t count) {
    Need(count);
    auto out = bytes_.subspan(pos_, count);
    pos_ += count;
    return out;
  }

  template <class T>
  T Read();
  template <class T>
  void Read(T& out);

  // The connection the bytes came from (kNoConnection for the server, or not known).
  ConnectionId SenderConnection() const { return sender_; }
  void SetSender(ConnectionId sender) { sender_ = sender; }

 private:
  void Need(size_t n) const {
    if (n > Remaining()) Fail(n);
  }
  [[noreturn]] void Fail(size_t n) const;
  // The packed forms that take more than their first byte (or a short message).
  uint64_t ReadPackedLarge();
  template <class U>
  U ReadLE() {
    Need(sizeof(U));
    U v = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&v, bytes_.data() + pos_, sizeof(U));
    } else {
      for (size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(bytes_[pos_ + i]) << (8 * i));
    }
    pos_ += sizeof(U);
    return v;
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  ConnectionId sender_ = kNoConnection;
};

}  // namespace Engine
