/*
 * Carries messages as frames over TLS links, all driven by the caller's Poll. Each poll of a
 * server end first accepts new links; then every peer is taken through its handshake, its reads
 * and its writes, in that order. Send only appends to a link's output, which Serve or Flush later
 * pushes out. Every way of losing a peer ends in Drop, which says goodbye if it can, reports the
 * loss if the caller should hear of it, and removes the peer from the table.
 */
#include "engine/net/TlsTransport.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/StreamFrames.h"
#include "engine/net/TlsConnection.h"
#include "engine/net/TlsSettings.h"

namespace Engine {

struct TlsTransport::Peer {
  std::unique_ptr<TlsConnection> link;  // open once its TLS handshake is done
  bool rejected = false;                // over the server's limit when its handshake ended: told so and closed
  // Fixed when the peer is made, so on a client it covers the TCP connect as well as the TLS
  // handshake. It is not looked at once the link is up.
  std::chrono::steady_clock::time_point deadline;
  StreamFrameReader reader;

  Peer(std::unique_ptr<TlsConnection> connection, size_t maxMessageSize)
      : link(std::move(connection)),
        deadline(std::chrono::steady_clock::now() + kHandshakeTime),
        reader(maxMessageSize) {}
};

namespace {

const Logger& TlsLog() {
  static const Logger log{"Tls"};
  return log;
}

// What the far side's goodbye says, as seen from here.
DisconnectReason Heard(uint8_t byte) {
  // The byte comes from the network, so its range is checked before the cast; a value past the
  // last reason counts as a plain close.
  if (byte > static_cast<uint8_t>(kLastDisconnectReason)) return DisconnectReason::RemoteConnectionClose;
  const auto reason = static_cast<DisconnectReason>(byte);
  // "The peer called Disconnect" is true from the sender's side only; seen from here the remote
  // end closed.
  if (reason == DisconnectReason::DisconnectPeerCalled || reason == DisconnectReason::None)
    return DisconnectReason::RemoteConnectionClose;
  return reason;
}

}  // namespace

TlsTransport::TlsTransport() : endpoint_(TlsLog()) {}

TlsTransport::~TlsTransport() { Stop(); }

std::unique_ptr<TlsTransport> TlsTransport::Listen(const TlsSettings& settings, const std::string& bindAddress,
                                                   uint16_t port, int32_t maxConnections, size_t maxMessageSize,
                                                   std::string& error) {
  std::unique_ptr<TlsTransport> t(new TlsTransport());
  if (!t->endpoint_.Listen(settings, bindAddress, port, maxConnections, maxMessageSize, error)) return nullptr;
  return t;
}

std::unique_ptr<TlsTransport> TlsTransport::Connect(const TlsSettings& settings, const std::string& address,
                                                    uint16_t port, size_t maxMessageSize, std::string& error) {
  std::unique_ptr<TlsTransport> t(new TlsTransport());
  auto link = t->endpoint_.Connect(settings, address, port, maxMessageSize, error);
  if (!link) return nullptr;
  // A client has a single peer, the server, kept under number 0.
  t->peers_.Add(0, std::make_unique<Peer>(std::move(link), maxMessageSize));
  return t;
}

uint16_t TlsTransport::BoundPort() const { return endpoint_.BoundPort(); }

size_t TlsTransport::ConnectedCount() const {
  // Links still in their handshake and peers turned away at the limit are not counted.
  return peers_.Count([](const Peer& p) { return p.link->IsUp() && !p.rejected; });
}

// True means queued, not delivered. The delivery kind is ignored because the one TCP stream keeps
// everything reliable and in order.
bool TlsTransport::Send(int64_t peer, Delivery /*delivery*/, std::span<const uint8_t> bytes) {
  Peer* found = peers_.Find(endpoint_, peer);
  if (found == nullptr || !found->link->IsUp() || found->rejected) return false;
  Peer& p = *found;
  if (!endpoint_.Fits(bytes.size(), *p.link, kMaxQueuedBytes)) return false;
  StreamFrameReader::Write(p.link->Out(), StreamFrameReader::Kind::Data, bytes);
  return true;
}

void TlsTransport::Disconnect(int64_t peer, DisconnectReason reason) {
  // On a client Drop gets 0 whatever number was passed, as that is the key its only peer is stored
  // under. The null event list keeps a disconnect asked for on this side from being reported back.
  if (Peer* p = peers_.Find(endpoint_, peer))
    Drop(endpoint_.IsServerSide() ? peer : 0, *p, reason, DisconnectReason::None, nullptr);
}

void TlsTransport::Poll(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload) {
  if (!endpoint_.IsRunning()) return;
  // Accepting comes first, so a new link can start its handshake in this same poll.
  if (endpoint_.IsServerSide()) Accept();
  peers_.ForEach([&](int64_t number, Peer& peer) { Serve(number, peer, events, payload); });
}

void TlsTransport::Accept() {
  peers_.Accept(endpoint_, [this](std::unique_ptr<TlsConnection> link) {
    return std::make_unique<Peer>(std::move(link), endpoint_.MaxMessageSize());
  });
}

// One peer's turn in a poll. After a false from Handshake or Receive, `peer` has been dropped and
// must not be touched again.
void TlsTransport::Serve(int64_t number, Peer& peer, std::vector<TransportEvent>& events,
                         std::vector<uint8_t>& payload) {
  if (!peer.link->IsUp()) {
    // Handshake also returns true while it is still waiting, hence the second IsUp. A handshake
    // that ends here goes straight on to reading, since the far side's first frames may have come
    // with it.
    if (!Handshake(number, peer, events) || !peer.link->IsUp()) return;
  }
  if (peer.link->IsBroken()) {
    Drop(number, peer, DisconnectReason::None, DisconnectReason::RemoteConnectionClose, &events);
    return;
  }
  if (!Receive(number, peer, events, payload)) return;
  if (!peer.link->WriteOut())
    Drop(number, peer, DisconnectReason::None, DisconnectReason::RemoteConnectionClose, &events);
}

bool TlsTransport::Handshake(int64_t number, Peer& peer, std::vector<TransportEvent>& events) {
  if (std::chrono::steady_clock::now() > peer.deadline) {
    TlsLog().Warning("gave up on " + peer.link->Address() + ": the TLS handshake took too long");
    Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
    return false;
  }
  // Waiting leaves everything as it is for the next poll; the deadline above bounds how often that
  // can happen.
  const TlsConnection::Progress progress = endpoint_.Establish(*peer.link);
  if (progress == TlsConnection::Progress::Waiting) return true;
  if (progress == TlsConnection::Progress::Failed) {
    Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
    return false;
  }
  // The limit is held when a handshake ends, so peers finishing at once cannot pass it together.
  if (endpoint_.Admit(events, number, ConnectedCount())) return true;
  peer.rejected = true;
  // The handshake is complete by now, so the refusal can travel as an ordinary goodbye frame. No
  // event is raised for a peer turned away.
  Drop(number, peer, DisconnectReason::ConnectionRejected, DisconnectReason::None, nullptr);
  return false;
}

bool TlsTransport::Receive(int64_t number, Peer& peer, std::vector<TransportEvent>& events,
                           std::vector<uint8_t>& payload) {
  // A peer gets a share of each poll: a few capped messages' worth, then the next peer's turn.
  const size_t budget = std::max<size_t>(4 * endpoint_.MaxMessageSize(), 1u << 20);
  // Polled every frame, mostly with nothing to read: the buffer is not cleared and the peer's
  // name is made only for a log line.
  std::array<uint8_t, 16384> buffer;  // NOLINT(cppcoreguidelines-pro-type-member-init): SSL_read fills it
  for (size_t taken = 0; taken < budget;) {
    const int n = peer.link->Read(buffer);
    if (n == 0) return true;
    if (n < 0) {
      Drop(number, peer, DisconnectReason::None, DisconnectReason::RemoteConnectionClose, &events);
      return false;
    }
    taken += static_cast<size_t>(n);
    peer.reader.Append(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(n)));
    // Takes out every complete frame before reading again, so between reads the reader is left
    // with no more than an unfinished one. One read may hold many frames, or only a piece of one.
    for (;;) {
      StreamFrameReader::Kind kind{};
      std::span<const uint8_t> body;
      const StreamFrameReader::Result result = peer.reader.Next(kind, body);
      if (result == StreamFrameReader::Result::NeedMore) break;
      if (result == StreamFrameReader::Result::Frame && kind == StreamFrameReader::Kind::Goodbye) {
        // Messages ahead of the goodbye in the stream have already been delivered; whatever
        // follows it is discarded.
        Drop(number, peer, DisconnectReason::None, Heard(body[0]), &events);
        return false;
      }
      if (result == StreamFrameReader::Result::Frame) {
        endpoint_.Deliver(events, payload, number, body);
        continue;
      }
      if (result == StreamFrameReader::Result::TooLong) {
        TlsLog().Warning("dropped " + endpoint_.Who(number, *peer.link) + ": a frame of " +
                         std::to_string(peer.reader.RefusedSize()) + " bytes is over the cap of " +
                         std::to_string(endpoint_.MaxMessageSize()));
      } else {
        TlsLog().Warning("dropped " + endpoint_.Who(number, *peer.link) + ": it sent bytes that are not a frame");
      }
      // A length-prefixed stream has no marker to resume at after a bad frame, so the connection
      // ends. Both sides get the same reason.
      Drop(number, peer, DisconnectReason::MalformedData, DisconnectReason::MalformedData, &events);
      return false;
    }
  }
  return true;
}

