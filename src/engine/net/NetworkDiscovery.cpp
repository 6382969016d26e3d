/*
 * Finds hosts over UDP: a client sends a two-byte key as a probe, and a server holding the same
 * key answers with the key and its text. Both sides run from Poll on non-blocking sockets, so it
 * must be called repeatedly for anything to be received. A descriptor of -1 means that side is
 * stopped. Callbacks run inside the receive loops and may stop either side, which is why the
 * running state is tested again after them.
 */
#include "engine/net/NetworkDiscovery.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Engine {

namespace {
const Logger kLog{"Discovery"};
constexpr int kMaxDatagramsPerPoll = 64;  // a flood cannot stall the frame
constexpr size_t kMaxDatagram = 2048;
constexpr size_t kAnswerTableLimit = 1024;  // sources remembered before old ones are dropped

// Takes numeric IPv4 text only, without name lookup. Empty text means every local interface when
// binding.
bool ToAddress(const std::string& text, uint16_t port, sockaddr_in& out) {
  std::memset(&out, 0, sizeof(out));
  out.sin_family = AF_INET;
  out.sin_port = htons(port);
  return inet_pton(AF_INET, text.empty() ? "0.0.0.0" : text.c_str(), &out.sin_addr) == 1;
}
}  // namespace

NetworkDiscovery::~NetworkDiscovery() {
  StopServer();
  StopClient();
}

void NetworkDiscovery::OnDestroy() {
  StopServer();
  StopClient();
}

// Returns a bound, non-blocking descriptor that the caller must close, or -1 after logging the
// cause.
int NetworkDiscovery::OpenSocket(const std::string& bindAddress, uint16_t port, bool broadcast) {
  sockaddr_in addr{};
  if (!ToAddress(bindAddress, port, addr)) {
    kLog.Error("not an IPv4 address: " + bindAddress);
    return -1;
  }
  const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (s < 0) {
    kLog.Error(std::string("cannot open a UDP socket: ") + std::strerror(errno));
    return -1;
  }
  const int one = 1;
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
  // Without this option the system refuses to send to a broadcast address.
  if (broadcast) ::setsockopt(s, SOL_SOCKET, SO_BROADCAST, &one, sizeof(one));
  ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL, 0) | O_NONBLOCK);
  if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
    kLog.Error("cannot bind " + bindAddress + ":" + std::to_string(port) + ": " + std::strerror(errno));
    ::close(s);
    return -1;
  }
  return s;
}

bool NetworkDiscovery::StartServer() {
  if (IsServerRunning()) return true;
  // PollClient reads the text under its own maxAnswerBytes, so a client with the same setting
  // would reject a longer answer.
  if (answerText.size() > maxAnswerBytes) {
    kLog.Error("the answer text is " + std::to_string(answerText.size()) + " bytes, over the limit of " +
               std::to_string(maxAnswerBytes));
    return false;
  }
  serverSocket_ = OpenSocket(serverBindAddress, discoveryPort, false);
  return IsServerRunning();
}

// Resetting to -1 lets the destructor run after OnDestroy without closing the descriptor twice.
void NetworkDiscovery::StopServer() {
  if (serverSocket_ >= 0) ::close(serverSocket_);
  serverSocket_ = -1;
}

bool NetworkDiscovery::StartClient() {
  if (IsClientRunning()) return true;
  // Port 0 lets the system choose a free port, so a client does not compete with a server for
  // discoveryPort.
  clientSocket_ = OpenSocket(clientBindAddress, 0, true);
  if (!IsClientRunning()) return false;
  SendProbe();
  return true;
}

void NetworkDiscovery::StopClient() {
  if (clientSocket_ >= 0) ::close(clientSocket_);
  clientSocket_ = -1;
}

