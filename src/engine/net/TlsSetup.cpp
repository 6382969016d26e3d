/*
 * Prepares what a TLS link needs before any data flows: resolved addresses, non-blocking sockets,
 * OpenSSL contexts and client sessions. A server end makes one context with its certificate and
 * key, then a listening socket. A client end makes a context from its authorities, starts a
 * connect, asks ConnectOutcome until that settles, and runs its handshake on a session bound to
 * the socket. Failures come back as null or -1 with `error` filled in, and what was half made is
 * released first.
 */
#include "engine/net/TlsSetup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include "engine/net/TlsSettings.h"

namespace Engine::TlsSetup {

namespace {

// inet_pton accepts only a complete numeric address, so a DNS name or a bracketed IPv6 address
// counts as a name here. ClientSession picks the kind of certificate check by this answer.
bool IsIpAddress(const std::string& host) {
  in6_addr v6{};
  in_addr v4{};
  return ::inet_pton(AF_INET, host.c_str(), &v4) == 1 || ::inet_pton(AF_INET6, host.c_str(), &v6) == 1;
}

// Owns the list getaddrinfo allocates and frees it on every way out of the socket functions.
// Copying is deleted because two owners would free the same list twice.
struct AddressList {
  addrinfo* list = nullptr;
  AddressList() = default;
  AddressList(const AddressList&) = delete;
  AddressList& operator=(const AddressList&) = delete;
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
  // An empty host is passed as null: with AI_PASSIVE that yields the wildcard address, without it
  // the loopback address. AF_UNSPEC lets both IPv4 and IPv6 results into the list, in the
  // resolver's order.
  const int rc = ::getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &out.list);
  if (rc != 0) {
    error = "cannot resolve " + host + ": " + ::gai_strerror(rc);
    return false;
  }
  return true;
}

// The settings both ends share. The caller owns the result and releases it with SSL_CTX_free.
SSL_CTX* NewContext(bool server, std::string& error) {
  SSL_CTX* context = SSL_CTX_new(server ? TLS_server_method() : TLS_client_method());
  if (!context) {
    error = "cannot make a TLS context: " + OpenSslError();
    return nullptr;
  }
  SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
  // On a non-blocking socket a write may take only part of the data. Partial writes report how
  // much went out, and the moving-buffer mode lets the retry come from another address, as when a
  // queue has grown and been reallocated.
  SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  // Reads take what the socket holds at once, not each record's header and body apart: a busy
  // link costs one system call for many records. The transports read on until the library is empty.
  SSL_CTX_set_read_ahead(context, 1);
  return context;
}

}  // namespace

void IgnoreBrokenPipes() {
  // The signal's disposition belongs to the whole process, so it is set once however many
  // transports or threads ask for it.
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

std::string OpenSslError() {
  // Clearing the rest keeps leftovers of this failure from being reported as the cause of a later
  // one, or from confusing SSL_get_error, which also looks at this thread's queue.
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "no further detail";
  std::array<char, 256> text{};
  ERR_error_string_n(code, text.data(), text.size());
  return text.data();
}

std::string AddressText(const sockaddr_storage& address) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  // Another address family leaves the zeroed buffer as it is, so the result is an empty string.
  if (address.ss_family == AF_INET)
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text.data(), text.size());
  else if (address.ss_family == AF_INET6)
    ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text.data(), text.size());
  return text.data();
}

