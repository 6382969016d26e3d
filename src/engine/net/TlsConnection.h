#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct ssl_ctx_st;
struct ssl_st;

namespace Engine {

// One TLS stream on a non-blocking TCP socket, as the transports over TLS serve it
// (TlsTransport, WebSocketTransport): it owns the socket and the TLS session, steps the connect and
// the handshake without waiting, reads what the socket holds and writes out a queue of bytes.
// What travels on the stream (frames, an upgrade) is the transport's.
class TlsConnection {
 public:
  enum class Progress : uint8_t { Waiting, Done, Failed };

  // Takes `socket` (closed with the connection); `address` names the far end in log lines.
  TlsConnection(int socket, std::string address);
  ~TlsConnection();
  TlsConnection(const TlsConnection&) = delete;
  TlsConnection& operator=(const TlsConnection&) = delete;

  // The next connection waiting on `listenSocket` (non-blocking, close-on-exec), or -1.
  static int AcceptSocket(int listenSocket, std::string& address);

  // A server's end of an accepted socket; false and `error` when TLS cannot start.
  bool StartAccepted(ssl_ctx_st* context, std::string& error);
  // A client's end of a socket still connecting, checking the server's certificate names `host`.
  bool StartClient(ssl_ctx_st* context, const std::string& host, std::string& error);

  // Steps the connect and the TLS handshake; on failure `failure` is the log line's text.
  Progress Establish(std::string& failure);
  bool IsUp() const { return up_; }

  // What the stream holds, into `buffer`: its size when positive, 0 when nothing is waiting, -1
  // when the stream ended or failed.
  int Read(std::span<uint8_t> buffer);

  // The bytes to go out; WriteOut sends what the socket takes now.
  std::vector<uint8_t>& Out() { return out_; }
  size_t Waiting() const { return out_.size() - outSent_; }
  bool WriteOut();
  // WriteOut outside a poll: a failure marks the connection broken, to be dropped at the next one.
  void FlushOut();
  bool IsBroken() const { return broken_; }
  // Ends a stream that is up and not broken: one try at what waits, then TLS's close.
  void Close();

  const std::string& Address() const { return address_; }

 private:
  int socket_ = -1;
  ssl_st* ssl_ = nullptr;
  std::string address_;
  std::string host_;  // client: the name the server's certificate must hold
  bool client_ = false;
  bool connecting_ = false;
  bool up_ = false;
  bool broken_ = false;
  std::vector<uint8_t> out_;
  size_t outSent_ = 0;
  int retryLength_ = 0;  // OpenSSL wants a write it asked to retry repeated with the same length
};

}  // namespace Engine