// Asks the socket itself, so the real port is returned even if discoveryPort was 0; 0 here means
// not running or a failed query.
uint16_t NetworkDiscovery::ServerPort() const {
  if (serverSocket_ < 0) return 0;
  sockaddr_in addr{};
  socklen_t len = sizeof(addr);
  if (::getsockname(serverSocket_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return 0;
  return ntohs(addr.sin_port);
}

void NetworkDiscovery::SendProbe() {
  sockaddr_in to{};
  if (!ToAddress(probeAddress, discoveryPort, to)) {
    kLog.Error("not an IPv4 probe address: " + probeAddress);
    return;
  }
  // Low byte first, as PollServer rebuilds it: a key of 258 is sent as 2, 1.
  const uint8_t probe[2] = {static_cast<uint8_t>(discoveryKey & 0xFF), static_cast<uint8_t>(discoveryKey >> 8)};
  ::sendto(clientSocket_, probe, sizeof(probe), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
  const World* world = IsAttached() ? &GetWorld() : nullptr;
  // The next probe is scheduled whether or not the send worked, so a failure is retried after
  // probeInterval.
  nextProbeAt_ = (world ? world->GetTime().realtimeSinceStartup : 0) + probeInterval;
}

void NetworkDiscovery::Poll() {
  if (IsServerRunning()) PollServer();
  if (IsClientRunning()) {
    PollClient();
    if (IsClientRunning() && IsAttached() && GetWorld().GetTime().realtimeSinceStartup >= nextProbeAt_) SendProbe();
  }
}

bool NetworkDiscovery::IsLocalNetworkAddress(const std::string& address) {
  in_addr parsed{};
  if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) return false;
  const uint32_t a = ntohl(parsed.s_addr);
  // Compares leading bits in host byte order. For the 172 range the top 12 bits must match, so a
  // second byte of 16 to 31 passes: 20 >> 4 is 1, but 32 >> 4 is 2.
  return (a >> 24) == 127 || (a >> 24) == 10 || (a >> 20) == ((172u << 4) | 1u) || (a >> 16) == ((192u << 8) | 168u) ||
         (a >> 16) == ((169u << 8) | 254u);
}

void NetworkDiscovery::PollServer() {
  uint8_t buf[kMaxDatagram];
  for (int i = 0; i < kMaxDatagramsPerPoll && IsServerRunning(); ++i) {
    sockaddr_in from{};
    socklen_t len = sizeof(from);
    const ssize_t n = ::recvfrom(serverSocket_, buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n < 0) break;
    // A probe is exactly the key; anything else gets no answer.
    if (n != 2) continue;
    const uint16_t key = static_cast<uint16_t>(buf[0] | (buf[1] << 8));
    if (key != discoveryKey) continue;
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &from.sin_addr, text, sizeof(text))) continue;
    const std::string source = text;
    // With no acceptProber set, nobody is answered.
    if (!acceptProber || !acceptProber(source)) continue;
    const double now = IsAttached() ? GetWorld().GetTime().realtimeSinceStartup : 0;
    auto last = lastAnswerAt_.find(source);
    // The limit is per address, not per port, so several clients on one machine share it.
    if (last != lastAnswerAt_.end() && now - last->second < answerIntervalPerSource) continue;
    // Old entries are purged only when the table is full. Those removed have waited out their
    // interval, so forgetting them does not let a source be answered early.
    if (lastAnswerAt_.size() >= kAnswerTableLimit)
      std::erase_if(lastAnswerAt_, [&](const auto& e) { return now - e.second >= answerIntervalPerSource; });
    if (lastAnswerAt_.size() >= kAnswerTableLimit) continue;  // every remembered source is recent: wait
    lastAnswerAt_[source] = now;
    NetWriter w;
    w.WriteUInt16(discoveryKey);
    w.WriteString(answerText);
    ::sendto(serverSocket_, w.Data(), w.Length(), 0, reinterpret_cast<sockaddr*>(&from), len);
  }
}

void NetworkDiscovery::PollClient() {
  uint8_t buf[kMaxDatagram];
  for (int i = 0; i < kMaxDatagramsPerPoll && IsClientRunning(); ++i) {
    sockaddr_in from{};
    socklen_t len = sizeof(from);
    const ssize_t n = ::recvfrom(clientSocket_, buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n < 0) break;
    NetReader r(std::span<const uint8_t>(buf, static_cast<size_t>(n)));
    // The try is inside the loop, so one malformed answer does not stop the remaining datagrams
    // from being read. Fewer than two bytes throws too, while a different key is skipped without a
    // log line.
    try {
      if (r.ReadUInt16() != discoveryKey) continue;
      std::string text = r.ReadString(maxAnswerBytes);
      char ip[INET_ADDRSTRLEN] = {};
      ::inet_ntop(AF_INET, &from.sin_addr, ip, sizeof(ip));
      // The port passed on is the one the answer was sent from, which is the server's discovery
      // socket.
      onHostFound.Invoke(ip, ntohs(from.sin_port), text);
    } catch (const DecodeError& e) {
      kLog.Warning(std::string("dropped a malformed discovery answer: ") + e.what());
    }
  }
}

}  // namespace Engine
