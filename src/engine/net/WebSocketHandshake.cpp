/*
 * Builds and checks the HTTP heads that open a WebSocket, keeping no state between calls. FindHead
 * is tried on the bytes gathered so far until the head is whole; that head then goes to
 * ParseRequest on a server or ParseResponse on a client. Both split it with SplitHead, look fields
 * up by lower-case name and stop at the first rule broken, with the reason in `problem`. NewKey
 * and AcceptFor tie the answer to the request: the server sends the accept value and the client
 * compares it with its own.
 */
#include "engine/net/WebSocketHandshake.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace Engine::WebSocketHandshake {

namespace {

constexpr std::string_view kGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr size_t kKeyBytes = 16;

// Four characters for each three bytes begun: 16 bytes give 24 characters, 20 give 28.
// EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
std::string Base64(const unsigned char* bytes, size_t size) {
  std::string text(4 * ((size + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(size));
  text.resize(static_cast<size_t>(std::max(written, 0)));
  return text;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsTokenChar(unsigned char c) {
  return std::isalnum(c) != 0 ||
         std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Whether the comma-separated list `value` holds `token` (compared without case).
bool ListHolds(std::string_view value, std::string_view token) {
  // `token` must be in lower case, as only the list's items are lowered: "keep-alive, Upgrade"
  // holds "upgrade".
  while (!value.empty()) {
    const size_t comma = value.find(',');
    if (Lower(Trim(value.substr(0, comma))) == token) return true;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return false;
}

// A head's first line and its fields by lower-case name. Repeated fields are joined with commas,
// except those that must appear once, whose repetition makes the head malformed.
struct ParsedHead {
  // A view into the caller's head, so it must not outlive those bytes; the fields are copies.
  std::string_view startLine;
  std::map<std::string, std::string> fields;
};

bool SplitHead(std::string_view head, ParsedHead& out, std::string& problem) {
  if (head.size() < 4 || head.substr(head.size() - 4) != "\r\n\r\n") {
    problem = "the head does not end with a blank line";
    return false;
  }
  // Dropping the blank line's CRLF leaves each line, the last too, with its own, so the finds
  // below cannot fail and `end + 2` stays inside the head.
  head.remove_suffix(2);
  size_t end = head.find("\r\n");
  out.startLine = head.substr(0, end);
  head.remove_prefix(end + 2);
  while (!head.empty()) {
    end = head.find("\r\n");
    const std::string_view line = head.substr(0, end);
    head.remove_prefix(end + 2);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) {
      problem = "a header line has no name";
      return false;
    }
    const std::string_view name = line.substr(0, colon);
    if (!std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); })) {
      problem = "a header's name is not a token";
      return false;
    }
    const std::string_view value = Trim(line.substr(colon + 1));
    // The length 3 is given because the list starts with a NUL, which would end a C string. The
    // line was cut at a CRLF, so a CR or LF found here stands alone.
    if (value.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) {
      problem = "a header's value holds a control byte";
      return false;
    }
    const std::string key = Lower(name);
    // emplace leaves a present field as it is, so a repeat is joined on: "keep-alive" then
    // "Upgrade" becomes "keep-alive,Upgrade", which ListHolds can split.
    auto [it, fresh] = out.fields.emplace(key, std::string(value));
    if (fresh) continue;
    if (key.rfind("sec-websocket-", 0) == 0) {
      problem = "the header " + key + " is repeated";
      return false;
    }
    it->second += ",";
    it->second += value;
  }
  return true;
}

// A missing field and an empty one both give an empty string, and the callers treat them alike.
std::string Field(const ParsedHead& head, const std::string& name) {
  auto it = head.fields.find(name);
  return it == head.fields.end() ? std::string() : it->second;
}

bool IsWellFormedKey(std::string_view key) {
  // Sixteen bytes are five groups of three and one byte over: 20 characters, then 2 and "==", 24
  // in all.
  if (key.size() != 24 || key.substr(22) != "==") return false;
  return std::all_of(key.begin(), key.begin() + 22,
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '/'; });
}

bool IsUpgrade(const ParsedHead& head, std::string& problem) {
  if (!ListHolds(Field(head, "upgrade"), "websocket")) {
    problem = "it asks for no upgrade to websocket";
    return false;
  }
  if (!ListHolds(Field(head, "connection"), "upgrade")) {
    problem = "its Connection header does not say upgrade";
    return false;
  }
  return true;
}

}  // namespace

