/*
 * Carries messages as WebSocket frames over TLS, for a server with many peers or a client whose
 * one peer has the number 0. Poll drives it: a server takes in new links, then Serve moves each
 * peer from TLS handshake to HTTP upgrade to open frames, reads, acts on what came and writes out
 * what was queued. Send and the replies append to the link's outgoing bytes, which leave in Poll
 * or Flush. A peer ends in Drop, which erases it, so the steps under Serve return false once it is
 * gone and their callers must not touch it again.
 */
#include "engine/net/WebSocketTransport.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/TlsConnection.h"
#include "engine/net/TlsSettings.h"
#include "engine/net/TlsSetup.h"
#include "engine/net/WebSocketFrames.h"
#include "engine/net/WebSocketHandshake.h"

namespace Engine {

// Stages go one way, Tls to Upgrade to Open. During the upgrade the bytes read gather in `head`;
// from then on they go to `reader`.
struct WebSocketTransport::Peer {
  enum class Stage : uint8_t { Tls, Upgrade, Open };
  std::unique_ptr<TlsConnection> link;
  Stage stage = Stage::Tls;
  bool rejected = false;  // over the server's limit when its upgrade ended: told so and closed
  std::chrono::steady_clock::time_point deadline;
  std::string accept;         // client: the Sec-WebSocket-Accept the server must answer with
  std::vector<uint8_t> head;  // the upgrade's HTTP head as it arrives
  WebSocketFrameReader reader;

