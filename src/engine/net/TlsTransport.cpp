#include "engine/net/TlsTransport.h"

#include <openssl/ssl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/StreamFrames.h"
#include "engine/net/TlsConnection.h"
#include "engine/net/TlsSettings.h"
#include "engine/net/TlsSetup.h"

namespace Engine {

struct TlsTransport::Peer {
  TlsConnection link;     // open once its TLS handshake is done
  bool rejected = false;  // over the server's limit when its handshake ended: told so and closed
  std::chrono::steady_clock::time_point deadline;
  StreamFrameReader reader;

  Peer(int socket, std::string address, size_t maxMessageSize)
      : link(socket, std::move(address)),
        deadline(std::chrono::steady_clock::now() + kHandshakeTime),
        reader(maxMessageSize) {}
};

namespace {

const Logger& TlsLog() {
  static const Logger log{"Tls"};
  return log;
}

// Connections past the limit that may still be mid-handshake (to be told they were refused).
constexpr size_t kSpareHandshakes = 8;
constexpr int kAcceptsPerPoll = 64;

// What the far side's goodbye says, as seen from here.
DisconnectReason Heard(uint8_t byte) {
  if (byte > static_cast<uint8_t>(kLastDisconnectReason)) return DisconnectReason::RemoteConnectionClose;
  const auto reason = static_cast<DisconnectReason>(byte);
  if (reason == DisconnectReason::DisconnectPeerCalled || reason == DisconnectReason::None)
    return DisconnectReason::RemoteConnectionClose;
  return reason;
}

}  // namespace

TlsTransport::~TlsTransport() {
  Stop();
  if (context_) SSL_CTX_free(context_);
}

std::unique_ptr<TlsTransport> TlsTransport::Listen(const TlsSettings& settings, const std::string& bindAddress,
                                                   uint16_t port, int32_t maxConnections, size_t maxMessageSize,
                                                   std::string& error) {
  TlsSetup::IgnoreBrokenPipes();
  if (maxConnections < 1) {
    error = "the connection limit must be at least 1";
    return nullptr;
  }
  std::unique_ptr<TlsTransport> t(new TlsTransport());
  t->serverSide_ = true;
  t->maxConnections_ = maxConnections;
  t->maxMessageSize_ = maxMessageSize;
  t->context_ = TlsSetup::ServerContext(settings, error);
  if (!t->context_) return nullptr;
  t->listenSocket_ = TlsSetup::ListenSocket(bindAddress, port, error);
  if (t->listenSocket_ < 0) return nullptr;
  t->running_ = true;
  return t;
}

std::unique_ptr<TlsTransport> TlsTransport::Connect(const TlsSettings& settings, const std::string& address,
                                                    uint16_t port, size_t maxMessageSize, std::string& error) {
  TlsSetup::IgnoreBrokenPipes();
  std::unique_ptr<TlsTransport> t(new TlsTransport());
  t->maxMessageSize_ = maxMessageSize;
  t->context_ = TlsSetup::ClientContext(settings, error);
  if (!t->context_) return nullptr;
  const int fd = TlsSetup::ConnectSocket(address, port, error);
  if (fd < 0) return nullptr;
  auto peer = std::make_unique<Peer>(fd, address, maxMessageSize);
  t->hostName_ = settings.hostName.empty() ? address : settings.hostName;
  if (!peer->link.StartClient(t->context_, t->hostName_, error)) return nullptr;
  t->peers_[0] = std::move(peer);
  t->running_ = true;
  return t;
}

uint16_t TlsTransport::BoundPort() const { return TlsSetup::BoundPort(listenSocket_); }

size_t TlsTransport::ConnectedCount() const {
  return static_cast<size_t>(std::count_if(peers_.begin(), peers_.end(),
                                           [](const auto& p) { return p.second->link.IsUp() && !p.second->rejected; }));
}

bool TlsTransport::Send(int64_t peer, Delivery /*delivery*/, std::span<const uint8_t> bytes) {
  auto it = peers_.find(serverSide_ ? peer : 0);
  if (it == peers_.end() || !it->second->link.IsUp() || it->second->rejected) return false;
  Peer& p = *it->second;
  if (bytes.size() > maxMessageSize_) {
    TlsLog().Warning("not sent: a message of " + std::to_string(bytes.size()) + " bytes is over the cap of " +
                     std::to_string(maxMessageSize_));
    return false;
  }
  if (p.link.Waiting() + bytes.size() > kMaxQueuedBytes) {
    TlsLog().Warning("not sent: too much is already waiting to go to " + p.link.Address());
    return false;
  }
  StreamFrameReader::Write(p.link.Out(), StreamFrameReader::Kind::Data, bytes);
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
    std::string address;
    const int fd = TlsConnection::AcceptSocket(listenSocket_, address);
    if (fd < 0) return;
    if (peers_.size() >= static_cast<size_t>(maxConnections_) + kSpareHandshakes) {
      TlsLog().Warning("refused a connection from " + address + ": every place is taken");
      ::close(fd);
      continue;
    }
    auto peer = std::make_unique<Peer>(fd, address, maxMessageSize_);
    std::string error;
    if (!peer->link.StartAccepted(context_, error)) {
      TlsLog().Error("cannot start TLS for " + address + ": " + error);
      continue;
    }
    peers_[nextPeer_++] = std::move(peer);
  }
}