ssl_ctx_st* ServerContext(const TlsSettings& settings, std::string& error) {
  SSL_CTX* context = NewContext(true, error);
  if (!context) return nullptr;
  // The certificate is loaded before the key because SSL_CTX_check_private_key compares the key
  // with the certificate the context already holds.
  if (SSL_CTX_use_certificate_chain_file(context, settings.certificateFile.c_str()) != 1) {
    error = "cannot read the certificate " + settings.certificateFile + ": " + OpenSslError();
    SSL_CTX_free(context);
    return nullptr;
  }
  if (SSL_CTX_use_PrivateKey_file(context, settings.privateKeyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(context) != 1) {
    error = "cannot use the key " + settings.privateKeyFile + ": " + OpenSslError();
    SSL_CTX_free(context);
    return nullptr;
  }
  return context;
}

ssl_ctx_st* ClientContext(const TlsSettings& settings, std::string& error) {
  if (settings.authorityFile.empty()) {
    error = "a TLS client needs the certificate authorities it trusts";
    return nullptr;
  }
  SSL_CTX* context = NewContext(false, error);
  if (!context) return nullptr;
  if (SSL_CTX_load_verify_locations(context, settings.authorityFile.c_str(), nullptr) != 1) {
    error = "cannot read the certificate authorities " + settings.authorityFile + ": " + OpenSslError();
    SSL_CTX_free(context);
    return nullptr;
  }
  // Without this an OpenSSL client finishes the handshake even when the server's chain does not
  // verify; with it the handshake fails.
  SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  return context;
}

// The session keeps its own reference to the context. SSL_set_fd does not hand over the
// descriptor, so SSL_free leaves the socket open and the caller still has to close it.
ssl_st* ClientSession(ssl_ctx_st* context, int socket, const std::string& host, std::string& error) {
  SSL* ssl = SSL_new(context);
  if (!ssl || SSL_set_fd(ssl, socket) != 1) {
    error = "cannot start TLS: " + OpenSslError();
    if (ssl) SSL_free(ssl);
    return nullptr;
  }
  SSL_set_connect_state(ssl);
  // The certificate must name the host: an IP address as such, a name as a DNS name (and the
  // name is offered to the server, which may serve several).
  SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  // A numeric address is matched against the certificate's IP entries and is not offered as a
  // server name, since that extension carries DNS names only.
  const bool named = IsIpAddress(host)
                         ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1
                         : SSL_set1_host(ssl, host.c_str()) == 1 && SSL_set_tlsext_host_name(ssl, host.c_str()) == 1;
  if (!named) {
    error = "cannot check the host name " + host + ": " + OpenSslError();
    SSL_free(ssl);
    return nullptr;
  }
  return ssl;
}

std::string ClientRefusal(ssl_st* session) {
  // The verdict is also X509_V_OK when the handshake broke before any certificate was checked; the
  // queued OpenSSL error then explains it.
  const long verdict = SSL_get_verify_result(session);
  return verdict != X509_V_OK ? X509_verify_cert_error_string(verdict) : OpenSslError();
}

int ListenSocket(const std::string& bindAddress, uint16_t port, std::string& error) {
  AddressList addresses;
  const std::string host = bindAddress == "0.0.0.0" ? std::string() : bindAddress;
  if (!Resolve(host, port, true, addresses, error)) return -1;
  for (const addrinfo* a = addresses.list; a; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    // Set before bind, where it takes effect: a restarted server can take its port again while old
    // connections are still in TIME_WAIT.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The first address that both binds and listens wins; the rest of the list is not opened.
    if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, 128) == 0) return fd;
    ::close(fd);
  }
  error = "cannot listen on " + bindAddress + ":" + std::to_string(port) + ": " + std::strerror(errno);
  return -1;
}

int ConnectSocket(const std::string& address, uint16_t port, std::string& error) {
  AddressList addresses;
  if (!Resolve(address, port, false, addresses, error)) return -1;
  for (const addrinfo* a = addresses.list; a; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    // EINPROGRESS is the usual result on a non-blocking socket and means the attempt goes on. Only
    // an address that fails at once makes the loop try the next; a later failure shows up in
    // ConnectOutcome.
    if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0 || errno == EINPROGRESS) {
      // Turns off Nagle's algorithm, so small messages are not held back waiting for an
      // acknowledgement.
      const int on = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      return fd;
    }
    ::close(fd);
  }
  error = "cannot connect to " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
  return -1;
}

uint16_t BoundPort(int socket) {
  if (socket < 0) return 0;
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  // Asks the kernel rather than the settings, so a socket bound to port 0 yields the port it was
  // really given. The port is stored in network byte order, hence ntohs.
  if (::getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return 0;
  if (bound.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(bound).sin_port);
  if (bound.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(bound).sin6_port);
  return 0;
}

int ConnectOutcome(int socket, std::string& error) {
  pollfd ready{socket, POLLOUT, 0};
  // The zero timeout makes this a mere look: 0 means the socket is not writable yet, so the
  // connect is still under way. A failed connect also wakes poll, so SO_ERROR has to tell the two
  // apart.
  if (::poll(&ready, 1, 0) == 0) return 0;
  int failure = 0;
  socklen_t length = sizeof failure;
  // Reading SO_ERROR also clears it, so a failure is reported to one call only.
  if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &failure, &length) != 0) failure = errno;
  if (failure == 0) return 1;
  error = std::strerror(failure);
  return -1;
}

}  // namespace Engine::TlsSetup
