/*
 * Steps a TLS stream over a non-blocking socket, so calls that cannot finish yet return and are
 * repeated later. StartAccepted or StartClient must succeed first, since the later steps use the
 * session they create. Establish is then called until it reports Done, which sets the flag
 * FlushOut and Close depend on. Outgoing bytes gather in one buffer, and WriteOut moves an offset
 * through it as OpenSSL takes them.
 */
#include "engine/net/TlsConnection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/net/TlsSetup.h"

namespace Engine {

namespace {

constexpr int kWriteChunk = 16384;
constexpr size_t kCompactAfter = 1u << 20;

bool WouldBlock(int failure) { return failure == SSL_ERROR_WANT_READ || failure == SSL_ERROR_WANT_WRITE; }

}  // namespace

TlsConnection::TlsConnection(int socket, std::string address) : socket_(socket), address_(std::move(address)) {}

// SSL_set_fd leaves the descriptor with the caller, so freeing the session does not close it and
// the socket needs its own close.
TlsConnection::~TlsConnection() {
  if (ssl_) SSL_free(ssl_);
  if (socket_ >= 0) ::close(socket_);
}

int TlsConnection::AcceptSocket(int listenSocket, std::string& address) {
  sockaddr_storage from{};
  socklen_t length = sizeof from;
  const int fd = ::accept4(listenSocket, reinterpret_cast<sockaddr*>(&from), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd >= 0) address = TlsSetup::AddressText(from);
  return fd;
}

bool TlsConnection::StartAccepted(ssl_ctx_st* context, std::string& error) {
  ssl_ = SSL_new(context);
  if (!ssl_ || SSL_set_fd(ssl_, socket_) != 1) {
    error = TlsSetup::OpenSslError();
    return false;
  }
  SSL_set_accept_state(ssl_);
  const int on = 1;
  ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return true;
}

bool TlsConnection::StartClient(ssl_ctx_st* context, const std::string& host, std::string& error) {
  client_ = true;
  connecting_ = true;
  host_ = host;
  ssl_ = TlsSetup::ClientSession(context, socket_, host, error);
  return ssl_ != nullptr;
}

TlsConnection::Progress TlsConnection::Establish(std::string& failure) {
  if (up_) return Progress::Done;
  if (connecting_) {
    std::string why;
    const int outcome = TlsSetup::ConnectOutcome(socket_, why);
    if (outcome == 0) return Progress::Waiting;
    if (outcome < 0) {
      failure = "cannot connect to " + address_ + ": " + why;
      return Progress::Failed;
    }
    // Cleared once the TCP connect succeeds, so later calls go straight to the handshake.
    connecting_ = false;
  }
  // SSL_get_error also looks at the thread's error queue; an entry left by another connection
  // would make a mere wait look like a failure.
  ERR_clear_error();
  const int rc = SSL_do_handshake(ssl_);
  if (rc == 1) {
    up_ = true;
    return Progress::Done;
  }
  if (WouldBlock(SSL_get_error(ssl_, rc))) return Progress::Waiting;
  failure = client_ ? "refused the server " + address_ + " as " + host_ + ": " + TlsSetup::ClientRefusal(ssl_)
                    : "dropped " + address_ + ": the TLS handshake failed: " + TlsSetup::OpenSslError();
  return Progress::Failed;
}

int TlsConnection::Read(std::span<uint8_t> buffer) {
  ERR_clear_error();
  const int n = SSL_read(ssl_, buffer.data(), static_cast<int>(buffer.size()));
  if (n > 0) return n;
  return WouldBlock(SSL_get_error(ssl_, n)) ? 0 : -1;
}

bool TlsConnection::WriteOut() {
  while (outSent_ < out_.size()) {
    // A retry repeats the refused length even if more bytes were queued since. Otherwise 40000
    // waiting bytes go out as 16384, 16384 and 7232.
    const int length =
        retryLength_ > 0 ? retryLength_ : static_cast<int>(std::min<size_t>(out_.size() - outSent_, kWriteChunk));
    ERR_clear_error();
    const int n = SSL_write(ssl_, out_.data() + outSent_, length);
    if (n > 0) {
      outSent_ += static_cast<size_t>(n);
      retryLength_ = 0;
      continue;
    }
    if (!WouldBlock(SSL_get_error(ssl_, n))) return false;
    retryLength_ = length;
    // Dropping sent bytes moves all the rest forward, so it waits until at least 1 MiB has gone
    // out; a fully sent queue is simply cleared below.
    if (outSent_ >= kCompactAfter) {
      out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(outSent_));
      outSent_ = 0;
    }
    return true;
  }
  out_.clear();
  outSent_ = 0;
  return true;
}

void TlsConnection::FlushOut() {
  if (up_ && !broken_ && !WriteOut()) broken_ = true;
}

void TlsConnection::Close() {
  if (!up_ || broken_) return;
  // One try: what does not go out now is lost with the connection.
  WriteOut();
  SSL_shutdown(ssl_);
}

}  // namespace Engine
