/*
 * Ties a behaviour and its synced elements to the identity that carries them on the network. State
 * queries go through Identity and fall back to false, 0 or kNoConnection when there is none. Dirty
 * elements, list operations and finished remote calls are handed to the identity's manager;
 * without one, nothing is sent.
 */
#include "engine/net/NetworkBehaviour.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/SyncList.h"

namespace Engine {

namespace {
Logger& NetLog() {
  static Logger log{"Net"};
  return log;
}
}  // namespace

NetworkIdentity* NetworkBehaviour::Identity() const {
  if (NetworkIdentity* id = identity_.Get()) return id;
  if (NetworkIdentity* own = ownIdentity_.Get()) return own;
  if (!IsAttached()) return nullptr;
  NetworkIdentity* found = GetGameObject().GetComponentInParent<NetworkIdentity>(true);
  // An identity found on an ancestor is not remembered, so the next call searches again and
  // follows a change of parent.
  if (found && &found->GetGameObject() == &GetGameObject()) ownIdentity_.Set(found);
  return found;
}
NetGameManager* NetworkBehaviour::Manager() const {
  NetworkIdentity* id = Identity();
  return id ? id->Manager() : nullptr;
}
uint32_t NetworkBehaviour::ObjectId() const {
  NetworkIdentity* id = Identity();
  return id ? id->ObjectId() : 0;
}
ConnectionId NetworkBehaviour::OwnerConnectionId() const {
  NetworkIdentity* id = Identity();
  return id ? id->OwnerConnectionId() : kNoConnection;
}
bool NetworkBehaviour::IsServer() const {
  NetworkIdentity* id = Identity();
  return id && id->IsServer();
}
bool NetworkBehaviour::IsClient() const {
  NetworkIdentity* id = Identity();
  return id && id->IsClient();
}
bool NetworkBehaviour::IsOwnerClient() const {
  NetworkIdentity* id = Identity();
  return id && id->IsOwnerClient();
}

// The destructor repeats the hook for behaviours whose OnDestroy never ran (never active) or was
// overridden without the base call: the identity must not keep a pointer to freed memory.
// The synced elements are members of the derived class, gone by the time this destructor runs.
NetworkBehaviour::~NetworkBehaviour() { LeaveNetwork(false); }

void NetworkBehaviour::OnDestroy() { LeaveNetwork(true); }

// Clearing identity_ first makes a second call return early: when the destructor follows
// OnDestroy, the manager is not told twice.
void NetworkBehaviour::LeaveNetwork(bool elementsAlive) {
  NetworkIdentity* id = identity_.Get();
  identity_.Reset();
  observed_ = false;
  if (!id) return;
  if (NetGameManager* m = id->Manager()) m->BehaviourRemoved(*id, *this, elementsAlive);
  setUp_ = false;
}

bool NetworkBehaviour::FinishCall(const RemoteCalls::Entry& entry, uint32_t index, const NetWriter& args) {
  // Uses identity_ and not Identity(), whose search can find an identity before set-up has
  // happened.
  NetworkIdentity* id = identity_.Get();
  NetGameManager* manager = id ? id->Manager() : nullptr;
  if (!setUp_ || !manager) {
    NetLog().Warning("remote call " + entry.name + " made before " + Name() + " was set up on the network");
    return false;
  }
  return manager->RouteCall(*this, entry, index, args.Bytes());
}

// The index is the place in registration order, so the third element gets 2. The owner keeps a
// plain pointer, so the element must stay at its address.
SyncElement::SyncElement(NetworkBehaviour* owner) : owner_(owner) {
  index_ = static_cast<uint32_t>(owner->syncElements_.size());
  owner->syncElements_.push_back(this);
}

void SyncElement::MarkDirty() {
  // The flag is set even when there is no manager to notify yet.
  dirty_ = true;
  NetworkIdentity* id = owner_->identity_.Get();
  if (NetGameManager* m = id ? id->Manager() : nullptr) m->MarkForSend(id->ObjectId());
}

bool SyncElement::IsNetworked() const {
  NetworkIdentity* id = owner_->identity_.Get();
  return owner_->setUp_ && id && id->IsSpawned();
}

// Before spawning, any peer may write. Afterwards only the server may, or the owning client if the
// mode is OwnerToServerRelay.
bool SyncElement::CanWrite() const {
  if (!IsNetworked()) return true;
  NetworkIdentity* id = owner_->identity_.Get();
  if (id->IsServer()) return true;
  return mode == SyncMode::OwnerToServerRelay && id->IsOwnerClient();
}

namespace detail {
void SendListOperation(SyncElement& list, const std::function<void(NetWriter&)>& write) {
  if (NetGameManager* m = list.Owner().Manager()) m->SendListOperation(list, write);
}
void WarnListWrite(const SyncElement& list) {
  NetLog().Warning("a synced list of " + list.Owner().Name() + " was changed where only the server may change it");
}
}  // namespace detail

}  // namespace Engine
