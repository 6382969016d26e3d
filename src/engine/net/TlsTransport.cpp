#include "engine/net/TlsTransport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/StreamFrames.h"
#include "engine/net/TlsSettings.h"

namespace Engine {

struct TlsTransport::Peer {
  enum class Stage : uint8_t { Connecting, Handshake, Open };
  int socket = -1;
  SSL* ssl = nullptr;
  Stage stage = Stage::Handshake;
  bool rejected = false;  // over the server's limit when its handshake ended: told so and closed
  bool broken = false;    // a write failed outside Poll: dropped at the next one
  std::chrono::steady_clock::time_point deadline;
  std::string address;
  StreamFrameReader reader;
  std::vector<uint8_t> out;
  size_t outSent = 0;
  int retryLength = 0;  // OpenSSL wants a write it asked to retry repeated with the same length

  explicit Peer(size_t maxMessageSize) : reader(maxMessageSize) {}
  ~Peer() {
    if (ssl) SSL_free(ssl);
    if (socket >= 0) ::close(socket);
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
};

namespace {

const Logger& TlsLog() {
  static const Logger log{"Tls"};
  return log;
}

// Connections past the limit that may still be mid-handshake (to be told they were refused).
constexpr size_t kSpareHandshakes = 8;
constexpr int kAcceptsPerPoll = 64;
constexpr int kWriteChunk = 16384;
constexpr size_t kCompactAfter = 1u << 20;

std::string OpenSslError() {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "no further detail";
  std::array<char, 256> text{};
  ERR_error_string_n(code, text.data(), text.size());
  return text.data();
}

// A peer that closes while we write would otherwise end the process with SIGPIPE.
void IgnoreBrokenPipes() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// What the far side's goodbye says, as seen from here.
DisconnectReason Heard(uint8_t byte) {
  if (byte > static_cast<uint8_t>(kLastDisconnectReason)) return DisconnectReason::RemoteConnectionClose;
  const auto reason = static_cast<DisconnectReason>(byte);
  if (reason == DisconnectReason::DisconnectPeerCalled || reason == DisconnectReason::None)
    return DisconnectReason::RemoteConnectionClose;
  return reason;
}

std::string AddressText(const sockaddr_storage& address) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET)
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text.data(), text.size());
  else if (address.ss_family == AF_INET6)
    ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text.data(), text.size());
  return text.data();
}

bool IsIpAddress(const std::string& host) {
  in6_addr v6{};
  in_addr v4{};
  return ::inet_pton(AF_INET, host.c_str(), &v4) == 1 || ::inet_pton(AF_INET6, host.c_str(), &v6) == 1;
}

struct AddressList {
  addrinfo* list = nullptr;
  ~AddressList() {
    if (list) ::freeaddrinfo(list);
  }
};

bool Resolve(const std::string& host, uint16_t port, bool passive, AddressList& out, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  if (passive) hints.ai_flags = AI_PASSIVE;
  const std::string service = std::to_string(port);
  const int rc = ::getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &out.list);
  if (rc != 0) {
    error = "cannot resolve " + host + ": " + ::gai_strerror(rc);
    return false;
  }
  return true;
}

SSL_CTX* NewContext(bool server, std::string& error) {
  SSL_CTX* context = SSL_CTX_new(server ? TLS_server_method() : TLS_client_method());
  if (!context) {
    error = "cannot make a TLS context: " + OpenSslError();
    return nullptr;
  }
  SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
  SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  // Reads take what the socket holds at once, not each record's header and body apart: a busy
  // link costs one system call for many records. Receive reads on until the library is empty.
  SSL_CTX_set_read_ahead(context, 1);
  return context;
}

}  // namespace

TlsTransport::~TlsTransport() {
  Stop();
  if (context_) SSL_CTX_free(context_);
}

