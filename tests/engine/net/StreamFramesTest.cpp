/*
 * Feeds a StreamFrameReader bytes, made by its static Write or set down by hand, and calls Next
 * until it stops returning Frame. As the hand-written bytes show, a frame is a four-byte
 * little-endian length, a kind byte and the body, and the length counts the kind byte too. The cap
 * given to the constructor limits the body alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/StreamFrames.h"

namespace Engine {
namespace {

using FrameKind = StreamFrameReader::Kind;
using FrameResult = StreamFrameReader::Result;

std::vector<uint8_t> FrameBytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(StreamFrames, FramesSplitAtEveryByteComeOutWholeAndInOrder) {
  std::vector<uint8_t> stream;
  StreamFrameReader::Write(stream, FrameKind::Data, FrameBytes("first"));
  // An empty body still makes a frame, of length 1 for its kind byte; a length of 0 is refused in
  // the next test.
  StreamFrameReader::Write(stream, FrameKind::Data, {});
  StreamFrameReader::Write(stream, FrameKind::Data, std::vector<uint8_t>(300, 7));
  const uint8_t reason = 7;
  StreamFrameReader::Write(stream, FrameKind::Goodbye, std::span<const uint8_t>(&reason, 1));

  StreamFrameReader reader(300);
  std::vector<std::pair<FrameKind, std::vector<uint8_t>>> frames;
  for (uint8_t byte : stream) {
    reader.Append(std::span<const uint8_t>(&byte, 1));
    FrameKind kind{};
    std::span<const uint8_t> body;
    FrameResult result;
    // The body is a span that owns nothing, so its bytes are copied before the reader is called
    // again.
    while ((result = reader.Next(kind, body)) == FrameResult::Frame)
      frames.emplace_back(kind, std::vector(body.begin(), body.end()));
    // A refusal would end the loop above as well, so what ended it is checked after each byte.
    ASSERT_EQ(result, FrameResult::NeedMore);
  }
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0].second, FrameBytes("first"));
  EXPECT_TRUE(frames[1].second.empty());
  EXPECT_EQ(frames[2].second.size(), 300u);
  EXPECT_EQ(frames[3].first, FrameKind::Goodbye);
  EXPECT_EQ(frames[3].second, std::vector<uint8_t>{7});
  EXPECT_EQ(reader.Buffered(), 0u);
}

TEST(StreamFrames, RefusesBadFramesAndStaysRefused) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    FrameResult expected;
  };
  const std::vector<Case> cases = {
      {"a length of zero", {0, 0, 0, 0, 0}, FrameResult::Malformed},
      {"an unknown kind", {2, 0, 0, 0, 9, 1}, FrameResult::Malformed},
      {"a goodbye without its reason", {1, 0, 0, 0, 1}, FrameResult::Malformed},
      {"a goodbye with two bytes", {3, 0, 0, 0, 1, 2, 3}, FrameResult::Malformed},
      // Refused on the header alone: the reader never waits for the body of a frame it would drop.
      {"a message one byte over the cap", {18, 0, 0, 0}, FrameResult::TooLong},
      {"the largest length", {0xff, 0xff, 0xff, 0xff}, FrameResult::TooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StreamFrameReader reader(16);
    reader.Append(c.bytes);
    FrameKind kind{};
    std::span<const uint8_t> body;
    EXPECT_EQ(reader.Next(kind, body), c.expected);
    std::vector<uint8_t> good;
    StreamFrameReader::Write(good, FrameKind::Data, FrameBytes("ok"));
    // A well-formed frame after the bad bytes must not bring the reader back.
    reader.Append(good);
    EXPECT_EQ(reader.Next(kind, body), c.expected);
  }
  StreamFrameReader reader(16);
  reader.Append(std::vector<uint8_t>{18, 0, 0, 0});
  FrameKind kind{};
  std::span<const uint8_t> body;
  reader.Next(kind, body);
  // The announced 18 less the kind byte: the reported size is the body's, comparable with the cap
  // of 16.
  EXPECT_EQ(reader.RefusedSize(), 17u);
}

TEST(StreamFrames, AMessageExactlyAtTheCapPasses) {
  StreamFrameReader reader(16);
  std::vector<uint8_t> stream;
  StreamFrameReader::Write(stream, FrameKind::Data, std::vector<uint8_t>(16, 1));
  reader.Append(stream);
  FrameKind kind{};
  std::span<const uint8_t> body;
  ASSERT_EQ(reader.Next(kind, body), FrameResult::Frame);
  EXPECT_EQ(body.size(), 16u);
}

}  // namespace
}  // namespace Engine
