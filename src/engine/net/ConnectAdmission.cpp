#include "engine/net/ConnectAdmission.h"

#include <algorithm>
#include <limits>

namespace Engine {

ConnectAdmission::Verdict ConnectAdmission::OnConnect(const std::string& address, int32_t waiting, double now,
                                                      const Limits& limits) {
  // A transport that cannot tell addresses (an in-process pair) leaves nothing to go by.
  if (address.empty()) return Verdict::Admit;
  const double quiet = std::max(limits.readyTimeout, 0.0);
  if (now - lastPrune_ >= kRateWindowSeconds) Prune(now, quiet);
  Record& r = records_[address];
  while (!r.connects.empty() && now - r.connects.front() >= kRateWindowSeconds) r.connects.pop_front();
  r.connects.push_back(now);
  // A wait ends when the address said ready, or when it stayed away as long as a deadline lasts.
  if (r.waitingSince < 0 || (r.live == 0 && now - r.lastSeen >= quiet)) r.waitingSince = now;
  r.lastSeen = now;
  if (limits.connectsPerMinute > 0 && static_cast<int32_t>(r.connects.size()) > limits.connectsPerMinute)
    return Verdict::TooManyConnects;
  if (limits.waitingPerAddress > 0 && waiting >= limits.waitingPerAddress) return Verdict::TooManyWaiting;
  ++r.live;
  return Verdict::Admit;
}

double ConnectAdmission::DeadlineOf(const std::string& address, double connectedAt, const Limits& limits) const {
  if (limits.readyTimeout <= 0) return std::numeric_limits<double>::infinity();
  auto it = records_.find(address);
  const double since = it != records_.end() && it->second.waitingSince >= 0
                           ? std::min(it->second.waitingSince, connectedAt)
                           : connectedAt;
  // A connection that comes back at once gets a short grace to say ready, not a new deadline.
  return std::max(since + limits.readyTimeout, connectedAt + std::min(kReconnectGraceSeconds, limits.readyTimeout));
}

void ConnectAdmission::OnReady(const std::string& address) {
  auto it = records_.find(address);
  if (it != records_.end()) it->second.waitingSince = -1;
}

void ConnectAdmission::OnGone(const std::string& address, double now) {
  auto it = records_.find(address);
  if (it == records_.end()) return;
  it->second.live = std::max(0, it->second.live - 1);
  it->second.lastSeen = now;
}

// Addresses with no connection and no connect within the window are forgotten, so a stream of
// new addresses does not grow the table for good.
void ConnectAdmission::Prune(double now, double quietSeconds) {
  lastPrune_ = now;
  const double keep = std::max(kRateWindowSeconds, quietSeconds);
  std::erase_if(records_, [&](const auto& entry) {
    const Record& r = entry.second;
    return r.live == 0 && now - r.lastSeen >= keep;
  });
}

}  // namespace Engine