std::unique_ptr<TlsTransport> TlsTransport::Listen(const TlsSettings& settings, const std::string& bindAddress,
                                                   uint16_t port, int32_t maxConnections, size_t maxMessageSize,
                                                   std::string& error) {
  IgnoreBrokenPipes();
  if (maxConnections < 1) {
    error = "the connection limit must be at least 1";
    return nullptr;
  }
  std::unique_ptr<TlsTransport> t(new TlsTransport());
  t->serverSide_ = true;
  t->maxConnections_ = maxConnections;
  t->maxMessageSize_ = maxMessageSize;
  t->context_ = NewContext(true, error);
  if (!t->context_) return nullptr;
  if (SSL_CTX_use_certificate_chain_file(t->context_, settings.certificateFile.c_str()) != 1) {
    error = "cannot read the certificate " + settings.certificateFile + ": " + OpenSslError();
    return nullptr;
  }
  if (SSL_CTX_use_PrivateKey_file(t->context_, settings.privateKeyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(t->context_) != 1) {
    error = "cannot use the key " + settings.privateKeyFile + ": " + OpenSslError();
    return nullptr;
  }
  AddressList addresses;
  const std::string host = bindAddress == "0.0.0.0" ? std::string() : bindAddress;
  if (!Resolve(host, port, true, addresses, error)) return nullptr;
  for (const addrinfo* a = addresses.list; a && t->listenSocket_ < 0; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, 128) == 0) {
      t->listenSocket_ = fd;
    } else {
      ::close(fd);
    }
  }
  if (t->listenSocket_ < 0) {
    error = "cannot listen on " + bindAddress + ":" + std::to_string(port) + ": " + std::strerror(errno);
    return nullptr;
  }
  t->running_ = true;
  return t;
}

std::unique_ptr<TlsTransport> TlsTransport::Connect(const TlsSettings& settings, const std::string& address,
                                                    uint16_t port, size_t maxMessageSize, std::string& error) {
  IgnoreBrokenPipes();
  if (settings.authorityFile.empty()) {
    error = "a TLS client needs the certificate authorities it trusts";
    return nullptr;
  }
  std::unique_ptr<TlsTransport> t(new TlsTransport());
  t->maxMessageSize_ = maxMessageSize;
  t->context_ = NewContext(false, error);
  if (!t->context_) return nullptr;
  if (SSL_CTX_load_verify_locations(t->context_, settings.authorityFile.c_str(), nullptr) != 1) {
    error = "cannot read the certificate authorities " + settings.authorityFile + ": " + OpenSslError();
    return nullptr;
  }
  SSL_CTX_set_verify(t->context_, SSL_VERIFY_PEER, nullptr);
  AddressList addresses;
  if (!Resolve(address, port, false, addresses, error)) return nullptr;
  int fd = -1;
  for (const addrinfo* a = addresses.list; a && fd < 0; a = a->ai_next) {
    fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0 && errno != EINPROGRESS) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) {
    error = "cannot connect to " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
    return nullptr;
  }
  auto peer = std::make_unique<Peer>(maxMessageSize);
  peer->socket = fd;
  peer->stage = Peer::Stage::Connecting;
  peer->deadline = std::chrono::steady_clock::now() + kHandshakeTime;
  peer->address = address;
  peer->ssl = SSL_new(t->context_);
  if (!peer->ssl || SSL_set_fd(peer->ssl, fd) != 1) {
    error = "cannot start TLS: " + OpenSslError();
    return nullptr;
  }
  SSL_set_connect_state(peer->ssl);
  // The certificate must name the host: an IP address as such, a name as a DNS name (and the
  // name is offered to the server, which may serve several).
  const std::string host = settings.hostName.empty() ? address : settings.hostName;
  t->hostName_ = host;
  SSL_set_hostflags(peer->ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  const bool named = IsIpAddress(host) ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(peer->ssl), host.c_str()) == 1
                                       : SSL_set1_host(peer->ssl, host.c_str()) == 1 &&
                                             SSL_set_tlsext_host_name(peer->ssl, host.c_str()) == 1;
  if (!named) {
    error = "cannot check the host name " + host + ": " + OpenSslError();
    return nullptr;
  }
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  t->peers_[0] = std::move(peer);
  t->running_ = true;
  return t;
}

