/*
 * Issues chat tickets and checks each one once against a table keyed by the ticket's hash. Issue
 * clears out expired entries before it counts against its two limits, so old tickets do not use up
 * room. Consume hashes what it is given to find the entry, and ForgetConnection drops those of a
 * map server that left.
 */
#include "mmo/central/ChatTicketBook.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "mmo/accounts/AccessTokens.h"

namespace Varkendel::MMO {

namespace {

// Read from the steady clock, so a change of the system's time neither expires a ticket nor
// prolongs it.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ChatTicketBook::ChatTicketBook(double lifetimeSeconds, Clock clock)
    : lifetimeSeconds_(lifetimeSeconds), clock_(clock ? std::move(clock) : Clock(WallSeconds)) {}

std::string ChatTicketBook::Issue(const CentralServerPeerInfo& mapServer) {
  const double now = clock_();
  ForgetExpired(now);
  if (tickets_.size() >= kMaxOutstanding) return {};
  const auto ofServer = std::count_if(tickets_.begin(), tickets_.end(), [&](const auto& item) {
    return item.second.mapServer.connectionId == mapServer.connectionId;
  });
  if (static_cast<size_t>(ofServer) >= kMaxOutstandingPerServer) return {};
  std::string ticket = AccessTokens::NewToken();
  if (ticket.empty()) return {};
  tickets_[AccessTokens::HashOf(ticket)] = Entry{mapServer, now + lifetimeSeconds_};
  return ticket;
}

std::optional<CentralServerPeerInfo> ChatTicketBook::Consume(const std::string& ticket) {
  if (ticket.empty()) return std::nullopt;
  const auto found = tickets_.find(AccessTokens::HashOf(ticket));
  if (found == tickets_.end()) return std::nullopt;
  Entry entry = std::move(found->second);
  // Removed before the time is checked, so a late ticket is used up as well. With a lifetime of
  // 30, a ticket issued at 100 passes at 129 and fails at 130.
  tickets_.erase(found);
  if (clock_() >= entry.expiresAt) return std::nullopt;
  return entry.mapServer;
}

void ChatTicketBook::ForgetConnection(int64_t connection) {
  std::erase_if(tickets_, [connection](const auto& item) { return item.second.mapServer.connectionId == connection; });
}

void ChatTicketBook::ForgetExpired(double now) {
  std::erase_if(tickets_, [now](const auto& item) { return now >= item.second.expiresAt; });
}

}  // namespace Varkendel::MMO
