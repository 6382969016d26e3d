#include "engine/net/TransportFactory.h"

#include "engine/net/EnetTransport.h"
#include "engine/net/TlsSettings.h"
#include "engine/net/TlsTransport.h"

namespace Engine {

std::unique_ptr<Transport> ListenTransport(const TlsSettings& tls, const std::string& bindAddress, uint16_t port,
                                           int32_t maxConnections, size_t maxMessageSize, std::string& error) {
  if (tls.enabled) return TlsTransport::Listen(tls, bindAddress, port, maxConnections, maxMessageSize, error);
  return EnetTransport::Listen(bindAddress, port, maxConnections, maxMessageSize, error);
}

std::unique_ptr<Transport> ConnectTransport(const TlsSettings& tls, const std::string& address, uint16_t port,
                                            size_t maxMessageSize, std::string& error) {
  if (tls.enabled) return TlsTransport::Connect(tls, address, port, maxMessageSize, error);
  return EnetTransport::Connect(address, port, maxMessageSize, error);
}

uint16_t ListeningPort(const Transport* transport) {
  if (const auto* enet = dynamic_cast<const EnetTransport*>(transport)) return enet->BoundPort();
  if (const auto* tls = dynamic_cast<const TlsTransport*>(transport)) return tls->BoundPort();
  return 0;
}

}  // namespace Engine
