/*
 * Sets up either a listening server or a single outgoing client connection, then supplies the
 * checks and event records used while it runs. Listen or Connect comes first: each creates the TLS
 * context and stores the message cap that Fits later applies. Accept turns waiting sockets into
 * connections and hands them to the caller, which owns them and steps them through Establish.
 * Admit then decides whether an opened connection counts as a peer.
 */
#include "engine/net/TlsEndpoint.h"

#include <openssl/ssl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/net/TlsSettings.h"
#include "engine/net/TlsSetup.h"

namespace Engine {

namespace {

// Connections past the limit that may still be mid-handshake (to be told they were refused).
constexpr size_t kSpareHandshakes = 8;
constexpr int kAcceptsPerPoll = 64;

}  // namespace

// The context outlives Stop and is freed only here; each SSL session holds its own reference to
// it.
TlsEndpoint::~TlsEndpoint() {
  Stop();
  if (context_) SSL_CTX_free(context_);
}

bool TlsEndpoint::Listen(const TlsSettings& settings, const std::string& bindAddress, uint16_t port,
                         int32_t maxConnections, size_t maxMessageSize, std::string& error) {
  TlsSetup::IgnoreBrokenPipes();
  if (maxConnections < 1) {
    error = "the connection limit must be at least 1";
    return false;
  }
  serverSide_ = true;
  maxConnections_ = maxConnections;
  maxMessageSize_ = maxMessageSize;
  context_ = TlsSetup::ServerContext(settings, error);
  if (!context_) return false;
  listenSocket_ = TlsSetup::ListenSocket(bindAddress, port, error);
  if (listenSocket_ < 0) return false;
  running_ = true;
  return true;
}

std::unique_ptr<TlsConnection> TlsEndpoint::Connect(const TlsSettings& settings, const std::string& address,
                                                    uint16_t port, size_t maxMessageSize, std::string& error) {
  TlsSetup::IgnoreBrokenPipes();
  maxMessageSize_ = maxMessageSize;
  context_ = TlsSetup::ClientContext(settings, error);
  if (!context_) return nullptr;
  const int fd = TlsSetup::ConnectSocket(address, port, error);
  if (fd < 0) return nullptr;
  // From here the link owns the descriptor, so the failure return below closes it too.
  auto link = std::make_unique<TlsConnection>(fd, address);
  hostName_ = settings.hostName.empty() ? address : settings.hostName;
  if (!link->StartClient(context_, hostName_, error)) return nullptr;
  running_ = true;
  return link;
}

void TlsEndpoint::Accept(const std::function<size_t()>& peerCount,
                         const std::function<void(std::unique_ptr<TlsConnection>)>& take) const {
  // Bounds the work of one call; connections beyond the 64th stay in the listen queue for the
  // next.
  for (int i = 0; i < kAcceptsPerPoll; ++i) {
    std::string address;
    const int fd = TlsConnection::AcceptSocket(listenSocket_, address);
    if (fd < 0) return;
    // The count is asked again each round because `take` may have added a peer. With a limit of 4,
    // a connection arriving when 12 peers are held is closed at once, before any TLS.
    if (peerCount() >= static_cast<size_t>(maxConnections_) + kSpareHandshakes) {
      log_.Warning("refused a connection from " + address + ": every place is taken");
      ::close(fd);
      continue;
    }
    auto link = std::make_unique<TlsConnection>(fd, address);
    std::string error;
    if (!link->StartAccepted(context_, error)) {
      log_.Error("cannot start TLS for " + address + ": " + error);
      continue;
    }
    take(std::move(link));
  }
}

TlsConnection::Progress TlsEndpoint::Establish(TlsConnection& link) const {
  std::string failure;
  const TlsConnection::Progress progress = link.Establish(failure);
  if (progress == TlsConnection::Progress::Failed) log_.Warning(failure);
  return progress;
}

void TlsEndpoint::Stop() {
  if (listenSocket_ >= 0) ::close(listenSocket_);
  // Makes a second Stop harmless, such as the destructor's after an explicit one: the descriptor
  // number may by then belong to something else.
  listenSocket_ = -1;
  running_ = false;
}

uint16_t TlsEndpoint::BoundPort() const { return TlsSetup::BoundPort(listenSocket_); }

bool TlsEndpoint::Fits(size_t size, const TlsConnection& link, size_t maxQueued) const {
  if (size > maxMessageSize_) {
    log_.Warning("not sent: a message of " + std::to_string(size) + " bytes is over the cap of " +
                 std::to_string(maxMessageSize_));
    return false;
  }
  // Counts unsent bytes only. With 900 waiting and a limit of 1000, a message of 100 fits and one
  // of 101 does not.
  if (link.Waiting() + size > maxQueued) {
    log_.Warning("not sent: too much is already waiting to go to " + link.Address());
    return false;
  }
  return true;
}

void TlsEndpoint::Report(std::vector<TransportEvent>& events, TransportEvent::Type type, int64_t number,
                         DisconnectReason reason) const {
  events.push_back({type, serverSide_ ? number : 0, Delivery::ReliableOrdered, reason, 0, 0});
}

bool TlsEndpoint::Admit(std::vector<TransportEvent>& events, int64_t number, size_t connected) const {
  // `connected` already includes this peer, so with a limit of 4 the fourth is admitted and the
  // fifth is not.
  if (serverSide_ && connected > static_cast<size_t>(maxConnections_)) return false;
  Report(events, TransportEvent::Type::Connected, number, DisconnectReason::None);
  return true;
}

void TlsEndpoint::Deliver(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload, int64_t number,
                          std::span<const uint8_t> body) const {
  TransportEvent ev;
  ev.type = TransportEvent::Type::Data;
  ev.peer = serverSide_ ? number : 0;
  // The offset is taken before the body is appended: 20 bytes added to a payload of 100 give
  // offset 100, size 20. An offset stays valid when later messages make the vector reallocate,
  // where a pointer would not.
  ev.offset = static_cast<uint32_t>(payload.size());
  ev.size = static_cast<uint32_t>(body.size());
  payload.insert(payload.end(), body.begin(), body.end());
  events.push_back(ev);
}

std::string TlsEndpoint::Who(int64_t number, const TlsConnection& link) const {
  return serverSide_ ? "peer " + std::to_string(number) + " (" + link.Address() + ")" : link.Address();
}

}  // namespace Engine
