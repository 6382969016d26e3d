#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// Messages on a byte stream (the TLS transport): each frame is a 32-bit little-endian length,
// then that many bytes: a kind byte and the kind's body. Data frames carry one message; a goodbye
// carries the one-byte reason the sender closed with. The reader keeps what it was given until a
// whole frame is in, and refuses a frame whose message is over its cap as soon as the length
// arrives, so a peer can never make it hold more than one capped frame.
class StreamFrameReader {
 public:
  enum class Kind : uint8_t { Data = 0, Goodbye = 1 };
  enum class Result : uint8_t { Frame, NeedMore, TooLong, Malformed };

  static constexpr size_t kHeaderBytes = 5;  // the length and the kind byte

  explicit StreamFrameReader(size_t maxMessageSize) : maxMessageSize_(maxMessageSize) {}

  void Append(std::span<const uint8_t> bytes);
  // The next whole frame: its kind and body, valid until the next Append or Next. After TooLong
  // or Malformed the stream cannot be followed any further and every later call says so again.
  Result Next(Kind& kind, std::span<const uint8_t>& body);
  // The announced message size of the frame refused as TooLong.
  uint64_t RefusedSize() const { return refusedSize_; }
  size_t MaxMessageSize() const { return maxMessageSize_; }
  size_t Buffered() const { return buffer_.size() - start_; }

  // Appends one frame to `out`.
  static void Write(std::vector<uint8_t>& out, Kind kind, std::span<const uint8_t> body);

 private:
  size_t maxMessageSize_;
  std::vector<uint8_t> buffer_;
  size_t start_ = 0;
  uint64_t refusedSize_ = 0;
  Result broken_ = Result::NeedMore;  // TooLong or Malformed once the stream is lost
};

}  // namespace Engine