void TlsTransport::Serve(int64_t number, Peer& peer, std::vector<TransportEvent>& events,
                         std::vector<uint8_t>& payload) {
  if (!peer.link.IsUp()) {
    if (!Handshake(number, peer, events) || !peer.link.IsUp()) return;
  }
  if (peer.link.IsBroken()) {
    Drop(number, peer, DisconnectReason::None, DisconnectReason::RemoteConnectionClose, &events);
    return;
  }
  if (!Receive(number, peer, events, payload)) return;
  if (!peer.link.WriteOut())
    Drop(number, peer, DisconnectReason::None, DisconnectReason::RemoteConnectionClose, &events);
}

bool TlsTransport::Handshake(int64_t number, Peer& peer, std::vector<TransportEvent>& events) {
  if (std::chrono::steady_clock::now() > peer.deadline) {
    TlsLog().Warning("gave up on " + peer.link.Address() + ": the TLS handshake took too long");
    Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
    return false;
  }
  std::string failure;
  const TlsConnection::Progress progress = peer.link.Establish(failure);
  if (progress == TlsConnection::Progress::Waiting) return true;
  if (progress == TlsConnection::Progress::Failed) {
    TlsLog().Warning(failure);
    Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
    return false;
  }
  // The limit is held when a handshake ends, so peers finishing at once cannot pass it together.
  peer.rejected = serverSide_ && ConnectedCount() > static_cast<size_t>(maxConnections_);
  if (peer.rejected) {
    Drop(number, peer, DisconnectReason::ConnectionRejected, DisconnectReason::None, nullptr);
    return false;
  }
  events.push_back({TransportEvent::Type::Connected, serverSide_ ? number : 0, Delivery::ReliableOrdered,
                    DisconnectReason::None, 0, 0});
  return true;
}

bool TlsTransport::Receive(int64_t number, Peer& peer, std::vector<TransportEvent>& events,
                           std::vector<uint8_t>& payload) {
  // A peer gets a share of each poll: a few capped messages' worth, then the next peer's turn.
  const size_t budget = std::max<size_t>(4 * maxMessageSize_, 1u << 20);
  // Polled every frame, mostly with nothing to read: the buffer is not cleared and the peer's
  // name is made only for a log line.
  std::array<uint8_t, 16384> buffer;  // NOLINT(cppcoreguidelines-pro-type-member-init): SSL_read fills it
  const auto who = [&] {
    return serverSide_ ? "peer " + std::to_string(number) + " (" + peer.link.Address() + ")" : peer.link.Address();
  };
  for (size_t taken = 0; taken < budget;) {
    const int n = peer.link.Read(buffer);
    if (n == 0) return true;
    if (n < 0) {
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

void TlsTransport::Drop(int64_t number, Peer& peer, DisconnectReason told, DisconnectReason heard,
                        std::vector<TransportEvent>* events) {
  const bool open = peer.link.IsUp();
  if (open && !peer.link.IsBroken() && told != DisconnectReason::None) {
    const auto byte = static_cast<uint8_t>(told);
    StreamFrameReader::Write(peer.link.Out(), StreamFrameReader::Kind::Goodbye, std::span<const uint8_t>(&byte, 1));
  }
  peer.link.Close();
  if (events && ((open && !peer.rejected) || !serverSide_))
    events->push_back(
        {TransportEvent::Type::Disconnected, serverSide_ ? number : 0, Delivery::ReliableOrdered, heard, 0, 0});
  peers_.erase(number);
}

std::string TlsTransport::PeerAddress(int64_t peer) const {
  if (!serverSide_) return {};
  auto it = peers_.find(peer);
  return it == peers_.end() ? std::string() : it->second->link.Address();
}

void TlsTransport::Flush() {
  for (auto& [number, peer] : peers_) {
    peer->link.FlushOut();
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
