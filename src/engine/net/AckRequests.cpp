#include "engine/net/AckRequests.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guarded.h"

namespace Engine {

uint32_t AckRequests::Add(Callback callback, ConnectionId peer, double now) {
  uint32_t id = nextId_;
  // Skip 0 and ids still waiting after a wrap.
  while (id == 0 || pending_.count(id)) ++id;
  nextId_ = id + 1;
  pending_[id] = {std::move(callback), peer, now};
  return id;
}

bool AckRequests::Resolve(uint32_t ackId, AckResponseCode code, NetReader* message, ConnectionId from) {
  auto it = pending_.find(ackId);
  if (it == pending_.end() || it->second.peer != from) return false;
  Callback cb = std::move(it->second.callback);
  pending_.erase(it);
  // Not guarded here: an answer its callback cannot read is the answering peer's fault, and the
  // message pump counts it so.
  if (cb) cb(code, message);
  return true;
}

void AckRequests::Update(double now) {
  std::vector<uint32_t> expired;
  for (const auto& [id, p] : pending_)
    if (now - p.sentAt >= timeoutSeconds) expired.push_back(id);
  std::sort(expired.begin(), expired.end());
  for (uint32_t id : expired) {
    auto it = pending_.find(id);
    if (it == pending_.end()) continue;
    Callback cb = std::move(it->second.callback);
    pending_.erase(it);
    TimedOut(cb);
  }
}

void AckRequests::FailAll() {
  auto all = std::move(pending_);
  pending_.clear();
  for (auto& [id, p] : all) TimedOut(p.callback);
}

void AckRequests::FailPeer(ConnectionId peer) {
  std::vector<uint32_t> ids;
  for (const auto& [id, p] : pending_)
    if (p.peer == peer) ids.push_back(id);
  for (uint32_t id : ids) {
    auto it = pending_.find(id);
    if (it == pending_.end()) continue;  // an earlier callback ended it
    Callback cb = std::move(it->second.callback);
    pending_.erase(it);
    TimedOut(cb);
  }
}

void AckRequests::TimedOut(const Callback& cb) {
  if (cb) Guarded(nullptr, "A request's time-out callback", [&] { cb(AckResponseCode::Timeout, nullptr); });
}

}  // namespace Engine
