#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "mmo/messages/MmoPeerRecords.h"

namespace Varkendel::MMO {

// The chat tickets the central server issued to its map servers: 256 random bits each, kept only
// as their SHA-256 with the map server they were issued to and when they expire. A ticket is good
// for one check within its lifetime; a map server that goes away takes its tickets with it.
class ChatTicketBook {
 public:
  using Clock = std::function<double()>;  // seconds
  static constexpr size_t kMaxOutstanding = 4096;
  // Per map server connection: one that asks for more cannot crowd the others out.
  static constexpr size_t kMaxOutstandingPerServer = 16;

  ChatTicketBook(double lifetimeSeconds, Clock clock);

  // A new ticket for `mapServer`; empty when the generator failed or too many are outstanding.
  std::string Issue(const CentralServerPeerInfo& mapServer);
  // Uses the ticket up: the map server it was issued to, or nothing when it is unknown, used or
  // expired.
  std::optional<CentralServerPeerInfo> Consume(const std::string& ticket);
  // The map server on `connection` went away.
  void ForgetConnection(int64_t connection);
  size_t Outstanding() const { return tickets_.size(); }

 private:
  struct Entry {
    CentralServerPeerInfo mapServer;
    double expiresAt = 0;
  };
  void ForgetExpired(double now);

  double lifetimeSeconds_;
  Clock clock_;
  std::unordered_map<std::string, Entry> tickets_;  // by the ticket's hash
};

}  // namespace Varkendel::MMO