uint16_t TlsTransport::BoundPort() const {
  if (listenSocket_ < 0) return 0;
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  if (::getsockname(listenSocket_, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return 0;
  if (bound.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(bound).sin_port);
  if (bound.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(bound).sin6_port);
  return 0;
}

size_t TlsTransport::ConnectedCount() const {
  return static_cast<size_t>(std::count_if(peers_.begin(), peers_.end(), [](const auto& p) {
    return p.second->stage == Peer::Stage::Open && !p.second->rejected;
  }));
}

bool TlsTransport::Send(int64_t peer, Delivery /*delivery*/, std::span<const uint8_t> bytes) {
  auto it = peers_.find(serverSide_ ? peer : 0);
  if (it == peers_.end() || it->second->stage != Peer::Stage::Open || it->second->rejected) return false;
  Peer& p = *it->second;
  if (bytes.size() > maxMessageSize_) {
    TlsLog().Warning("not sent: a message of " + std::to_string(bytes.size()) + " bytes is over the cap of " +
                     std::to_string(maxMessageSize_));
    return false;
  }
  if (p.out.size() - p.outSent + bytes.size() > kMaxQueuedBytes) {
    TlsLog().Warning("not sent: too much is already waiting to go to " + p.address);
    return false;
  }
  StreamFrameReader::Write(p.out, StreamFrameReader::Kind::Data, bytes);
  return true;
}

void TlsTransport::Disconnect(int64_t peer, DisconnectReason reason) {
  auto it = peers_.find(serverSide_ ? peer : 0);
  if (it == peers_.end()) return;
  Drop(it->first, *it->second, reason, DisconnectReason::None, nullptr);
}

void TlsTransport::Poll(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload) {
  if (!running_) return;
  if (serverSide_) Accept();
  for (auto it = peers_.begin(); it != peers_.end();) {
    auto next = std::next(it);  // serving may drop this peer, never another
    Serve(it->first, *it->second, events, payload);
    it = next;
  }
}

void TlsTransport::Accept() {
  for (int i = 0; i < kAcceptsPerPoll; ++i) {
    sockaddr_storage from{};
    socklen_t length = sizeof from;
    const int fd = ::accept4(listenSocket_, reinterpret_cast<sockaddr*>(&from), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    const std::string address = AddressText(from);
    if (peers_.size() >= static_cast<size_t>(maxConnections_) + kSpareHandshakes) {
      TlsLog().Warning("refused a connection from " + address + ": every place is taken");
      ::close(fd);
      continue;
    }
    auto peer = std::make_unique<Peer>(maxMessageSize_);
    peer->socket = fd;
    peer->address = address;
    peer->deadline = std::chrono::steady_clock::now() + kHandshakeTime;
    peer->ssl = SSL_new(context_);
    if (!peer->ssl || SSL_set_fd(peer->ssl, fd) != 1) {
      TlsLog().Error("cannot start TLS for " + address + ": " + OpenSslError());
      continue;
    }
    SSL_set_accept_state(peer->ssl);
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    peers_[nextPeer_++] = std::move(peer);
  }
}

void TlsTransport::Serve(int64_t number, Peer& peer, std::vector<TransportEvent>& events,
                         std::vector<uint8_t>& payload) {
  if (peer.stage != Peer::Stage::Open) {
    if (!Handshake(number, peer, events) || peer.stage != Peer::Stage::Open) return;
  }
  if (peer.broken) {
    Drop(number, peer, DisconnectReason::None, DisconnectReason::RemoteConnectionClose, &events);
    return;
  }
  if (!Receive(number, peer, events, payload)) return;
  if (!WriteOut(peer)) Drop(number, peer, DisconnectReason::None, DisconnectReason::RemoteConnectionClose, &events);
}

bool TlsTransport::Handshake(int64_t number, Peer& peer, std::vector<TransportEvent>& events) {
  if (std::chrono::steady_clock::now() > peer.deadline) {
    TlsLog().Warning("gave up on " + peer.address + ": the TLS handshake took too long");
    Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
    return false;
  }
  if (peer.stage == Peer::Stage::Connecting) {
    pollfd ready{peer.socket, POLLOUT, 0};
    if (::poll(&ready, 1, 0) == 0) return true;
    int failure = 0;
    socklen_t length = sizeof failure;
    if (::getsockopt(peer.socket, SOL_SOCKET, SO_ERROR, &failure, &length) != 0) failure = errno;
    if (failure != 0) {
      TlsLog().Warning("cannot connect to " + peer.address + ": " + std::strerror(failure));
      Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
      return false;
    }
    peer.stage = Peer::Stage::Handshake;
  }
  ERR_clear_error();
  const int rc = SSL_do_handshake(peer.ssl);
  if (rc == 1) {
    // The limit is held when a handshake ends, so peers finishing at once cannot pass it together.
    peer.rejected = serverSide_ && ConnectedCount() >= static_cast<size_t>(maxConnections_);
    peer.stage = Peer::Stage::Open;
    if (peer.rejected) {
      Drop(number, peer, DisconnectReason::ConnectionRejected, DisconnectReason::None, nullptr);
      return false;
    }
    events.push_back({TransportEvent::Type::Connected, serverSide_ ? number : 0, Delivery::ReliableOrdered,
                      DisconnectReason::None, 0, 0});
    return true;
  }
  const int failure = SSL_get_error(peer.ssl, rc);
  if (failure == SSL_ERROR_WANT_READ || failure == SSL_ERROR_WANT_WRITE) return true;
  if (serverSide_) {
    TlsLog().Warning("dropped " + peer.address + ": the TLS handshake failed: " + OpenSslError());
  } else {
    const long verdict = SSL_get_verify_result(peer.ssl);
    const std::string why = verdict != X509_V_OK ? X509_verify_cert_error_string(verdict) : OpenSslError();
    TlsLog().Warning("refused the server " + peer.address + " as " + hostName_ + ": " + why);
  }
  Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
  return false;
}

bool TlsTransport::Receive(int64_t number, Peer& peer, std::vector<TransportEvent>& events,
                           std::vector<uint8_t>& payload) {
  // A peer gets a share of each poll: a few capped messages' worth, then the next peer's turn.
  const size_t budget = std::max<size_t>(4 * maxMessageSize_, 1u << 20);
  // Polled every frame, mostly with nothing to read: the buffer is not cleared and the peer's
  // name is made only for a log line.
  std::array<uint8_t, 16384> buffer;  // NOLINT(cppcoreguidelines-pro-type-member-init): SSL_read fills it
  const auto who = [&] {
    return serverSide_ ? "peer " + std::to_string(number) + " (" + peer.address + ")" : peer.address;
  };
  for (size_t taken = 0; taken < budget;) {
    ERR_clear_error();
    const int n = SSL_read(peer.ssl, buffer.data(), static_cast<int>(buffer.size()));
    if (n <= 0) {
      const int failure = SSL_get_error(peer.ssl, n);
      if (failure == SSL_ERROR_WANT_READ || failure == SSL_ERROR_WANT_WRITE) return true;
      Drop(number, peer, DisconnectReason::None, DisconnectReason::RemoteConnectionClose, &events);
      return false;
    }
    taken += static_cast<size_t>(n);
    peer.reader.Append(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(n)));
    for (;;) {
      StreamFrameReader::Kind kind{};
      std::span<const uint8_t> body;
      const StreamFrameReader::Result result = peer.reader.Next(kind, body);
      if (result == StreamFrameReader::Result::NeedMore) break;
      if (result == StreamFrameReader::Result::Frame && kind == StreamFrameReader::Kind::Goodbye) {
        Drop(number, peer, DisconnectReason::None, Heard(body[0]), &events);
        return false;
      }
      if (result == StreamFrameReader::Result::Frame) {
        TransportEvent ev;
        ev.type = TransportEvent::Type::Data;
        ev.peer = serverSide_ ? number : 0;
        ev.offset = static_cast<uint32_t>(payload.size());
        ev.size = static_cast<uint32_t>(body.size());
        payload.insert(payload.end(), body.begin(), body.end());
        events.push_back(ev);
        continue;
      }
      if (result == StreamFrameReader::Result::TooLong) {
        TlsLog().Warning("dropped " + who() + ": a frame of " + std::to_string(peer.reader.RefusedSize()) +
                         " bytes is over the cap of " + std::to_string(maxMessageSize_));
      } else {
        TlsLog().Warning("dropped " + who() + ": it sent bytes that are not a frame");
      }
      Drop(number, peer, DisconnectReason::MalformedData, DisconnectReason::MalformedData, &events);
      return false;
    }
  }
  return true;
}

bool TlsTransport::WriteOut(Peer& peer) {
  while (peer.outSent < peer.out.size()) {
    const int length = peer.retryLength > 0
                           ? peer.retryLength
                           : static_cast<int>(std::min<size_t>(peer.out.size() - peer.outSent, kWriteChunk));
    ERR_clear_error();
    const int n = SSL_write(peer.ssl, peer.out.data() + peer.outSent, length);
    if (n > 0) {
      peer.outSent += static_cast<size_t>(n);
      peer.retryLength = 0;
      continue;
    }
    const int failure = SSL_get_error(peer.ssl, n);
    if (failure != SSL_ERROR_WANT_READ && failure != SSL_ERROR_WANT_WRITE) return false;
    peer.retryLength = length;
    if (peer.outSent >= kCompactAfter) {
      peer.out.erase(peer.out.begin(), peer.out.begin() + static_cast<std::ptrdiff_t>(peer.outSent));
      peer.outSent = 0;
    }
    return true;
  }
  peer.out.clear();
  peer.outSent = 0;
  return true;
}

void TlsTransport::Drop(int64_t number, Peer& peer, DisconnectReason told, DisconnectReason heard,
                        std::vector<TransportEvent>* events) {
  const bool open = peer.stage == Peer::Stage::Open;
  if (open && !peer.broken) {
    if (told != DisconnectReason::None) {
      const auto byte = static_cast<uint8_t>(told);
      StreamFrameReader::Write(peer.out, StreamFrameReader::Kind::Goodbye, std::span<const uint8_t>(&byte, 1));
    }
    // One try: what does not go out now is lost with the connection.
    WriteOut(peer);
    SSL_shutdown(peer.ssl);
  }
  if (events && ((open && !peer.rejected) || !serverSide_))
    events->push_back(
        {TransportEvent::Type::Disconnected, serverSide_ ? number : 0, Delivery::ReliableOrdered, heard, 0, 0});
  peers_.erase(number);
}

std::string TlsTransport::PeerAddress(int64_t peer) const {
  if (!serverSide_) return {};
  auto it = peers_.find(peer);
  return it == peers_.end() ? std::string() : it->second->address;
}

void TlsTransport::Flush() {
  for (auto& [number, peer] : peers_) {
    if (peer->stage == Peer::Stage::Open && !peer->broken && !WriteOut(*peer)) peer->broken = true;
  }
}

void TlsTransport::Stop() {
  if (!running_) return;
  const DisconnectReason told = serverSide_ ? DisconnectReason::ServerStopped : DisconnectReason::DisconnectPeerCalled;
  while (!peers_.empty()) Drop(peers_.begin()->first, *peers_.begin()->second, told, DisconnectReason::None, nullptr);
  if (listenSocket_ >= 0) ::close(listenSocket_);
  listenSocket_ = -1;
  running_ = false;
}

}  // namespace Engine