// `told` is what the far side hears, None for nothing; `heard` is the reason in the local event,
// and a null `events` raises none. The goodbye has to be queued before Close.
void TlsTransport::Drop(int64_t number, Peer& peer, DisconnectReason told, DisconnectReason heard,
                        std::vector<TransportEvent>* events) {
  // Read before Close, because the event decision below needs the state the link had until now.
  const bool open = peer.link->IsUp();
  if (open && !peer.link->IsBroken() && told != DisconnectReason::None) {
    const auto byte = static_cast<uint8_t>(told);
    StreamFrameReader::Write(peer.link->Out(), StreamFrameReader::Kind::Goodbye, std::span<const uint8_t>(&byte, 1));
  }
  peer.link->Close();
  // A server stays silent about peers that never finished their handshake or were rejected, as
  // they were not announced as connected. A client reports even a failed attempt, since its caller
  // is waiting for the outcome.
  if (events && ((open && !peer.rejected) || !endpoint_.IsServerSide()))
    endpoint_.Report(*events, TransportEvent::Type::Disconnected, number, heard);
  // Comes last: `peer` lives in the table, so the reference is not to be used after this.
  peers_.Erase(number);
}

std::string TlsTransport::PeerAddress(int64_t peer) const { return peers_.Address(endpoint_, peer); }

void TlsTransport::Flush() {
  peers_.ForEach([](int64_t /*number*/, Peer& peer) { peer.link->FlushOut(); });
}

void TlsTransport::Stop() {
  // Makes a second Stop harmless, such as the destructor's after an explicit one.
  if (!endpoint_.IsRunning()) return;
  const DisconnectReason told =
      endpoint_.IsServerSide() ? DisconnectReason::ServerStopped : DisconnectReason::DisconnectPeerCalled;
  // Peers go before the endpoint because Drop still asks it which side this is and writes goodbyes
  // to the open links.
  peers_.DropAll([&](int64_t number, Peer& peer) { Drop(number, peer, told, DisconnectReason::None, nullptr); });
  endpoint_.Stop();
}

}  // namespace Engine
