/*
 * Cuts a byte stream into frames: a 4-byte little-endian length, a kind byte, then the body.
 * Append adds whatever arrived, and Next is called until it stops returning Frame. The first bad
 * frame is remembered in broken_; from then on Append ignores input and Next repeats the same
 * result.
 */
#include "engine/net/StreamFrames.h"

namespace Engine {

void StreamFrameReader::Append(std::span<const uint8_t> bytes) {
  if (broken_ != Result::NeedMore) return;
  // What the caller has taken is dropped before the buffer grows, so it holds at most one frame
  // and what arrived after it.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

// The body points into buffer_, so it must be used or copied before the next Append, which may
// move the bytes.
StreamFrameReader::Result StreamFrameReader::Next(Kind& kind, std::span<const uint8_t>& body) {
  if (broken_ != Result::NeedMore) return broken_;
  const size_t left = buffer_.size() - start_;
  if (left < 4) return Result::NeedMore;
  const uint8_t* p = buffer_.data() + start_;
  const uint32_t length = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  if (length == 0) return broken_ = Result::Malformed;
  // Judged from the length alone, so an oversized frame is refused before its body is collected.
  if (length - 1 > maxMessageSize_) {
    refusedSize_ = length - 1;
    return broken_ = Result::TooLong;
  }
  if (left - 4 < length) return Result::NeedMore;
  const uint8_t kindByte = p[4];
  const std::span<const uint8_t> rest(p + kHeaderBytes, length - 1);
  if (kindByte == static_cast<uint8_t>(Kind::Data)) {
    kind = Kind::Data;
  } else if (kindByte == static_cast<uint8_t>(Kind::Goodbye) && rest.size() == 1) {
    kind = Kind::Goodbye;
  } else {
    return broken_ = Result::Malformed;
  }
  body = rest;
  start_ += 4 + length;
  return Result::Frame;
}

void StreamFrameReader::Write(std::vector<uint8_t>& out, Kind kind, std::span<const uint8_t> body) {
  // The length counts the kind byte too: a 3-byte body gives 4, and Next then moves on by 4 + 4 =
  // 8 bytes.
  const uint32_t length = static_cast<uint32_t>(body.size() + 1);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
  out.push_back(static_cast<uint8_t>(kind));
  out.insert(out.end(), body.begin(), body.end());
}

}  // namespace Engine
