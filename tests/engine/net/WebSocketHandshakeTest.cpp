/*
 * Checks the WebSocket opening exchange as plain text, with no socket involved. Two tables feed
 * whole heads to the request parser and the answer parser and compare the verdict with a piece of
 * the problem text. Heads built by the library's own Request, Response and Refusal go through the
 * same parsers, so the writing and reading sides are held to each other. A last test covers
 * finding where a head ends in a stream of bytes, which has to happen before either parser can be
 * given one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/WebSocketHandshake.h"

namespace Engine {
namespace {

namespace Hs = WebSocketHandshake;

// The key and accept value of RFC 6455's own example (section 1.3).
constexpr const char* kExampleKey = "dGhlIHNhbXBsZSBub25jZQ==";
// Belongs to kExampleKey alone: change one and the other has to be worked out anew, or the first
// test and the table of answers fail.
constexpr const char* kExampleAccept = "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=";

// Each line in fields must bring its own CRLF. The CRLF added after them is then the empty line
// that ends the head.
std::string RequestWith(const std::string& fields, const std::string& line = "GET /chat HTTP/1.1") {
  return line + "\r\n" + fields + "\r\n";
}
// The Connection field is a list on purpose, so the parser has to find Upgrade among several
// values instead of comparing the whole field. Rows below append a line to these fields to spoil
// an otherwise good request.
const std::string kGoodFields =
    "Host: server.example.com\r\nUpgrade: websocket\r\nConnection: keep-alive, Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";

TEST(WebSocketHandshake, AnswersTheKeyAsTheStandardSays) {
  EXPECT_EQ(Hs::AcceptFor(kExampleKey), kExampleAccept);
  const std::string a = Hs::NewKey();
  const std::string b = Hs::NewKey();
  // 16 bytes in base64 take six groups of four characters, padding included: 24.
  EXPECT_EQ(a.size(), 24u);
  EXPECT_NE(a, b);
}

// Each refused row is meant to break one rule and keep the rest valid, so the expected problem
// text shows which check caught it. A new row should do the same, or an earlier check may answer
// for it.
TEST(WebSocketHandshake, ReadsAndRefusesTheTableOfRequests) {
  struct Row {
    const char* name;
    std::string head;
    // For a good row, status and problem are placeholders the loop does not compare. For a refused
    // one, problem is only a part of the message, so the full wording may change around it.
    bool ok;
    int status;
    std::string problem;
  };
  // The two bad keys fail differently: the first is valid base64, but its 20 characters give 15
  // bytes, while the second has the right 24 characters with a '*' outside the alphabet. A missing
  // version gets 426 just as a wrong one does. The last row cuts two bytes, leaving the final
  // field's CRLF but not the empty line.
  const std::vector<Row> rows = {
      {"a good request", RequestWith(kGoodFields), true, 0, ""},
      {"names in any case",
       RequestWith("HOST: a\r\nupgrade: WebSocket\r\nconnection: upgrade\r\n"
                   "sec-websocket-key: dGhlIHNhbXBsZSBub25jZQ==\r\nSEC-WEBSOCKET-VERSION: 13\r\n"),
       true, 0, ""},
      {"the request the client sends", Hs::Request("127.0.0.1", 7770, kExampleKey), true, 0, ""},
      {"an IPv6 host's request", Hs::Request("::1", 7770, kExampleKey), true, 0, ""},
      {"no key", RequestWith("Host: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"),
       false, 400, "no Sec-WebSocket-Key"},
      {"a key of 15 bytes",
       RequestWith("Host: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25j\r\nSec-WebSocket-Version: 13\r\n"),
       false, 400, "not 16 bytes"},
      {"a key that is no base64",
       RequestWith("Host: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25j*Q==\r\nSec-WebSocket-Version: 13\r\n"),
       false, 400, "not 16 bytes"},
      {"two keys", RequestWith(kGoodFields + "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n"), false, 400,
       "repeated"},
      {"no upgrade",
       RequestWith("Host: a\r\nConnection: keep-alive\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                   "Sec-WebSocket-Version: 13\r\n"),
       false, 400, "no upgrade"},
      {"an upgrade to something else",
       RequestWith("Host: a\r\nUpgrade: h2c\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"),
       false, 400, "no upgrade"},
      {"a Connection without upgrade",
       RequestWith("Host: a\r\nUpgrade: websocket\r\nConnection: close\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"),
       false, 400, "Connection"},
      {"version 8",
       RequestWith("Host: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 8\r\n"),
       false, 426, "version"},
      {"no version",
       RequestWith("Host: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"),
       false, 426, "version"},
      {"a POST", RequestWith(kGoodFields, "POST / HTTP/1.1"), false, 400, "request line"},
      {"HTTP/1.0", RequestWith(kGoodFields, "GET / HTTP/1.0"), false, 400, "request line"},
      {"a target that is no path", RequestWith(kGoodFields, "GET chat HTTP/1.1"), false, 400, "request line"},
      {"no host",
       RequestWith("Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                   "Sec-WebSocket-Version: 13\r\n"),
       false, 400, "host"},
      {"a folded header line", RequestWith(kGoodFields + " X-Folded: x\r\n"), false, 400, "not a token"},
      {"a line with no colon", RequestWith(kGoodFields + "garbage\r\n"), false, 400, "no name"},
      {"no blank line at the end", RequestWith(kGoodFields).substr(0, RequestWith(kGoodFields).size() - 2), false, 400,
       "blank line"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Fresh for every row, so a key left by a good row cannot reach the emptiness check of a
    // refused one.
    std::string key, problem;
    int status = 0;
    EXPECT_EQ(Hs::ParseRequest(row.head, key, status, problem), row.ok) << problem;
    if (row.ok) {
      EXPECT_EQ(key, kExampleKey);
    } else {
      EXPECT_EQ(status, row.status);
      EXPECT_NE(problem.find(row.problem), std::string::npos) << problem;
      // A refusal must hand out no key even if a good one was already read: in the "version 8" row
      // the key line comes before the line that fails.
      EXPECT_TRUE(key.empty());
    }
  }
}

TEST(WebSocketHandshake, ReadsAndRefusesTheTableOfAnswers) {
  struct Row {
    const char* name;
    std::string head;
    bool ok;
    std::string problem;
  };
  // A missing accept value and a wrong one share one message. The row without an Upgrade field
  // carries the right accept value, so only the missing upgrade can refuse it.
  const std::vector<Row> rows = {
      {"the server's answer", Hs::Response(kExampleAccept), true, ""},
      {"a wrong accept value", Hs::Response("AAAAAAAAAAAAAAAAAAAAAAAAAAA="), false, "does not answer"},
      {"no accept value", "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n",
       false, "does not answer"},
      {"a refusal", Hs::Refusal(400), false, "not 101"},
      {"an answer of 200", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, "not 101"},
      {"an answer that upgrades to nothing",
       "HTTP/1.1 101 Switching Protocols\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
           std::string(kExampleAccept) + "\r\n\r\n",
       false, "no upgrade"},
      {"an extension not asked for",
       "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
           std::string(kExampleAccept) + "\r\nSec-WebSocket-Extensions: permessage-deflate\r\n\r\n",
       false, "extension"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string problem;
    // The second argument is the accept value the client expects for the key it sent; the answer
    // has to carry exactly that.
    EXPECT_EQ(Hs::ParseResponse(row.head, kExampleAccept, problem), row.ok) << problem;
    if (!row.ok) {
      EXPECT_NE(problem.find(row.problem), std::string::npos) << problem;
    }
  }
}

TEST(WebSocketHandshake, FindsTheHeadsEndOrRefusesAnOversizedOne) {
  const std::string request = Hs::Request("localhost", 1, kExampleKey);
  // Three bytes of a frame directly behind the head, as when both arrive in one read. The size
  // found must stop before them, or the start of the first frame would be lost.
  std::string withFrame = request + "\x82\x01x";
  size_t size = 0;
  // The span only views the string. Passing a temporary, as the substr call below does, works
  // because it lives until the end of the full expression.
  const auto bytes = [](const std::string& s) {
    return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  };
  EXPECT_EQ(Hs::FindHead(bytes(withFrame), size), Hs::Head::Complete);
  EXPECT_EQ(size, request.size());
  // One byte short, the head ends in CR LF CR, which is not yet an end.
  EXPECT_EQ(Hs::FindHead(bytes(request.substr(0, request.size() - 1)), size), Hs::Head::NeedMore);
  // No empty line ever comes here, so the length alone must turn NeedMore into TooLong; otherwise
  // a reader would go on buffering without bound.
  const std::string oversized = "GET / HTTP/1.1\r\nX-Filler: " + std::string(Hs::kMaxHeadBytes, 'a');
  EXPECT_EQ(Hs::FindHead(bytes(oversized), size), Hs::Head::TooLong);
  // A head that ends just past the limit is refused too: the limit is on the head, blank line included.
  const std::string justOver = "GET / HTTP/1.1\r\nX: " + std::string(Hs::kMaxHeadBytes - 21, 'a') + "\r\n\r\n";
  // The request line takes 16 bytes, "X: " 3 and the two line ends 4, so with the limit less 21 of
  // filler the head is 2 bytes over. Without its empty line it would fit exactly, which is the
  // case that tells the two ways of counting apart.
  ASSERT_GT(justOver.size(), Hs::kMaxHeadBytes);
  EXPECT_EQ(Hs::FindHead(bytes(justOver), size), Hs::Head::TooLong);
}

}  // namespace
}  // namespace Engine
