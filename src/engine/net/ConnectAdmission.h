#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

namespace Engine {

// What a server remembers of each address its peers connect from, so that peers which never say
// they are ready cannot hold its slots: how often the address connected in the last minute, and
// since when it has been waiting for a ready message. That wait is the address's, not one
// connection's: a peer that reconnects as soon as it is dropped keeps the deadline it had.
class ConnectAdmission {
 public:
  struct Limits {
    int32_t waitingPerAddress = 2;   // connections of one address that have not said ready
    int32_t connectsPerMinute = 20;  // connects of one address within the last 60 s
    double readyTimeout = 5.0;       // seconds; 0 or less: no deadline
  };
  enum class Verdict : uint8_t { Admit, TooManyWaiting, TooManyConnects };

  static constexpr double kRateWindowSeconds = 60.0;
  // What a connection of an address whose deadline has passed still gets to say ready: enough
  // for a client's first answer, far short of a deadline.
  static constexpr double kReconnectGraceSeconds = 1.0;

  // A connection arrives from `address` at `now`; `waiting` of the address's live connections
  // have not said ready. Every attempt counts toward the rate, a refused one too. An empty
  // address (the transport cannot tell) is admitted with a deadline of its own.
  Verdict OnConnect(const std::string& address, int32_t waiting, double now, const Limits& limits);
  // When a connection that arrived from `address` must have said ready (infinity without a
  // deadline). Only meaningful after OnConnect for that address.
  double DeadlineOf(const std::string& address, double connectedAt, const Limits& limits) const;
  // A connection of the address said ready: its next wait starts afresh.
  void OnReady(const std::string& address);
  // A connection of the address went, at `now`.
  void OnGone(const std::string& address, double now);

  size_t AddressCount() const { return records_.size(); }

 private:
  struct Record {
    std::deque<double> connects;  // within the rate window, oldest first
    double waitingSince = -1;     // below 0: not waiting
    double lastSeen = 0;          // the last connect or leave
    int32_t live = 0;             // connections of the address the server holds
  };
  void Prune(double now, double quietSeconds);

  std::unordered_map<std::string, Record> records_;
  double lastPrune_ = 0;
};

}  // namespace Engine
