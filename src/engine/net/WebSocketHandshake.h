#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine::WebSocketHandshake {

// The opening handshake of RFC 6455 (section 4): the client's HTTP/1.1 upgrade request with its
// Sec-WebSocket-Key, the server's 101 answer with the matching Sec-WebSocket-Accept. A head over
// kMaxHeadBytes, a request that is no GET upgrade to "websocket" of version 13 with a 16-byte key,
// or an answer that does not accept that key is refused.

inline constexpr size_t kMaxHeadBytes = 8192;

enum class Head : uint8_t { Complete, NeedMore, TooLong };
// Where the HTTP head at the start of `bytes` ends (after its blank line): `headSize` bytes.
Head FindHead(std::span<const uint8_t> bytes, size_t& headSize);

// A fresh random key (16 bytes, base64); empty when no random bytes could be had.
std::string NewKey();
// The Sec-WebSocket-Accept value that answers `key`: base64 of SHA-1 of the key and RFC 6455's GUID.
std::string AcceptFor(std::string_view key);

std::string Request(const std::string& host, uint16_t port, const std::string& key);
std::string Response(const std::string& accept);
// The answer to a refused request: 426 (with the version spoken) for a wrong version, else 400.
std::string Refusal(int status);

// Reads a client's request head. On success `key` holds its key; else `status` is the HTTP status
// to answer with and `problem` says why, for the log line.
bool ParseRequest(std::string_view head, std::string& key, int& status, std::string& problem);
// Reads a server's answer head to the request made with the key whose accept value is `accept`.
bool ParseResponse(std::string_view head, std::string_view accept, std::string& problem);

}  // namespace Engine::WebSocketHandshake
