#pragma once

#include <unordered_set>

#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"

namespace TestSupport {

// The observer-count control: an object carrying it is seen by every ready client, or by nobody
// while it is closed (its owner still sees it, as the network layer always adds the owner).
class ObserverGate : public Engine::NetworkBehaviour {
 public:
  // Closes or opens the gate and lets the server recount the object's observers at once.
  void SetClosed(bool closed) {
    closed_ = closed;
    if (Engine::NetworkIdentity* identity = Identity()) identity->RebuildSubscribers();
  }

 protected:
  bool RebuildSubscribers(std::unordered_set<Engine::ConnectionId>& subscribers, bool /*initialize*/) override {
    if (!closed_) return false;
    subscribers.clear();
    return true;
  }

 private:
  bool closed_ = false;
};

}  // namespace TestSupport
