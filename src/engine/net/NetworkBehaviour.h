#pragma once

#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/WatchedPointer.h"
#include "engine/net/NetTypes.h"
#include "engine/net/NetWriter.h"
#include "engine/net/RemoteCalls.h"
#include "engine/net/SyncElement.h"

namespace Engine {

class NetGameManager;
class NetworkIdentity;

// A behaviour on a networked object (one with a NetworkIdentity on it or on an ancestor). It owns
// synced fields and lists, registers remote calls, and hears the network's set-up, owner changes,
// destruction and the interest questions about its object.
class NetworkBehaviour : public Behaviour {
 public:
  NetworkIdentity* Identity() const;
  NetGameManager* Manager() const;
  uint32_t ObjectId() const;
  ConnectionId OwnerConnectionId() const;
  bool IsServer() const;
  bool IsClient() const;
  bool IsOwnerClient() const;
  // Set up on the network on this peer (spawned, or received).
  bool IsSetUp() const { return setUp_; }
  // Server: some connection receives the object. Kept by the identity as its subscribers change,
  // in the behaviour itself, so a frame that skips unobserved objects reads nothing else.
  bool IsObserved() const { return observed_; }

  // Registration of remote calls, run once at network set-up before OnSetup, on every peer.
  virtual void RegisterRemoteCalls(RemoteCalls& /*calls*/) {}
  // Network set-up on this peer (settings of synced elements belong here: the same on every peer).
  virtual void OnSetup() {}
  // Whether this peer's client owns the object, raised at set-up and whenever that changes.
  virtual void OnSetOwnerClient(bool /*isOwnerClient*/) {}
  virtual void OnNetworkDestroy(DestroyReason /*reason*/) {}

  // Interest hooks (server). Every behaviour must vote yes for a connection to receive the object.
  virtual bool ShouldAddSubscriber(ConnectionId /*connection*/) { return true; }
  // Fill `subscribers` and return true to replace the object's subscribers with them.
  virtual bool RebuildSubscribers(std::unordered_set<ConnectionId>& /*subscribers*/, bool /*initialize*/) {
    return false;
  }
  // On a host: its own client started / stopped receiving the object (the object is shared, so it
  // is hidden, not destroyed, when it leaves the host player's interest).
  virtual void OnServerSubscribingAdded() {}
  virtual void OnServerSubscribingRemoved() {}
  // Server: the owner asks to pass on a to-all call (its arguments already read well). False
  // drops it without a word: nobody runs it, the server included.
  virtual bool ServerAcceptsRelay(const RemoteCalls::Entry& /*entry*/, NetReader& /*args*/) { return true; }

  // Makes a registered remote call. Arguments must have the registered parameter types (after
  // removing references and const); a mismatch is a fault. True when the call was sent or run.
  template <class... A>
  bool Call(std::string_view name, A&&... args) {
    uint32_t index = 0;
    const RemoteCalls::Entry* entry = calls_.Find(name, &index);
    if (!entry) throw std::logic_error("no remote call named " + std::string(name));
    if (entry->signature != std::type_index(typeid(std::tuple<std::decay_t<A>...>)))
      throw std::logic_error("remote call " + std::string(name) + " made with other argument types");
    NetWriter w;
    (NetSerializer<std::decay_t<A>>::Write(w, args), ...);
    return FinishCall(*entry, index, w);
  }

  const std::vector<SyncElement*>& SyncElements() const { return syncElements_; }
  const RemoteCalls& Calls() const { return calls_; }
  uint32_t BehaviourIndex() const { return behaviourIndex_; }

  ~NetworkBehaviour() override;
  // Leaves the object's network life: its slot in the identity's list becomes null, its pending
  // values are dropped. Overrides call the base version.
  void OnDestroy() override;

 protected:
  NetworkBehaviour() = default;

 private:
  void LeaveNetwork(bool elementsAlive);
  friend class SyncElement;
  friend class NetGameManager;
  friend class NetworkIdentity;
  bool FinishCall(const RemoteCalls::Entry& entry, uint32_t index, const NetWriter& args);

  std::vector<SyncElement*> syncElements_;
  RemoteCalls calls_{this};
  Ref<NetworkIdentity> identity_;  // set while set up
  // The identity on this behaviour's own object, once a search found it there: it is the first
  // one any later search would find for as long as it lives.
  mutable WatchedPointer<NetworkIdentity> ownIdentity_;
  uint32_t behaviourIndex_ = 0;
  bool setUp_ = false;
  bool observed_ = false;  // only while in the identity's list: cleared when leaving it
};

}  // namespace Engine
