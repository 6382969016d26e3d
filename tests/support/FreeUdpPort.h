#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace TestSupport {

// A port of the socket type (SOCK_DGRAM, SOCK_STREAM) free on 127.0.0.1 just now (bound to port 0
// and let go), for a process started by a test that must be told its port; 0 when no socket could
// be had.
inline uint16_t FreeLoopbackPort(int type) {
  const int fd = ::socket(AF_INET, type, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  uint16_t port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

inline uint16_t FreeUdpPort() { return FreeLoopbackPort(SOCK_DGRAM); }
inline uint16_t FreeTcpPort() { return FreeLoopbackPort(SOCK_STREAM); }

}  // namespace TestSupport
