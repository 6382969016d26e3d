/*
 * Checks WebSocketFrameReader against frames built by hand, then against those of
 * WebSocketFrames::Write, and last the mapping between disconnect reasons and close codes. The
 * hand-built frames form a table: each row gives a stream, the side it comes from and the results
 * due, and ReadAll feeds it to a new reader both whole and a byte at a time. Building them without
 * the writer lets the table hold frames that break the protocol, and keeps a mistake shared by
 * writer and reader from hiding itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/WebSocketFrames.h"

namespace Engine {
namespace {

using Result = WebSocketFrameReader::Result;
using Bytes = std::vector<uint8_t>;

// The top bit of the first byte marks the last fragment of a message and the low four bits hold
// the opcode: kFin | 2 is 0x82, a whole binary message.
constexpr uint8_t kFin = 0x80;
constexpr uint8_t kMaskKey[4] = {0x37, 0xfa, 0x21, 0x3d};

// One frame as a peer would write it, by hand: `lengthForm` 0 picks the shortest length, 16 or
// 64 forces that form (the shorter form's value then is not minimal).
Bytes Frame(uint8_t first, bool masked, const Bytes& body, int lengthForm = 0, uint64_t announced = UINT64_MAX) {
  // UINT64_MAX stands for "announce the real size". Other values go into the header as they are
  // while the body stays the same, so a frame can claim 100001 bytes and carry none.
  const uint64_t length = announced == UINT64_MAX ? body.size() : announced;
  Bytes out{first};
  const uint8_t maskBit = masked ? 0x80 : 0;
  // In the seven-bit length field 126 and 127 announce a longer form, so 125 is the largest length
  // that fits there.
  if (lengthForm == 0 && length < 126) {
    out.push_back(static_cast<uint8_t>(maskBit | length));
  } else if (lengthForm == 16 || (lengthForm == 0 && length <= 0xffff)) {
    // The 16-bit form is big-endian: 300 becomes 126, 0x01, 0x2c, with 0x80 added to the 126 when
    // the frame is masked.
    out.push_back(maskBit | 126);
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.push_back(static_cast<uint8_t>(length));
  } else {
    out.push_back(maskBit | 127);
    // Eight bytes, highest first: 70000 is 0x11170 and ends in 0x01, 0x11, 0x70 after five zero
    // bytes.
    for (int i = 7; i >= 0; --i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
  }
  if (masked) out.insert(out.end(), kMaskKey, kMaskKey + 4);
  // The key follows the length and covers the body alone, its four bytes used in turn: the fifth
  // byte of "hello", 0x6f, meets kMaskKey[0] again and goes out as 0x58.
  for (size_t i = 0; i < body.size(); ++i) out.push_back(masked ? body[i] ^ kMaskKey[i & 3] : body[i]);
  return out;
}

Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// One row of the table. The checks on `lastBody`, and on `problem` together with `code`, run when
// the string is not empty; otherwise the row tests the results alone.
struct FrameCase {
  const char* name;
  // Also tells the reader which rule on masking holds: a client's frames must be masked and a
  // server's must not be.
  bool fromClient;
  Bytes stream;
  std::vector<Result> results;  // in order; the last is repeated at the end of the stream
  std::string lastBody;         // the body of the last Message, Ping or Close
  std::string problem;          // for a refusal: part of the log line's reason
  uint16_t code = 0;            // for a refusal: the close code to send
};

// Large enough for the 70000-byte body and for 65536 bytes in the writer test, both of which need
// the 64-bit length. The fragments over the cap carry 50000 and 50001 bytes: each passes alone,
// and the sum is one too many.
constexpr size_t kCap = 100000;

std::vector<FrameCase> FrameCases() {
  const Bytes big16(300, 0x5a);
  const Bytes big64(70000, 0xa5);
  // Control frames may stand between fragments and are reported at once, so the ping and pong come
  // out ahead of the message they interrupt, and "abcd" is the last body seen. In the close row,
  // 0x03 0xe8 is code 1000.
  return {
      {"a server's unmasked message",
       false,
       Frame(kFin | 2, false, Text("hi")),
       {Result::Message, Result::NeedMore},
       "hi",
       "",
       0},
      {"a client's masked message",
       true,
       Frame(kFin | 2, true, Text("hello")),
       {Result::Message, Result::NeedMore},
       "hello",
       "",
       0},
      {"an empty message", true, Frame(kFin | 2, true, {}), {Result::Message, Result::NeedMore}, "", "", 0},
      {"a client's unmasked frame",
       true,
       Frame(kFin | 2, false, Text("x")),
       {Result::Malformed},
       "",
       "not masked",
       1002},
      {"a server's masked frame", false, Frame(kFin | 2, true, Text("x")), {Result::Malformed}, "", "is masked", 1002},
      {"three fragments joined",
       true,
       Join({Frame(2, true, Text("ab")), Frame(0, true, Text("cd")), Frame(kFin | 0, true, Text("ef"))}),
       {Result::Message, Result::NeedMore},
       "abcdef",
       "",
       0},
      {"a ping and a pong between fragments",
       true,
       Join({Frame(2, true, Text("ab")), Frame(kFin | 9, true, Text("p")), Frame(kFin | 10, true, {}),
             Frame(kFin | 0, true, Text("cd"))}),
       {Result::Ping, Result::Pong, Result::Message, Result::NeedMore},
       "abcd",
       "",
       0},
      {"a 16-bit length",
       false,
       Frame(kFin | 2, false, big16),
       {Result::Message, Result::NeedMore},
       std::string(big16.begin(), big16.end()),
       "",
       0},
      {"a 64-bit length",
       true,
       Frame(kFin | 2, true, big64),
       {Result::Message, Result::NeedMore},
       std::string(big64.begin(), big64.end()),
       "",
       0},
      {"a 16-bit form for a short length",
       true,
       Frame(kFin | 2, true, Text("abc"), 16),
       {Result::Malformed},
       "",
       "not minimal",
       1002},
      {"a 64-bit form for a 16-bit length",
       false,
       Frame(kFin | 2, false, big16, 64),
       {Result::Malformed},
       "",
       "not minimal",
       1002},
      {"a length with its top bit set",
       false,
       Frame(kFin | 2, false, {}, 64, 1ull << 63),
       {Result::Malformed},
       "",
       "top bit",
       1002},
      {"a message over the cap, refused at its header",
       true,
       Frame(kFin | 2, true, {}, 64, kCap + 1),
       {Result::TooLong},
       "",
       "over the cap",
       1009},
      {"fragments that add up over the cap",
       false,
       Join({Frame(2, false, Bytes(kCap / 2, 1)), Frame(kFin | 0, false, Bytes(kCap / 2 + 1, 1))}),
       {Result::TooLong},
       "",
       "over the cap",
       1009},
      {"a reserved bit", true, Frame(kFin | 0x40 | 2, true, Text("x")), {Result::Malformed}, "", "reserved", 1002},
      {"the unknown opcode 3", true, Frame(kFin | 3, true, Text("x")), {Result::Malformed}, "", "opcode 3", 1002},
      {"the unknown control opcode 11", true, Frame(kFin | 11, true, {}), {Result::Malformed}, "", "opcode 11", 1002},
      {"a text message", true, Frame(kFin | 1, true, Text("x")), {Result::Malformed}, "", "text", 1003},
      {"a fragmented ping", true, Frame(9, true, Text("x")), {Result::Malformed}, "", "fragmented", 1002},
      {"a ping over 125 bytes", false, Frame(kFin | 9, false, Bytes(126, 0)), {Result::Malformed}, "", "125", 1002},
      {"a continuation that starts nothing",
       true,
       Frame(kFin | 0, true, Text("x")),
       {Result::Malformed},
       "",
       "starts no message",
       1002},
      {"a new message inside a fragmented one",
       true,
       Join({Frame(2, true, Text("a")), Frame(kFin | 2, true, Text("b"))}),
       {Result::Malformed},
       "",
       "inside",
       1002},
      {"a close with its code",
       false,
       Frame(kFin | 8, false, {0x03, 0xe8}),
       {Result::Close},
       std::string("\x03\xe8"),
       "",
       0},
      {"a truncated header", true, {0x82}, {Result::NeedMore}, "", "", 0},
      {"a truncated 64-bit length", true, {0x82, 0xff, 0, 0}, {Result::NeedMore}, "", "", 0},
      {"a truncated body",
       true,
       [] {
         // The header still announces five bytes and four are there, so the reader has to wait and
         // not refuse.
         Bytes f = Frame(kFin | 2, true, Text("hello"));
         f.pop_back();
         return f;
       }(),
       {Result::NeedMore},
       "",
       "",
       0},
  };
}

// Feeds the stream whole, then cut into single bytes (a TCP stream may be cut anywhere): the
// results are the same either way.
std::vector<Result> ReadAll(const Bytes& stream, size_t piece, std::string& lastBody, WebSocketFrameReader& reader) {
  std::vector<Result> seen;
  bool refused = false;
  for (size_t at = 0; at < stream.size() && !refused; at += piece) {
    // The last piece may be shorter than `piece`, and a subspan running past the end would be
    // undefined behaviour.
    reader.Append(std::span<const uint8_t>(stream).subspan(at, std::min(piece, stream.size() - at)));
    // Bounded so that a reader which returns a result without consuming its bytes fails the
    // comparison instead of looping for ever. No row yields more than three frames.
    for (int i = 0; i < 16; ++i) {
      std::span<const uint8_t> body;
      const Result r = reader.Next(body);
      // NeedMore is left out of the record here because how often it comes depends on the cutting;
      // that way both ways of feeding give the same list.
      if (r == Result::NeedMore) break;
      seen.push_back(r);
      if (r == Result::Message || r == Result::Ping || r == Result::Close) lastBody.assign(body.begin(), body.end());
      refused = r == Result::TooLong || r == Result::Malformed;
      // Leaves the inner loop, and `refused` then ends the outer one, so the rest of the stream is
      // not appended.
      if (refused) break;
    }
  }
  std::span<const uint8_t> body;
  // One more call after the feeding shows the state the reader is left in: NeedMore after good
  // frames, the same refusal again after a bad one.
  seen.push_back(reader.Next(body));
  return seen;
}

TEST(WebSocketFrameReader, ReadsAndRefusesTheTableOfFrames) {
  for (const FrameCase& c : FrameCases()) {
    // One more than the size still feeds the stream in one go, and keeps a stream of a single byte
    // from being labelled as the piece of 1.
    for (const size_t piece : {c.stream.size() + 1, size_t{1}}) {
      SCOPED_TRACE(std::string(c.name) + (piece == 1 ? ", a byte at a time" : ", whole"));
      WebSocketFrameReader reader(kCap, c.fromClient);
      std::string lastBody;
      std::vector<Result> seen = ReadAll(c.stream, piece, lastBody, reader);
      // A refusal is said again at the end; NeedMore at the end after frames is the expectation.
      std::vector<Result> expected = c.results;
      // ReadAll's closing call adds one result. Rows ending in NeedMore already list it; a row of
      // {Malformed} has to become {Malformed, Malformed}, and one of {Close} becomes {Close,
      // NeedMore}.
      if (expected.back() == Result::TooLong || expected.back() == Result::Malformed)
        expected.push_back(expected.back());
      if (expected.back() == Result::Close) expected.push_back(Result::NeedMore);
      EXPECT_EQ(seen, expected);
      if (!c.lastBody.empty()) {
        EXPECT_EQ(lastBody, c.lastBody);
      }
      if (!c.problem.empty()) {
        // Looks for a part of the text, so the wording around it may change without touching the
        // table.
        EXPECT_NE(reader.Problem().find(c.problem), std::string::npos) << reader.Problem();
        EXPECT_EQ(reader.RefusalCode(), c.code);
      }
      // A refused stream holds nothing more.
      if (!c.problem.empty()) {
        // This frame keeps the masking rule of its side, so the earlier refusal is the reason it
        // is not read.
        reader.Append(Frame(kFin | 2, c.fromClient, Text("after")));
        std::span<const uint8_t> body;
        EXPECT_EQ(reader.Next(body), expected.back());
      }
    }
  }
}

TEST(WebSocketFrameReader, ReadsWhatTheWriterWritesAtEveryLengthForm) {
  // The sizes on both sides of each change of form: 125 is the last seven-bit length, 126 the
  // first 16-bit one, 65535 the last of those and 65536 the first 64-bit one.
  for (const size_t size : {size_t{0}, size_t{125}, size_t{126}, size_t{65535}, size_t{65536}}) {
    for (const bool client : {true, false}) {
      SCOPED_TRACE(std::to_string(size) + (client ? " bytes from a client" : " bytes from a server"));
      Bytes body(size);
      // Neighbouring bytes differ and the pattern repeats after 256, so a body that is shifted or
      // unmasked out of step does not compare equal.
      for (size_t i = 0; i < size; ++i) body[i] = static_cast<uint8_t>(i * 7);
      Bytes stream;
      WebSocketFrames::Write(stream, WebSocketFrames::Opcode::Binary, body, client, 0x01020304u);
      // The second frame starts right where the first ends and has another key, so a wrong length
      // or a key kept from the first frame would spoil "next".
      WebSocketFrames::Write(stream, WebSocketFrames::Opcode::Binary, Text("next"), client, 0xdeadbeefu);
      WebSocketFrameReader reader(kCap, client);
      reader.Append(stream);
      std::span<const uint8_t> got;
      ASSERT_EQ(reader.Next(got), Result::Message);
      EXPECT_EQ(Bytes(got.begin(), got.end()), body);
      ASSERT_EQ(reader.Next(got), Result::Message);
      EXPECT_EQ(std::string(got.begin(), got.end()), "next");
      EXPECT_EQ(reader.Next(got), Result::NeedMore);
      EXPECT_EQ(reader.Buffered(), 0u);
    }
  }
}

// A reason this side closes with reaches the other as itself (or, for a plain close, as the far
// side having closed); a close from another implementation's codes maps to the nearest reason.
TEST(WebSocketFrames, CarryTheDisconnectReasonInTheCloseCode) {
  // What one side closes with and what the other side then reports. DisconnectPeerCalled is the
  // one row where the two differ.
  struct Row {
    DisconnectReason told;
    DisconnectReason heard;
  };
  for (const Row& row : {Row{DisconnectReason::DisconnectPeerCalled, DisconnectReason::RemoteConnectionClose},
                         Row{DisconnectReason::ServerStopped, DisconnectReason::ServerStopped},
                         Row{DisconnectReason::ConnectionRejected, DisconnectReason::ConnectionRejected},
                         Row{DisconnectReason::MalformedData, DisconnectReason::MalformedData},
                         Row{DisconnectReason::VersionMismatch, DisconnectReason::VersionMismatch},
                         Row{DisconnectReason::ReadyTimeout, DisconnectReason::ReadyTimeout}}) {
    SCOPED_TRACE(DisconnectReasonName(row.told));
    // Starts false, so the check below shows that Heard sets it.
    bool valid = false;
    EXPECT_EQ(WebSocketFrames::Heard(WebSocketFrames::CloseBody(row.told), valid), row.heard);
    EXPECT_TRUE(valid);
  }
  bool valid = false;
  // A close without a code is valid and counts as the far side having closed.
  EXPECT_EQ(WebSocketFrames::Heard(Bytes{}, valid), DisconnectReason::RemoteConnectionClose);
  EXPECT_TRUE(valid);
  // The code is two bytes, high byte first: 0x03f1 is 3 * 256 + 241 = 1009, which the reader also
  // gives for a message over the cap.
  EXPECT_EQ(WebSocketFrames::Heard(Bytes{0x03, 0xf1}, valid), DisconnectReason::MalformedData);          // 1009
  EXPECT_EQ(WebSocketFrames::Heard(Bytes{0x0f, 0xff}, valid), DisconnectReason::RemoteConnectionClose);  // 4095
  // One byte cannot hold a code, so the body is invalid; the returned reason is ignored here.
  WebSocketFrames::Heard(Bytes{0x03}, valid);
  EXPECT_FALSE(valid);
}

}  // namespace
}  // namespace Engine
