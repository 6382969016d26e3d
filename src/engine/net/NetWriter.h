#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/NetTypes.h"

namespace Engine {

// Builds one message: little-endian fixed widths, packed (variable-length) integers, strings as an
// int32 UTF-8 byte count and the bytes. The writer also says whom the bytes are for, so a record
// can leave out fields meant only for its object's owner.
class NetWriter {
 public:
  NetWriter() { storage_.resize(kInitialCapacity); }
  NetWriter(const NetWriter&) = default;
  NetWriter& operator=(const NetWriter&) = default;
  // A writer moved from is empty and may be written again.
  NetWriter(NetWriter&& other) noexcept
      : storage_(std::move(other.storage_)),
        length_(std::exchange(other.length_, 0)),
        targetConnection_(other.targetConnection_),
        objectOwner_(other.objectOwner_) {}
  NetWriter& operator=(NetWriter&& other) noexcept {
    if (this == &other) return *this;
    storage_ = std::move(other.storage_);
    length_ = std::exchange(other.length_, 0);
    other.storage_.clear();
    targetConnection_ = other.targetConnection_;
    objectOwner_ = other.objectOwner_;
    return *this;
  }
  ~NetWriter() = default;

  void Reset() { length_ = 0; }
  size_t Length() const { return length_; }
  const uint8_t* Data() const { return storage_.data(); }
  std::span<const uint8_t> Bytes() const { return {storage_.data(), length_}; }
  // Cuts the message back to `length` bytes (to rewrite a tail for another receiver).
  void Truncate(size_t length) {
    if (length < length_) length_ = length;
  }
  // Makes room for `bytes` more without writing them (a writer that knows what is coming).
  void Reserve(size_t bytes) { Room(bytes); }

  void WriteByte(uint8_t v) {
    *Room(1) = v;
    ++length_;
  }
  void WriteBool(bool v) { WriteByte(v ? 1 : 0); }
  void WriteInt8(int8_t v) { WriteByte(static_cast<uint8_t>(v)); }
  void WriteUInt8(uint8_t v) { WriteByte(v); }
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
  void WritePackedUInt(uint64_t v) { length_ += PutPacked(Room(kMaxPackedBytes), v); }
  // Zig-zag of an int32 (0, -1, 1, -2 -> 0, 1, 2, 3), then packed unsigned.
  void WritePackedInt(int32_t v) { WritePackedUInt(ZigZag(v)); }
  // The int16 widened to int32, zig-zag, packed.
  void WritePackedShort(int16_t v) { WritePackedInt(v); }
  // Zig-zag of an int64, packed.
  void WritePackedLong(int64_t v) { WritePackedUInt((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }

  // Longest forms, for sizing a Run.
  static constexpr size_t kMaxPackedBytes = 9;
  static constexpr size_t kMaxPackedIntBytes = 5;    // any int32
  static constexpr size_t kMaxPackedShortBytes = 3;  // any int16

  // A run of fields written into room made once (BeginRun), each without a bounds check of its
  // own: for a record whose longest form is known. The run writes at most the bytes it asked
  // for; EndRun adds what it wrote to the message. Same bytes as the writer's own calls.
  class Run {
   public:
    void Byte(uint8_t v) { *out_++ = v; }
    void Bool(bool v) { *out_++ = v ? 1 : 0; }
    void Float(float v) { PutLE(std::bit_cast<uint32_t>(v)); }
    void Int16(int16_t v) { PutLE(static_cast<uint16_t>(v)); }
    void Int32(int32_t v) { PutLE(static_cast<uint32_t>(v)); }
    void PackedUInt(uint64_t v) { out_ += PutPacked(out_, v); }
    void PackedInt(int32_t v) { PackedUInt(ZigZag(v)); }
    void PackedShort(int16_t v) { PackedInt(v); }
    // The int32 count and the bytes; the run's room must hold 4 + v.size() for it.
    void String(std::string_view v) {
      PutLE(static_cast<uint32_t>(v.size()));
      if (!v.empty()) std::memcpy(out_, v.data(), v.size());
      out_ += v.size();
    }

   private:
    friend class NetWriter;
    explicit Run(uint8_t* out) : out_(out) {}
    template <class U>
    void PutLE(U v) {
      NetWriter::PutLE(out_, v);
      out_ += sizeof(U);
    }
    uint8_t* out_;
  };
  Run BeginRun(size_t maxBytes) { return Run(Room(maxBytes)); }
  void EndRun(const Run& run) { length_ = static_cast<size_t>(run.out_ - storage_.data()); }

  // int32 byte count, then the UTF-8 bytes; the empty text is the count 0 alone.
  void WriteString(std::string_view v);
  void WriteBytes(std::span<const uint8_t> v) { WriteBytes(v.data(), v.size()); }
  void WriteBytes(const void* data, size_t size) {
    if (size == 0) return;
    std::memcpy(Room(size), data, size);
    length_ += size;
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
  static constexpr size_t kInitialCapacity = 256;

  // Where the next `n` bytes go: the storage grows (at least doubling) when they do not fit.
  uint8_t* Room(size_t n) {
    if (storage_.size() - length_ < n) Grow(n);
    return storage_.data() + length_;
  }
  void Grow(size_t n);

  static uint32_t ZigZag(int32_t v) { return (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31); }
  // The packed form of `v` at `out` (room for kMaxPackedBytes); returns its length.
  static size_t PutPacked(uint8_t* out, uint64_t v) {
    if (v <= 240) {
      *out = static_cast<uint8_t>(v);
      return 1;
    }
    if (v <= 2287) {
      const uint64_t d = v - 240;
      out[0] = static_cast<uint8_t>((d >> 8) + 241);
      out[1] = static_cast<uint8_t>(d & 0xFF);
      return 2;
    }
    return PutPackedLarge(out, v);
  }
  // The three- to nine-byte forms.
  static size_t PutPackedLarge(uint8_t* out, uint64_t v);
  template <class U>
  static void PutLE(uint8_t* out, U v) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(out, &v, sizeof(U));
    } else {
      for (size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
    }
  }
  template <class U>
  void WriteLE(U v) {
    PutLE(Room(sizeof(U)), v);
    length_ += sizeof(U);
  }

  // The bytes written are the first `length_`; the rest is room, never read.
  std::vector<uint8_t> storage_;
  size_t length_ = 0;
  ConnectionId targetConnection_ = kNoConnection;
  ConnectionId objectOwner_ = kNoConnection;
};

}  // namespace Engine
