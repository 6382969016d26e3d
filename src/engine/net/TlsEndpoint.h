#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/net/TlsConnection.h"
#include "engine/net/Transport.h"

struct ssl_ctx_st;

namespace Engine {

class Logger;
struct TlsSettings;

// One end of a transport over TLS (TlsTransport, WebSocketTransport) apart from its peers: the TLS
// context, the listening socket or the connection being made, the limits, the checks a message
// passes before it is queued, and the events the transport reports. Log lines go to `log`.
class TlsEndpoint {
 public:
  explicit TlsEndpoint(const Logger& log) : log_(log) {}
  ~TlsEndpoint();
  TlsEndpoint(const TlsEndpoint&) = delete;
  TlsEndpoint& operator=(const TlsEndpoint&) = delete;

  // A server end listening on `bindAddress`:`port`; false and `error` on failure.
  bool Listen(const TlsSettings& settings, const std::string& bindAddress, uint16_t port, int32_t maxConnections,
              size_t maxMessageSize, std::string& error);
  // A client end: the connection to `address`:`port`, its TLS not yet started; null and `error`
  // on failure. The server's certificate must name HostName().
  std::unique_ptr<TlsConnection> Connect(const TlsSettings& settings, const std::string& address, uint16_t port,
                                         size_t maxMessageSize, std::string& error);
  // Takes the connections waiting, up to a share per poll, while `peerCount` leaves room for them.
  void Accept(const std::function<size_t()>& peerCount,
              const std::function<void(std::unique_ptr<TlsConnection>)>& take) const;
  // Steps `link`'s connect and TLS handshake; a failure is logged.
  TlsConnection::Progress Establish(TlsConnection& link) const;
  // Closes the listening socket; the end no longer runs.
  void Stop();

  bool IsServerSide() const { return serverSide_; }
  bool IsRunning() const { return running_; }
  uint16_t BoundPort() const;
  int32_t MaxConnections() const { return maxConnections_; }
  size_t MaxMessageSize() const { return maxMessageSize_; }
  const std::string& HostName() const { return hostName_; }
  ssl_ctx_st* Context() const { return context_; }

  // Whether a message of `size` bytes may be queued on `link`, whose limit is `maxQueued`; if not, a
  // log line says why.
  bool Fits(size_t size, const TlsConnection& link, size_t maxQueued) const;
  // The events the transport reports for peer `number` (a client's server is peer 0).
  void Report(std::vector<TransportEvent>& events, TransportEvent::Type type, int64_t number,
              DisconnectReason reason) const;
  // A peer whose connection just opened, with `connected` open counting it: reported Connected,
  // or false when a server is over its limit (the peer is to be told so and closed, unreported).
  bool Admit(std::vector<TransportEvent>& events, int64_t number, size_t connected) const;
  void Deliver(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload, int64_t number,
               std::span<const uint8_t> body) const;
  // Peer `number` on `link` as a log line names it.
  std::string Who(int64_t number, const TlsConnection& link) const;

 private:
  const Logger& log_;
  ssl_ctx_st* context_ = nullptr;
  bool serverSide_ = false;
  bool running_ = false;
  int listenSocket_ = -1;
  int32_t maxConnections_ = 1;
  size_t maxMessageSize_ = 0;
  std::string hostName_;
};

}  // namespace Engine
