/*
 * Reads and writes WebSocket frames and maps disconnect reasons to close codes and back. Received
 * bytes go in through Append, and Next is then called until it returns NeedMore, handing out whole
 * messages and control frames. The reader keeps unread bytes in one buffer and gathers the pieces
 * of a fragmented message in another. The first violation is remembered and ends reading for good.
 * Neither side touches a socket: Write only appends to the caller's output.
 */
#include "engine/net/WebSocketFrames.h"

namespace Engine {

namespace {

constexpr uint8_t kFinal = 0x80;
constexpr uint8_t kReserved = 0x70;
constexpr uint8_t kOpcodeBits = 0x0f;
constexpr uint8_t kMaskBit = 0x80;
constexpr uint8_t kLengthBits = 0x7f;
// Lengths from 0 to 125 stand for themselves; 126 and 127 announce a 16-bit or a 64-bit length in
// the bytes that follow.
constexpr uint8_t kLength16 = 126;
constexpr uint8_t kLength64 = 127;

// The close codes of RFC 6455 (7.4.1) this transport sends, and the range for its own reasons:
// 4000 plus the reason's number.
constexpr uint16_t kNormalClosure = 1000;
constexpr uint16_t kGoingAway = 1001;
constexpr uint16_t kProtocolError = 1002;
constexpr uint16_t kUnsupportedData = 1003;
constexpr uint16_t kInvalidPayload = 1007;
constexpr uint16_t kPolicyViolation = 1008;
constexpr uint16_t kMessageTooBig = 1009;
constexpr uint16_t kOwnReasons = 4000;

// Bit 3 of the opcode marks the control frames: 8 close, 9 ping, 10 pong.
bool IsControl(uint8_t opcode) { return (opcode & 0x08) != 0; }

}  // namespace

void WebSocketFrameReader::Append(std::span<const uint8_t> bytes) {
  if (broken_ != Result::NeedMore) return;
  // Consumed bytes are removed only once they make up at least half of the buffer, so many small
  // frames do not each cost a move of all that follows them.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  // This may reallocate the buffer, and the erase above shifts it, so a body returned by Next has
  // to be used before the next Append.
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

// NeedMore in broken_ stands for "still healthy"; any other value makes Append ignore its input
// and Next repeat the same result.
WebSocketFrameReader::Result WebSocketFrameReader::Refuse(Result result, uint16_t code, std::string problem) {
  refusalCode_ = code;
  problem_ = std::move(problem);
  message_.clear();
  return broken_ = result;
}

// Parses one frame per turn of the loop and goes round again when a fragment does not complete its
// message. `start_` moves only past a whole frame, so after NeedMore the same header is simply
// parsed afresh. `body` points into the reader's own buffers and holds until the next Append or
// Next.
WebSocketFrameReader::Result WebSocketFrameReader::Next(std::span<const uint8_t>& body) {
  for (;;) {
    if (broken_ != Result::NeedMore) return broken_;
    const size_t left = buffer_.size() - start_;
    if (left < 2) return Result::NeedMore;
    uint8_t* p = buffer_.data() + start_;
    const bool final = (p[0] & kFinal) != 0;
    const uint8_t opcode = p[0] & kOpcodeBits;
    const bool masked = (p[1] & kMaskBit) != 0;
    if ((p[0] & kReserved) != 0) return Refuse(Result::Malformed, kProtocolError, "a frame sets reserved bits");
    if (opcode != 0 && opcode != 1 && opcode != 2 && opcode != 8 && opcode != 9 && opcode != 10)
      return Refuse(Result::Malformed, kProtocolError, "a frame has the unknown opcode " + std::to_string(opcode));
    // Masking depends on direction: a client must mask every frame and a server none.
    if (masked != fromClient_)
      return Refuse(Result::Malformed, kProtocolError,
                    fromClient_ ? "a client's frame is not masked" : "a server's frame is masked");
    size_t header = 2;
    uint64_t length = p[1] & kLengthBits;
    if (length == kLength16) {
      if (left < 4) return Result::NeedMore;
      // Big-endian: the bytes 1 and 44 give 1 * 256 + 44 = 300. A value under 126 would have
      // fitted the short form and is refused.
      length = static_cast<uint64_t>(p[2]) << 8 | p[3];
      if (length < kLength16) return Refuse(Result::Malformed, kProtocolError, "a frame's length is not minimal");
      header = 4;
    } else if (length == kLength64) {
      if (left < 10) return Result::NeedMore;
      length = 0;
      for (int i = 0; i < 8; ++i) length = length << 8 | p[2 + i];
      // With the top bit ruled out, adding the bytes already gathered below cannot wrap around 64
      // bits.
      if ((length >> 63) != 0) return Refuse(Result::Malformed, kProtocolError, "a frame's length sets its top bit");
      if (length <= 0xffff) return Refuse(Result::Malformed, kProtocolError, "a frame's length is not minimal");
      header = 10;
    }
    if (IsControl(opcode)) {
      if (!final) return Refuse(Result::Malformed, kProtocolError, "a control frame is fragmented");
      if (length > WebSocketFrames::kMaxControlBody)
        return Refuse(Result::Malformed, kProtocolError, "a control frame is over 125 bytes");
    } else {
      // Opcode 0 continues a message and any other data opcode starts one, so each must agree with
      // whether a message is open.
      if (opcode == 0 && !inMessage_)
        return Refuse(Result::Malformed, kProtocolError, "a continuation frame starts no message");
      if (opcode != 0 && inMessage_)
        return Refuse(Result::Malformed, kProtocolError, "a new message starts inside a fragmented one");
      if (opcode == 1) return Refuse(Result::Malformed, kUnsupportedData, "a text message (only binary ones are read)");
      // Counts the fragments gathered so far and is checked from the header alone, so an oversized
      // message is refused before its body is buffered.
      const uint64_t whole = message_.size() + length;
      if (whole > maxMessageSize_)
        return Refuse(Result::TooLong, kMessageTooBig,
                      "a message of at least " + std::to_string(whole) + " bytes is over the cap of " +
                          std::to_string(maxMessageSize_));
    }
    const size_t maskAt = header;
    if (masked) header += 4;
    // The header is compared first because the subtraction is unsigned and would wrap if fewer
    // bytes than the header were there.
    if (left < header || left - header < length) return Result::NeedMore;
    uint8_t* data = p + header;
    const auto size = static_cast<size_t>(length);
    // Unmasked in place, which must happen just once per frame as a second XOR would restore the
    // mask. That holds because the frame is complete here and `start_` moves past it right after.
    if (masked) {
      const uint8_t* key = p + maskAt;
      for (size_t i = 0; i < size; ++i) data[i] ^= key[i & 3];
    }
    start_ += header + size;
    const std::span<const uint8_t> frame(data, size);
    // A control frame may arrive between the fragments of a message; it returns here without
    // touching what has been gathered.
    if (IsControl(opcode)) {
      body = frame;
      if (opcode == 8) return Result::Close;
      return opcode == 9 ? Result::Ping : Result::Pong;
    }
    // A message in a single frame is handed out straight from the buffer, without a copy.
    if (final && !inMessage_) {
      body = frame;
      return Result::Message;
    }
    message_.insert(message_.end(), frame.begin(), frame.end());
    // A flag of its own is needed, since a first fragment may be empty and leave message_ empty
    // while the message is open.
    inMessage_ = !final;
    if (final) {
      // Held until the next call, which clears it before reading on.
      joined_.swap(message_);
      message_.clear();
      body = joined_;
      return Result::Message;
    }
  }
}

namespace WebSocketFrames {

// Appends one unfragmented frame after whatever `out` already holds. The shortest length form is
// chosen, as Next refuses any other: 125 takes one byte, 300 becomes 126, 1, 44, and 70000 takes
// 127 and eight bytes.
void Write(std::vector<uint8_t>& out, Opcode opcode, std::span<const uint8_t> body, bool masked, uint32_t maskKey) {
  out.push_back(static_cast<uint8_t>(kFinal | static_cast<uint8_t>(opcode)));
  const uint8_t maskBit = masked ? kMaskBit : 0;
  const uint64_t length = body.size();
  if (length < kLength16) {
    out.push_back(static_cast<uint8_t>(maskBit | length));
  } else if (length <= 0xffff) {
    out.push_back(maskBit | kLength16);
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.push_back(static_cast<uint8_t>(length));
  } else {
    out.push_back(maskBit | kLength64);
    for (int i = 7; i >= 0; --i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
  }
  if (!masked) {
    out.insert(out.end(), body.begin(), body.end());
    return;
  }
  // The key goes out high byte first, and body byte i is XORed with key byte i mod 4, which is how
  // Next undoes it.
  const uint8_t key[4] = {static_cast<uint8_t>(maskKey >> 24), static_cast<uint8_t>(maskKey >> 16),
                          static_cast<uint8_t>(maskKey >> 8), static_cast<uint8_t>(maskKey)};
  out.insert(out.end(), key, key + 4);
  // An index rather than a pointer, since the insert below may reallocate the vector.
  const size_t at = out.size();
  out.insert(out.end(), body.begin(), body.end());
  for (size_t i = 0; i < body.size(); ++i) out[at + i] ^= key[i & 3];
}

uint16_t CloseCode(DisconnectReason reason) {
  switch (reason) {
    case DisconnectReason::None:
    case DisconnectReason::DisconnectPeerCalled: return kNormalClosure;
    case DisconnectReason::ServerStopped: return kGoingAway;
    case DisconnectReason::MalformedData: return kProtocolError;
    // Reasons without a standard code travel as 4000 plus their number, which Heard turns back.
    default: return static_cast<uint16_t>(kOwnReasons + static_cast<uint16_t>(reason));
  }
}

std::vector<uint8_t> CloseBody(DisconnectReason reason) {
  const uint16_t code = CloseCode(reason);
  return {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
}

DisconnectReason Heard(std::span<const uint8_t> closeBody, bool& valid) {
  // A close body is either empty or starts with a two-byte code, so exactly one byte is invalid.
  // The reason returned is then still RemoteConnectionClose.
  valid = closeBody.size() != 1;
  if (closeBody.size() < 2) return DisconnectReason::RemoteConnectionClose;
  const uint16_t code = static_cast<uint16_t>(closeBody[0] << 8 | closeBody[1]);
  switch (code) {
    case kGoingAway: return DisconnectReason::ServerStopped;
    case kProtocolError:
    case kUnsupportedData:
    case kInvalidPayload:
    case kPolicyViolation:
    case kMessageTooBig: return DisconnectReason::MalformedData;
    default: break;
  }
  // Only codes that map to a known reason are cast. 4000 itself, larger numbers and codes not
  // listed above, 1000 among them, end as RemoteConnectionClose.
  if (code > kOwnReasons && code <= kOwnReasons + static_cast<uint16_t>(kLastDisconnectReason)) {
    const auto reason = static_cast<DisconnectReason>(code - kOwnReasons);
    // DisconnectPeerCalled describes the sender's side, so it too is reported as a remote close.
    if (reason != DisconnectReason::DisconnectPeerCalled) return reason;
  }
  return DisconnectReason::RemoteConnectionClose;
}

}  // namespace WebSocketFrames
}  // namespace Engine
