#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>

struct ssl_ctx_st;
struct ssl_st;

namespace Engine {

struct TlsSettings;

// What the socket transports over TLS share (TlsTransport, WebSocketTransport): their contexts,
// the certificate checks a client end makes, and the non-blocking sockets they serve.
namespace TlsSetup {

// A peer that closes while we write would otherwise end the process with SIGPIPE.
void IgnoreBrokenPipes();
// The oldest error OpenSSL holds, as text; the queue is cleared.
std::string OpenSslError();
std::string AddressText(const sockaddr_storage& address);

// A server context holding the settings' certificate chain and key; null and `error` on failure.
ssl_ctx_st* ServerContext(const TlsSettings& settings, std::string& error);
// A client context trusting the settings' authorities and checking the server's chain and dates.
ssl_ctx_st* ClientContext(const TlsSettings& settings, std::string& error);
// A client session on `socket` that also checks the certificate names `host` (a DNS name, or an
// IP address when the host is one); the name is offered to the server too.
ssl_st* ClientSession(ssl_ctx_st* context, int socket, const std::string& host, std::string& error);
// Why a client's handshake failed: the certificate check's verdict, else OpenSSL's error.
std::string ClientRefusal(ssl_st* session);

// A non-blocking listening socket; -1 and `error` on failure. "0.0.0.0" listens on every address.
int ListenSocket(const std::string& bindAddress, uint16_t port, std::string& error);
// A non-blocking socket connecting to `address`:`port` (under way); -1 and `error` on failure.
int ConnectSocket(const std::string& address, uint16_t port, std::string& error);
uint16_t BoundPort(int socket);
// A connecting socket: 0 while under way, 1 once connected, -1 when it failed (`error` says why).
int ConnectOutcome(int socket, std::string& error);

}  // namespace TlsSetup
}  // namespace Engine
