#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {

// LAN discovery over UDP. A client sends probes (the 16-bit key, little-endian, nothing else) to
// the probe address every probeInterval seconds of real time; a server whose key matches answers
// the prober with the key and its answer text (int32 UTF-8 byte count, then the bytes). Each side
// starts and stops on its own; sockets are polled after every frame's update.
class NetworkDiscovery : public Behaviour {
 public:
  uint16_t discoveryKey = 7770;
  uint16_t discoveryPort = 7771;                 // the port servers listen on (0: pick one, see ServerPort)
  std::string probeAddress = "255.255.255.255";  // where probes go: the local network by default
  std::string serverBindAddress = "0.0.0.0";
  std::string clientBindAddress = "0.0.0.0";
  float probeInterval = 1.0f;
  size_t maxAnswerBytes = 1024;  // longer answer texts are refused when the server starts
  std::string answerText;
  // Whom a server answers: a probe from another source gets no answer. By default the local
  // network only (loopback, private and link-local IPv4 addresses), so that a server cannot be
  // made to send its answers across the internet.
  std::function<bool(const std::string& address)> acceptProber = IsLocalNetworkAddress;
  // A server answers one source address at most once per this many seconds of real time.
  float answerIntervalPerSource = 0.5f;

  // 127/8, 10/8, 172.16/12, 192.168/16 and 169.254/16; false for anything that does not parse.
  static bool IsLocalNetworkAddress(const std::string& address);

  ~NetworkDiscovery() override;

  bool StartServer();
  void StopServer();
  bool StartClient();
  void StopClient();
  bool IsServerRunning() const { return serverSocket_ >= 0; }
  bool IsClientRunning() const { return clientSocket_ >= 0; }
  uint16_t ServerPort() const;

  // A host answered: its address, its port and its answer text.
  Event<const std::string&, uint16_t, const std::string&> onHostFound;

  // Reads what arrived and sends a due probe (called by Update).
  void Poll();
  void Update() override { Poll(); }
  void OnDestroy() override;

 private:
  int OpenSocket(const std::string& bindAddress, uint16_t port, bool broadcast);
  void SendProbe();
  void PollServer();
  void PollClient();

  // When each source address was last answered; entries older than the interval are dropped
  // when the table grows, so a flood of sources cannot grow it for good.
  std::unordered_map<std::string, double> lastAnswerAt_;
  int serverSocket_ = -1;
  int clientSocket_ = -1;
  double nextProbeAt_ = 0;
};

}  // namespace Engine
