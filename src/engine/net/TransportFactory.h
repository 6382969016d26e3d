#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Transport;
struct TlsSettings;

// The socket transports a network manager opens: WebSockets over TLS when `useWebSocket` and
// `tls.enabled`, else TLS over TCP when `tls.enabled`, else ENet (with a warning when WebSockets
// were asked for: they run over TLS only).
std::unique_ptr<Transport> ListenTransport(const TlsSettings& tls, bool useWebSocket, const std::string& bindAddress,
                                           uint16_t port, int32_t maxConnections, size_t maxMessageSize,
                                           std::string& error);
std::unique_ptr<Transport> ConnectTransport(const TlsSettings& tls, bool useWebSocket, const std::string& address,
                                            uint16_t port, size_t maxMessageSize, std::string& error);
// The port a listening transport of any of these kinds is bound to; 0 for any other.
uint16_t ListeningPort(const Transport* transport);

}  // namespace Engine
