#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/net/NetTypes.h"

namespace Engine {

// WebSocket frames (RFC 6455, section 5) on a byte stream, as the web-socket transport reads
// them. A client's frames must be masked and a server's must not be; fragments are joined into one
// message, with ping, pong and close frames allowed between them. The reader refuses a message
// over its cap as soon as a header announces it, so it never holds more than one capped message
// and one frame; reserved bits, unknown opcodes, non-minimal lengths, a text message (this
// transport carries binary ones) and fragments out of order are refused as malformed.
class WebSocketFrameReader {
 public:
  enum class Result : uint8_t { Message, Ping, Pong, Close, NeedMore, TooLong, Malformed };

  // `fromClient`: the frames come from a client (this is a server end), so they must be masked.
  WebSocketFrameReader(size_t maxMessageSize, bool fromClient)
      : maxMessageSize_(maxMessageSize), fromClient_(fromClient) {}

  void Append(std::span<const uint8_t> bytes);
  // The next whole message, or control frame's body, valid until the next Append or Next. After
  // TooLong or Malformed the stream cannot be followed any further and every later call says so.
  Result Next(std::span<const uint8_t>& body);
  // Why the stream was refused, for the log line.
  const std::string& Problem() const { return problem_; }
  // The close code to send for that refusal: 1009 (too big), 1003 (a text message) or 1002.
  uint16_t RefusalCode() const { return refusalCode_; }
  size_t MaxMessageSize() const { return maxMessageSize_; }
  size_t Buffered() const { return buffer_.size() - start_; }

 private:
  Result Refuse(Result result, uint16_t code, std::string problem);

  size_t maxMessageSize_;
  bool fromClient_;
  std::vector<uint8_t> buffer_;
  size_t start_ = 0;
  std::vector<uint8_t> message_;  // the fragments of the message under way
  std::vector<uint8_t> joined_;   // the last joined message, which Next handed out
  bool inMessage_ = false;
  Result broken_ = Result::NeedMore;
  uint16_t refusalCode_ = 0;
  std::string problem_;
};

namespace WebSocketFrames {

enum class Opcode : uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

// The longest body a control frame (close, ping, pong) may have.
inline constexpr size_t kMaxControlBody = 125;
// The most a frame's header takes: two bytes, an eight-byte length and a four-byte mask.
inline constexpr size_t kMaxHeaderBytes = 14;

// Appends one final frame. A client end masks it with `maskKey` (a fresh random key per frame).
void Write(std::vector<uint8_t>& out, Opcode opcode, std::span<const uint8_t> body, bool masked, uint32_t maskKey = 0);
// A close frame's body: the code for `reason` and no text.
std::vector<uint8_t> CloseBody(DisconnectReason reason);
uint16_t CloseCode(DisconnectReason reason);
// What a close frame's body says, as seen from here; a body of one byte is malformed (`valid`).
DisconnectReason Heard(std::span<const uint8_t> closeBody, bool& valid);

}  // namespace WebSocketFrames
}  // namespace Engine
