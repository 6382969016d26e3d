#pragma once

#include <string>

namespace Engine {

// Whether a network manager speaks TLS over TCP instead of ENet, and with what. A server end
// needs its certificate chain and key; a client end the authorities it trusts, and it checks the
// server's chain, its validity dates and that it names the host (TlsTransport).
struct TlsSettings {
  bool enabled = false;
  std::string certificateFile;  // server: PEM, the server's certificate first, then its issuers
  std::string privateKeyFile;   // server: PEM
  std::string authorityFile;    // client: PEM certificates of the trusted authorities
  std::string hostName;         // client: the name the certificate must hold; empty: the address
};

}  // namespace Engine