  Peer(std::unique_ptr<TlsConnection> connection, size_t maxMessageSize, bool fromClient)
      : link(std::move(connection)),
        deadline(std::chrono::steady_clock::now() + kHandshakeTime),
        reader(maxMessageSize, fromClient) {}
};

namespace {

const Logger& WsLog() {
  static const Logger log{"WebSocket"};
  return log;
}

using Opcode = WebSocketFrames::Opcode;

}  // namespace

WebSocketTransport::WebSocketTransport() : endpoint_(WsLog()) {}

WebSocketTransport::~WebSocketTransport() { Stop(); }

std::unique_ptr<WebSocketTransport> WebSocketTransport::Listen(const TlsSettings& settings,
                                                               const std::string& bindAddress, uint16_t port,
                                                               int32_t maxConnections, size_t maxMessageSize,
                                                               std::string& error) {
  std::unique_ptr<WebSocketTransport> t(new WebSocketTransport());
  if (!t->endpoint_.Listen(settings, bindAddress, port, maxConnections, maxMessageSize, error)) return nullptr;
  return t;
}

std::unique_ptr<WebSocketTransport> WebSocketTransport::Connect(const TlsSettings& settings, const std::string& address,
                                                                uint16_t port, size_t maxMessageSize,
                                                                std::string& error) {
  std::unique_ptr<WebSocketTransport> t(new WebSocketTransport());
  t->port_ = port;
  auto link = t->endpoint_.Connect(settings, address, port, maxMessageSize, error);
  if (!link) return nullptr;
  // `false` says that the frames come from a server, so the reader wants them unmasked.
  t->peers_.Add(0, std::make_unique<Peer>(std::move(link), maxMessageSize, false));
  return t;
}

uint16_t WebSocketTransport::BoundPort() const { return endpoint_.BoundPort(); }

size_t WebSocketTransport::ConnectedCount() const {
  // A peer being turned away is already Open while its close frame is queued, so its flag keeps it
  // out of the count.
  return peers_.Count([](const Peer& p) { return p.stage == Peer::Stage::Open && !p.rejected; });
}

void WebSocketTransport::Queue(Peer& peer, uint8_t opcode, std::span<const uint8_t> body) const {
  // A client masks every frame with a fresh key (RFC 6455, 5.3); a server never does.
  uint32_t key = 0;
  if (!endpoint_.IsServerSide()) RAND_bytes(reinterpret_cast<unsigned char*>(&key), sizeof key);
  WebSocketFrames::Write(peer.link->Out(), static_cast<Opcode>(opcode), body, !endpoint_.IsServerSide(), key);
}

bool WebSocketTransport::Send(int64_t peer, Delivery /*delivery*/, std::span<const uint8_t> bytes) {
  Peer* found = peers_.Find(endpoint_, peer);
  // A peer still in its handshake cannot be sent to: a frame queued then would run into the HTTP
  // heads.
  if (found == nullptr || found->stage != Peer::Stage::Open || found->rejected) return false;
  Peer& p = *found;
  if (!endpoint_.Fits(bytes.size(), *p.link, kMaxQueuedBytes)) return false;
  Queue(p, static_cast<uint8_t>(Opcode::Binary), bytes);
  return true;
}

void WebSocketTransport::Disconnect(int64_t peer, DisconnectReason reason) {
  // A client's peer is filed under 0 whatever number the caller gave. With null events, the caller
  // gets no Disconnected event for a close it asked for.
  if (Peer* p = peers_.Find(endpoint_, peer))
    Drop(endpoint_.IsServerSide() ? peer : 0, *p, reason, DisconnectReason::None, nullptr);
}

void WebSocketTransport::Poll(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload) {
  if (!endpoint_.IsRunning()) return;
  if (endpoint_.IsServerSide()) Accept();
  // Serve can erase the peer it is given, so ForEach must bear the loss of the current entry.
  peers_.ForEach([&](int64_t number, Peer& peer) { Serve(number, peer, events, payload); });
}

void WebSocketTransport::Accept() {
  peers_.Accept(endpoint_, [this](std::unique_ptr<TlsConnection> link) {
    return std::make_unique<Peer>(std::move(link), endpoint_.MaxMessageSize(), true);
  });
}

void WebSocketTransport::Serve(int64_t number, Peer& peer, std::vector<TransportEvent>& events,
                               std::vector<uint8_t>& payload) {
  if (peer.stage != Peer::Stage::Open && std::chrono::steady_clock::now() > peer.deadline) {
    WsLog().Warning("gave up on " + endpoint_.Who(number, *peer.link) +
                    ": its TLS handshake and upgrade took too long");
    Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
    return;
  }
  if (peer.stage == Peer::Stage::Tls) {
    // True with the stage still Tls means that the handshake is under way, so the peer waits for a
    // later poll; one that ends here goes straight on to the upgrade. The false case is tested
    // first because the peer is gone by then.
    if (!TlsHandshake(number, peer, events) || peer.stage != Peer::Stage::Upgrade) return;
  }
  if (peer.link->IsBroken()) {
    Drop(number, peer, DisconnectReason::None, DisconnectReason::RemoteConnectionClose, &events);
    return;
  }
  // Reading comes before writing, so that pongs and handshake answers queued by what was read can
  // leave in the same poll.
  if (!Receive(number, peer, events, payload)) return;
  if (!peer.link->WriteOut())
    Drop(number, peer, DisconnectReason::None, DisconnectReason::RemoteConnectionClose, &events);
}

bool WebSocketTransport::TlsHandshake(int64_t number, Peer& peer, std::vector<TransportEvent>& events) {
  const TlsConnection::Progress progress = endpoint_.Establish(*peer.link);
  if (progress == TlsConnection::Progress::Waiting) return true;
  if (progress == TlsConnection::Progress::Failed) {
    Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
    return false;
  }
  peer.stage = Peer::Stage::Upgrade;
  if (!endpoint_.IsServerSide()) {
    const std::string key = WebSocketHandshake::NewKey();
    if (key.empty()) {
      WsLog().Error("cannot make a WebSocket key: " + TlsSetup::OpenSslError());
      Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
      return false;
    }
    peer.accept = WebSocketHandshake::AcceptFor(key);
    const std::string request = WebSocketHandshake::Request(endpoint_.HostName(), port_, key);
    peer.link->Out().insert(peer.link->Out().end(), request.begin(), request.end());
  }
  return true;
}

bool WebSocketTransport::Receive(int64_t number, Peer& peer, std::vector<TransportEvent>& events,
                                 std::vector<uint8_t>& payload) {
  // A peer gets a share of each poll: a few capped messages' worth, then the next peer's turn.
  const size_t budget = std::max<size_t>(4 * endpoint_.MaxMessageSize(), 1u << 20);
  std::array<uint8_t, 16384> buffer;  // NOLINT(cppcoreguidelines-pro-type-member-init): SSL_read fills it
  for (size_t taken = 0; taken < budget;) {
    const int n = peer.link->Read(buffer);
    if (n == 0) return true;
    if (n < 0) {
      const bool open = peer.stage == Peer::Stage::Open;
      Drop(number, peer, DisconnectReason::None,
           open ? DisconnectReason::RemoteConnectionClose : DisconnectReason::ConnectionFailed, &events);
      return false;
    }
    taken += static_cast<size_t>(n);
    const std::span<const uint8_t> got(buffer.data(), static_cast<size_t>(n));
    if (peer.stage == Peer::Stage::Upgrade) {
      peer.head.insert(peer.head.end(), got.begin(), got.end());
      if (!Upgrade(number, peer, events)) return false;
      // One read may hold the head's end and the first frames. Upgrade hands those to the reader,
      // so a peer that has just opened goes on to TakeFrames now and does not wait for more bytes.
      if (peer.stage != Peer::Stage::Open) continue;
    } else {
      peer.reader.Append(got);
    }
    if (!TakeFrames(number, peer, events, payload)) return false;
  }
  return true;
}

// True means that the peer lives on, either waiting for the rest of the head or now Open; false,
// that it was dropped.
bool WebSocketTransport::Upgrade(int64_t number, Peer& peer, std::vector<TransportEvent>& events) {
  size_t headSize = 0;
  const WebSocketHandshake::Head found = WebSocketHandshake::FindHead(peer.head, headSize);
  if (found == WebSocketHandshake::Head::NeedMore) return true;
  std::string problem;
  bool ok = false;
  const std::string_view head(reinterpret_cast<const char*>(peer.head.data()), headSize);
  std::string key;
  int status = 400;
  if (found == WebSocketHandshake::Head::TooLong) {
    problem = "its handshake's head is over " + std::to_string(WebSocketHandshake::kMaxHeadBytes) + " bytes";
  } else if (endpoint_.IsServerSide()) {
    ok = WebSocketHandshake::ParseRequest(head, key, status, problem);
  } else {
    ok = WebSocketHandshake::ParseResponse(head, peer.accept, problem);
  }
  if (endpoint_.IsServerSide()) {
    const std::string answer =
        ok ? WebSocketHandshake::Response(WebSocketHandshake::AcceptFor(key)) : WebSocketHandshake::Refusal(status);
    peer.link->Out().insert(peer.link->Out().end(), answer.begin(), answer.end());
  }
  if (!ok) {
    WsLog().Warning("dropped " + endpoint_.Who(number, *peer.link) + ": a malformed WebSocket handshake: " + problem);
    peer.link->WriteOut();  // one try at the refusal
    Drop(number, peer, DisconnectReason::None, DisconnectReason::ConnectionFailed, &events);
    return false;
  }
  // What came after the head is the first frames.
  peer.reader.Append(std::span<const uint8_t>(peer.head).subspan(headSize));
  // Cleared only after the reader was given the rest, as that span points into `head`. An open
  // peer has no more use for this memory.
  peer.head.clear();
  peer.head.shrink_to_fit();
  peer.stage = Peer::Stage::Open;
  // The limit is held when an upgrade ends, so peers finishing at once cannot pass it together.
  if (endpoint_.Admit(events, number, ConnectedCount())) return true;
  // The stage is already Open and a server's 101 answer is queued, so Drop can put the reason
  // behind it as a close frame.
  peer.rejected = true;
  Drop(number, peer, DisconnectReason::ConnectionRejected, DisconnectReason::None, nullptr);
  return false;
}

bool WebSocketTransport::TakeFrames(int64_t number, Peer& peer, std::vector<TransportEvent>& events,
                                    std::vector<uint8_t>& payload) {
  for (;;) {
    std::span<const uint8_t> body;
    // `body` holds only until the reader's next call, so each case must be done with it before the
    // loop goes round.
    const WebSocketFrameReader::Result result = peer.reader.Next(body);
    switch (result) {
      case WebSocketFrameReader::Result::NeedMore: return true;
      case WebSocketFrameReader::Result::Message: {
        endpoint_.Deliver(events, payload, number, body);
        continue;
      }
      case WebSocketFrameReader::Result::Ping: Queue(peer, static_cast<uint8_t>(Opcode::Pong), body); continue;
      case WebSocketFrameReader::Result::Pong: continue;
      case WebSocketFrameReader::Result::Close: {
        bool valid = true;
        const DisconnectReason heard = WebSocketFrames::Heard(body, valid);
        if (!valid) {
          WsLog().Warning("dropped " + endpoint_.Who(number, *peer.link) + ": its close frame has a one-byte body");
          // Here Drop is told MalformedData and queues the close frame itself; the cases that
          // queue their own pass None, or two would go out.
          Drop(number, peer, DisconnectReason::MalformedData, DisconnectReason::MalformedData, &events);
          return false;
        }
        // The closing handshake: the code is echoed, then the connection ends.
        Queue(peer, static_cast<uint8_t>(Opcode::Close), body.subspan(0, std::min<size_t>(body.size(), 2)));
        Drop(number, peer, DisconnectReason::None, heard, &events);
        return false;
      }
      case WebSocketFrameReader::Result::TooLong:
      case WebSocketFrameReader::Result::Malformed: {
        WsLog().Warning("dropped " + endpoint_.Who(number, *peer.link) + ": " + peer.reader.Problem());
        const uint16_t code = peer.reader.RefusalCode();
        // High byte first, as the protocol's integers go: 1009 becomes 3 and 241, since 3 * 256 +
        // 241 = 1009.
        const std::array<uint8_t, 2> close{static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
        Queue(peer, static_cast<uint8_t>(Opcode::Close), close);
        Drop(number, peer, DisconnectReason::None, DisconnectReason::MalformedData, &events);
        return false;
      }
    }
  }
}

// `told` is the reason sent to the peer, with None for no close frame; `heard` is the reason
// reported in `events`, when these are given. A broken link gets no close frame either.
void WebSocketTransport::Drop(int64_t number, Peer& peer, DisconnectReason told, DisconnectReason heard,
                              std::vector<TransportEvent>* events) {
  const bool open = peer.stage == Peer::Stage::Open;
  if (open && !peer.link->IsBroken() && told != DisconnectReason::None)
    Queue(peer, static_cast<uint8_t>(Opcode::Close), WebSocketFrames::CloseBody(told));
  peer.link->Close();
  // A server's caller hears only of peers that had opened and were not rejected, so a failed
  // handshake makes no event there. A client's caller is told at any stage, which is how a failed
  // connection shows.
  if (events && ((open && !peer.rejected) || !endpoint_.IsServerSide()))
    endpoint_.Report(*events, TransportEvent::Type::Disconnected, number, heard);
  peers_.Erase(number);
}

std::string WebSocketTransport::PeerAddress(int64_t peer) const { return peers_.Address(endpoint_, peer); }

void WebSocketTransport::Flush() {
  peers_.ForEach([](int64_t /*number*/, Peer& peer) {
    // Earlier stages are left to Poll, which writes out their handshake bytes.
    if (peer.stage == Peer::Stage::Open) peer.link->FlushOut();
  });
}

void WebSocketTransport::Stop() {
  if (!endpoint_.IsRunning()) return;
  const DisconnectReason told =
      endpoint_.IsServerSide() ? DisconnectReason::ServerStopped : DisconnectReason::DisconnectPeerCalled;
  // The peers go before the endpoint stops, since Drop still uses it. No events are given, so a
  // stop reports no disconnects.
  peers_.DropAll([&](int64_t number, Peer& peer) { Drop(number, peer, told, DisconnectReason::None, nullptr); });
  endpoint_.Stop();
}

}  // namespace Engine