Head FindHead(std::span<const uint8_t> bytes, size_t& headSize) {
  // Only the first kMaxHeadBytes are searched, so a head whose blank line ends past them is
  // TooLong even when it came whole. `headSize` is set for Complete alone.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), kMaxHeadBytes));
  const size_t end = text.find("\r\n\r\n");
  if (end != std::string_view::npos) {
    headSize = end + 4;
    return Head::Complete;
  }
  return bytes.size() >= kMaxHeadBytes ? Head::TooLong : Head::NeedMore;
}

std::string NewKey() {
  std::array<unsigned char, kKeyBytes> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
  return Base64(bytes.data(), bytes.size());
}

std::string AcceptFor(std::string_view key) {
  // The key's base64 text is hashed as it stands, not the 16 bytes it encodes.
  std::string joined(key);
  joined += kGuid;
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest.data());
  return Base64(digest.data(), digest.size());
}

std::string Request(const std::string& host, uint16_t port, const std::string& key) {
  // A colon marks an IPv6 address, which needs brackets to part it from the port: "::1" and 443
  // give "[::1]:443".
  const bool ipv6 = host.find(':') != std::string::npos;
  const std::string authority = (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
  return "GET / HTTP/1.1\r\nHost: " + authority +
         "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key +
         "\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

std::string Response(const std::string& accept) {
  return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
         accept + "\r\n\r\n";
}

std::string Refusal(int status) {
  if (status == 426)
    return "HTTP/1.1 426 Upgrade Required\r\nSec-WebSocket-Version: 13\r\nContent-Length: 0\r\nConnection: "
           "close\r\n\r\n";
  return "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

bool ParseRequest(std::string_view head, std::string& key, int& status, std::string& problem) {
  status = 400;
  ParsedHead parsed;
  if (!SplitHead(head, parsed, problem)) return false;
  const std::string_view line = parsed.startLine;
  const size_t space = line.find(' ');
  const size_t last = line.rfind(' ');
  // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 2 bytes from 4.
  // `line[space + 1]` is in range because `last` is known to lie after `space` by then.
  if (space == std::string_view::npos || space == last || line.substr(0, space) != "GET" ||
      line.substr(last + 1) != "HTTP/1.1" ||
      line.substr(space + 1, last - space - 1).find(' ') != std::string_view::npos || line[space + 1] != '/') {
    problem = "its request line is no GET over HTTP/1.1";
    return false;
  }
  if (Field(parsed, "host").empty()) {
    problem = "it names no host";
    return false;
  }
  if (!IsUpgrade(parsed, problem)) return false;
  if (Field(parsed, "sec-websocket-version") != "13") {
    status = 426;
    problem = "it asks for a version other than 13";
    return false;
  }
  key = Field(parsed, "sec-websocket-key");
  if (!IsWellFormedKey(key)) {
    problem = key.empty() ? "it has no Sec-WebSocket-Key" : "its Sec-WebSocket-Key is not 16 bytes in base64";
    key.clear();
    return false;
  }
  return true;
}

bool ParseResponse(std::string_view head, std::string_view accept, std::string& problem) {
  ParsedHead parsed;
  if (!SplitHead(head, parsed, problem)) return false;
  const std::string_view line = parsed.startLine;
  // The space after 101 is part of the 13 characters, so "1010" does not pass; a line that ends
  // right at 101 is taken too.
  if (line.substr(0, 13) != "HTTP/1.1 101 " && line != "HTTP/1.1 101") {
    problem = "the server answered \"" + std::string(line.substr(0, 64)) + "\", not 101";
    return false;
  }
  if (!IsUpgrade(parsed, problem)) return false;
  if (Field(parsed, "sec-websocket-accept") != accept) {
    problem = "its Sec-WebSocket-Accept does not answer the key sent";
    return false;
  }
  if (!Field(parsed, "sec-websocket-extensions").empty() || !Field(parsed, "sec-websocket-protocol").empty()) {
    problem = "it chose an extension or protocol that was not asked for";
    return false;
  }
  return true;
}

}  // namespace Engine::WebSocketHandshake
