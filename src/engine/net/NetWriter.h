#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "engine/net/NetTypes.h"

namespace Engine {

// Builds one message: little-endian fixed widths, packed (variable-length) integers, strings as an
// int32 UTF-8 byte count and the bytes. The writer also says whom the bytes are for, so a record
// can leave out fields meant only for its object's owner.
class NetWriter {
 public:
  NetWriter() { bytes_.reserve(256); }

  void Reset() { bytes_.clear(); }
  size_t Length() const { return bytes_.size(); }
  const uint8_t* Data() const { return bytes_.data(); }
  std::span<const uint8_t> Bytes() const { return {bytes_.data(), bytes_.size()}; }
  // Cuts the message back to `length` bytes (to rewrite a tail for another receiver).
  void Truncate(size_t length) {
    if (length < bytes_.size()) bytes_.resize(length);
  }

  void WriteByte(uint8_t v) { bytes_.push_back(v); }
  void WriteBool(bool v) { bytes_.push_back(v ? 1 : 0); }
  void WriteInt8(int8_t v) { bytes_.push_back(static_cast<uint8_t>(v)); }
  void WriteUInt8(uint8_t v) { bytes_.push_back(v); }
  void WriteInt16(int16_t v) { WriteLE(static_cast<uint16_t>(v)); }
  void WriteUInt16(uint16_t v) { WriteLE(v); }
  void WriteInt32(int32_t v) { WriteLE(static_cast<uint32_t>(v)); }
  void WriteUInt32(uint32_t v) { WriteLE(v); }
  void WriteInt64(int64_t v) { WriteLE(static_cast<uint64_t>(v)); }
  void WriteUInt64(uint64_t v) { WriteLE(v); }
  void WriteFloat(float v) { WriteLE(std::bit_cast<uint32_t>(v)); }
  void WriteDouble(double v) { WriteLE(std::bit_cast<uint64_t>(v)); }

  // Packed unsigned: 0-240 one byte; 241-2287 two; 2288-67823 three (249 first); larger values
  // 247 + n followed by the n bytes (3 to 8) least significant first.
  void WritePackedUInt(uint64_t v);
  // Zig-zag of an int32 (0, -1, 1, -2 -> 0, 1, 2, 3), then packed unsigned.
  void WritePackedInt(int32_t v);
  // The int16 widened to int32, zig-zag, packed.
  void WritePackedShort(int16_t v) { WritePackedInt(v); }
  // Zig-zag of an int64, packed.
  void WritePackedLong(int64_t v);

  // int32 byte count, then the UTF-8 bytes; the empty text is the count 0 alone.
  void WriteString(std::string_view v);
  void WriteBytes(std::span<const uint8_t> v) { bytes_.insert(bytes_.end(), v.begin(), v.end()); }
  void WriteBytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }

  // Generic: any type with a NetSerializer (NetSerializer.h).
  template <class T>
  void Write(const T& value);

  // The connection this message is being written for (kNoConnection: everybody / not known) and
  // the owner of the object whose data it carries.
  ConnectionId TargetConnection() const { return targetConnection_; }
  ConnectionId ObjectOwner() const { return objectOwner_; }
  // True when the receiver owns the object, or when the receiver is not known (writing for the
  // owner's own use, a save or a whole record).
  bool IsForObjectOwner() const { return targetConnection_ == kNoConnection || targetConnection_ == objectOwner_; }
  void SetTarget(ConnectionId target, ConnectionId objectOwner) {
    targetConnection_ = target;
    objectOwner_ = objectOwner;
  }

 private:
  template <class U>
  void WriteLE(U v) {
    uint8_t b[sizeof(U)];
    for (size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
    bytes_.insert(bytes_.end(), b, b + sizeof(U));
  }

  std::vector<uint8_t> bytes_;
  ConnectionId targetConnection_ = kNoConnection;
  ConnectionId objectOwner_ = kNoConnection;
};

}  // namespace Engine
