#include "engine/net/TransportFactory.h"

#include "engine/core/Log.h"
#include "engine/net/EnetTransport.h"
#include "engine/net/TlsSettings.h"
#include "engine/net/TlsTransport.h"
#include "engine/net/WebSocketTransport.h"

namespace Engine {

namespace {

// A web-socket transport always runs on TLS. A manager set to use one but with no TLS settings
// (a map spawner's loopback listener) keeps ENet, which is no more secure than before: the
// callers send credentials only on a transport that IsSecure.
bool WebSocketOverTls(const TlsSettings& tls, bool useWebSocket) {
  if (!useWebSocket) return false;
  if (tls.enabled) return true;
  static const Logger log{"WebSocket"};
  log.Warning("a web-socket transport runs over TLS: with no tls settings this connection keeps ENet");
  return false;
}

}  // namespace

std::unique_ptr<Transport> ListenTransport(const TlsSettings& tls, bool useWebSocket, const std::string& bindAddress,
                                           uint16_t port, int32_t maxConnections, size_t maxMessageSize,
                                           std::string& error) {
  if (WebSocketOverTls(tls, useWebSocket))
    return WebSocketTransport::Listen(tls, bindAddress, port, maxConnections, maxMessageSize, error);
  if (tls.enabled) return TlsTransport::Listen(tls, bindAddress, port, maxConnections, maxMessageSize, error);
  return EnetTransport::Listen(bindAddress, port, maxConnections, maxMessageSize, error);
}

std::unique_ptr<Transport> ConnectTransport(const TlsSettings& tls, bool useWebSocket, const std::string& address,
                                            uint16_t port, size_t maxMessageSize, std::string& error) {
  if (WebSocketOverTls(tls, useWebSocket))
    return WebSocketTransport::Connect(tls, address, port, maxMessageSize, error);
  if (tls.enabled) return TlsTransport::Connect(tls, address, port, maxMessageSize, error);
  return EnetTransport::Connect(address, port, maxMessageSize, error);
}

uint16_t ListeningPort(const Transport* transport) {
  if (const auto* enet = dynamic_cast<const EnetTransport*>(transport)) return enet->BoundPort();
  if (const auto* tls = dynamic_cast<const TlsTransport*>(transport)) return tls->BoundPort();
  if (const auto* ws = dynamic_cast<const WebSocketTransport*>(transport)) return ws->BoundPort();
  return 0;
}

}  // namespace Engine
