/*
 * Keeps the set of connections that receive a networked object and passes each change of it on. An
 * insert or erase that really changes the set raises the version first, then updates the
 * behaviours if needed, then tells the watches, so a watch that reads the version sees the new
 * count. Questions about this peer's role go to the manager and come out false while there is
 * none.
 */
#include "engine/net/NetworkIdentity.h"

#include "engine/core/TextHash.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkBehaviour.h"

namespace Engine {

void NetworkIdentity::SetAssetId(std::string_view assetIdText) { assetId_ = TextHash32(assetIdText); }

NetGameManager* NetworkIdentity::Manager() const { return manager_.Get(); }

bool NetworkIdentity::IsServer() const { return manager_ && spawnedByServer_ && manager_->IsServer(); }
bool NetworkIdentity::IsClient() const { return manager_ && manager_->IsClient(); }
bool NetworkIdentity::IsOwnerClient() const {
  return manager_ && manager_->IsClient() && owner_ != kNoConnection && owner_ == manager_->ClientConnectionId();
}

bool NetworkIdentity::InsertSubscriber(ConnectionId connection) {
  if (!subscribers_.insert(connection).second) return false;
  ++subscribersVersion_;
  // Only the step from none to one matters to the behaviours; a second subscriber leaves observed_
  // true.
  if (subscribers_.size() == 1) TellObserved();
  TellWatches();
  return true;
}

bool NetworkIdentity::EraseSubscriber(ConnectionId connection) {
  if (!subscribers_.erase(connection)) return false;
  ++subscribersVersion_;
  if (subscribers_.empty()) TellObserved();
  TellWatches();
  return true;
}

void NetworkIdentity::ClearSubscribers() {
  const bool had = !subscribers_.empty();
  if (had) ++subscribersVersion_;
  subscribers_.clear();
  // Runs even if the set was already empty, while the version and the watches move only when
  // somebody was removed.
  TellObserved();
  if (had) TellWatches();
}

void NetworkIdentity::TellObserved() {
  const bool observed = !subscribers_.empty();
  for (const Ref<NetworkBehaviour>& ref : behaviours_)
    if (NetworkBehaviour* b = ref.Get()) b->observed_ = observed;
}

void NetworkIdentity::RebuildSubscribers() {
  if (manager_) manager_->RebuildSubscribers(*this, false);
}

// An identity freed without its OnDestroy (its object was never active) still lets go of the
// network, so neither the manager nor its behaviours keep a pointer to it.
NetworkIdentity::~NetworkIdentity() {
  if (NetGameManager* m = manager_.Get()) m->IdentityDestroyed(*this);
}

void NetworkIdentity::OnDestroy() {
  if (NetGameManager* m = manager_.Get()) m->IdentityDestroyed(*this);
}

}  // namespace Engine
