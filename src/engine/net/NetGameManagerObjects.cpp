// Networked objects: spawning, destruction, ownership, interest and their messages.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetMessageIds.h"
#include "engine/net/NetSerializer.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"

namespace Engine {

// Carries a networked object through its life on both sides. On the server a spawn checks the
// object, sets it up and rebuilds its subscribers, and each connection that joins or leaves that
// set is sent a spawn or destroy message; the Handle... methods apply those messages on a client.
// spawned_ holds the objects by id and owned_ mirrors it by owner, so an object must enter
// spawned_ before its owner is indexed and leave owned_ while its id and owner still stand. On a
// host both sides share one object, so the client handlers there change its visibility and raise
// owner hooks but leave its state alone.
NetworkIdentity* NetGameManager::FindSpawned(uint32_t objectId) const {
  auto it = spawned_.find(objectId);
  return it == spawned_.end() ? nullptr : it->second.Get();
}

// The result runs in ascending object id, the order of the inner map. Objects without an owning
// connection are not indexed, so kNoConnection gives an empty list, and an entry whose object is
// gone or has changed hands is passed over.
std::vector<NetworkIdentity*> NetGameManager::OwnedObjects(ConnectionId owner) const {
  std::vector<NetworkIdentity*> out;
  if (owner == kNoConnection) return out;
  auto it = owned_.find(owner);
  if (it == owned_.end()) return out;
  out.reserve(it->second.size());
  for (const auto& [id, ref] : it->second)
    if (NetworkIdentity* identity = ref.Get(); identity && identity->owner_ == owner) out.push_back(identity);
  return out;
}

// Finds the entry through the identity's present owner and object id, so it must run before either
// changes. The entry is erased only if it still refers to this identity, which spares another
// object listed under the same id.
void NetGameManager::UnindexOwner(NetworkIdentity& identity) {
  if (identity.owner_ == kNoConnection) return;
  auto it = owned_.find(identity.owner_);
  if (it == owned_.end()) return;
  if (auto entry = it->second.find(identity.objectId_); entry != it->second.end() && entry->second == &identity)
    it->second.erase(entry);
  if (it->second.empty()) owned_.erase(it);
}

// The old entry goes first, while owner_ still names it. The new one is made only for an id found
// in spawned_; without that, an object that is not spawned could show up in an owner's list.
// Watches hear of real changes only.
void NetGameManager::SetOwnerIndexed(NetworkIdentity& identity, ConnectionId owner) {
  UnindexOwner(identity);
  const bool changed = identity.owner_ != owner;
  identity.owner_ = owner;
  if (owner != kNoConnection && spawned_.count(identity.objectId_))
    owned_[owner][identity.objectId_] = Ref<NetworkIdentity>(&identity);
  if (changed) identity.TellWatches();
}

bool NetGameManager::Spawn(GameObject& object, ConnectionId owner) {
  NetworkIdentity* identity = object.GetComponent<NetworkIdentity>();
  if (!identity) {
    log.Error("cannot spawn " + object.Name() + ": it has no NetworkIdentity");
    return false;
  }
  // Id 0 marks an object that has none, so the search skips it along with ids in use. The counter
  // may wrap: after 4294967295 the next value is 0, and the loop moves on to 1.
  uint32_t id = nextObjectId_;
  while (id == 0 || spawned_.count(id)) ++id;
  nextObjectId_ = id + 1;
  return SpawnCore(*identity, owner, id);
}

bool NetGameManager::SpawnSceneObject(NetworkIdentity& identity) {
  if (!identity.IsSceneObject()) {
    log.Error("SpawnSceneObject: " + identity.Name() + " is not a scene object");
    return false;
  }
  // Unspawn leaves a scene object its id, so it normally comes back under the same one. A first
  // spawn has 0 here, and an id taken meanwhile cannot be shared; both get a fresh one.
  uint32_t id = identity.objectId_;
  if (id == 0 || spawned_.count(id)) {
    id = nextObjectId_;
    while (id == 0 || spawned_.count(id)) ++id;
    nextObjectId_ = id + 1;
  }
  // DestroyNow switched the object off, so it is switched on before its setup hooks run.
  identity.GetGameObject().SetActive(true);
  return SpawnCore(identity, kNoConnection, id);
}

bool NetGameManager::SpawnCore(NetworkIdentity& identity, ConnectionId owner, uint32_t objectId) {
  // The checks all come before SetUp, so a refused spawn leaves the identity's networking fields
  // as they were.
  if (!serverRunning_) {
    log.Error("cannot spawn " + identity.Name() + ": the server is not running");
    return false;
  }
  if (identity.IsSpawned()) {
    log.Warning("cannot spawn " + identity.Name() + ": it is spawned already");
    return false;
  }
  if (!identity.IsSceneObject() && !HasTemplate(identity.assetId_)) {
    log.Error("cannot spawn " + identity.Name() + ": no template registered for asset id " +
              std::to_string(identity.assetId_));
    return false;
  }
  if (owner != kNoConnection && !connections_.count(owner)) {
    log.Error("cannot spawn " + identity.Name() + " for connection " + std::to_string(owner) + ": not connected");
    return false;
  }
  SetUp(identity, objectId, owner, true);
  // The matching OnServerSubscribingAdded comes from HandleSpawn, once the host's own client
  // receives the spawn message.
  if (clientRunning_) {
    // A host shows an object only while its own player receives it (objects start hidden there).
    identity.ForEachBehaviour("OnServerSubscribingRemoved",
                              [](NetworkBehaviour& b) { b.OnServerSubscribingRemoved(); });
  }
  RaiseOwnerState(identity);
  onObjectSetUp.Invoke(identity);
  // The hooks and onObjectSetUp listeners may have unspawned the object, so its state is asked
  // again here, and once more for the result because rebuilding runs hooks too.
  if (identity.IsSpawned()) RebuildSubscribers(identity, true);
  return identity.IsSpawned();
}

// Shared by the server's spawn and a client's HandleSpawn, with `byServer` telling them apart. It
// starts from a blank state because a scene object can be set up many times over its life.
void NetGameManager::SetUp(NetworkIdentity& identity, uint32_t objectId, ConnectionId owner, bool byServer) {
  identity.objectId_ = objectId;
  identity.owner_ = kNoConnection;
  identity.manager_ = Ref<NetGameManager>(this);
  identity.spawnedByServer_ = byServer;
  // Left empty rather than false, so that the first RaiseOwnerState calls the hooks even when the
  // answer is "not the owner".
  identity.raisedOwnerState_.reset();
  identity.ClearSubscribers();
  identity.behaviours_.clear();
  // The position in this list is the behaviour index that messages carry, so both peers must find
  // the same behaviours in the same order.
  for (NetworkBehaviour* b : identity.GetGameObject().GetComponentsInChildren<NetworkBehaviour>(true))
    identity.behaviours_.emplace_back(b);
  // Must come before SetOwnerIndexed, which indexes an owner only for ids already in spawned_.
  spawned_[objectId] = Ref<NetworkIdentity>(&identity);
  SetOwnerIndexed(identity, owner);
  // Every behaviour knows its slot before any hook runs, so one destroyed by a hook empties it.
  for (size_t i = 0; i < identity.behaviours_.size(); ++i) {
    NetworkBehaviour* b = identity.behaviours_[i].Get();
    b->identity_ = Ref<NetworkIdentity>(&identity);
    b->behaviourIndex_ = static_cast<uint32_t>(i);
    b->observed_ = false;  // nobody receives the object yet
  }
  // A pass of its own, so every behaviour has its calls registered before the first OnSetup runs.
  // Clear drops the calls of an earlier spawn, which a scene object coming back would otherwise
  // still hold.
  identity.ForEachBehaviour("RegisterRemoteCalls", [](NetworkBehaviour& b) {
    b.calls_.Clear();
    b.setUp_ = true;
    b.RegisterRemoteCalls(b.calls_);
  });
  identity.ForEachBehaviour("OnSetup", [](NetworkBehaviour& b) { b.OnSetup(); });
  sendSchedule_.Mark(objectId);  // values set before, and fields sent at every interval
}

// Takes the object out of the networking layer on this peer without sending anything or destroying
// it; callers do both. The two index removals come first because they look the object up by the id
// that the last line may set to 0.
void NetGameManager::Unspawn(NetworkIdentity& identity) {
  UnindexOwner(identity);
  spawned_.erase(identity.objectId_);
  for (const Ref<NetworkBehaviour>& ref : identity.behaviours_) {
    NetworkBehaviour* b = ref.Get();
    if (!b) continue;
    b->setUp_ = false;
    b->observed_ = false;
    b->identity_.Reset();
  }
  identity.TellWatches();  // its behaviours are no longer set up
  identity.behaviours_.clear();
  identity.ClearSubscribers();
  identity.manager_.Reset();
  identity.hostVisible_ = false;
  if (!identity.IsSceneObject()) identity.objectId_ = 0;  // a scene object keeps its id to come back under
}

void NetGameManager::RaiseOwnerState(NetworkIdentity& identity) {
  const bool now = identity.IsOwnerClient();
  // Makes repeated calls harmless: the hooks run on the first call after SetUp and then only when
  // the answer changes.
  if (identity.raisedOwnerState_ && *identity.raisedOwnerState_ == now) return;
  identity.raisedOwnerState_ = now;
  sendSchedule_.Mark(identity.objectId_);  // an owning client sends its relayed fields
  identity.ForEachBehaviour("OnSetOwnerClient", [now](NetworkBehaviour& b) { b.OnSetOwnerClient(now); });
}

// A behaviour destroyed while its object stays spawned keeps its slot as null: behaviour indices
// travel in messages, so the others must keep theirs.
void NetGameManager::BehaviourRemoved(NetworkIdentity& identity, NetworkBehaviour& behaviour, bool elementsAlive) {
  const uint32_t i = behaviour.behaviourIndex_;
  // With behaviours 0, 1 and 2, removing 1 leaves 2 at index 2. The comparison guards against an
  // index left from an earlier setup. When `elementsAlive` is false the synced elements must not
  // be touched.
  if (i < identity.behaviours_.size() && identity.behaviours_[i] == &behaviour) identity.behaviours_[i].Reset();
  if (elementsAlive)
    for (SyncElement* e : behaviour.syncElements_) {
      e->dirty_ = false;
      e->sendNow_ = false;
    }
}

void NetGameManager::NetworkDestroy(NetworkIdentity& identity, float delay) {
  if (!serverRunning_ || identity.Manager() != this || !identity.spawnedByServer_) {
    log.Warning("NetworkDestroy of " + identity.Name() + " ignored: not spawned by this server");
    return;
  }
  if (delay > 0) {
    // The object stays spawned until then: asked at game time 10 with a delay of 2.5, it goes at
    // the first check at or after 12.5. The Ref lets the entry lapse if the object is destroyed
    // sooner.
    pendingDestroys_.push_back({Ref<NetworkIdentity>(&identity), GetWorld().GetTime().time + delay});
    return;
  }
  DestroyNow(identity, DestroyReason::RequestedToDestroy);
}

void NetGameManager::ProcessPendingDestroys() {
  if (pendingDestroys_.empty()) return;
  const double now = GetWorld().GetTime().time;
  // Due entries move to a list of their own because the destroy hooks may call NetworkDestroy and
  // so grow pendingDestroys_. Each is checked again before use: an object queued twice has no
  // manager left the second time.
  std::vector<PendingDestroy> due;
  std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) {
    if (p.at > now) return false;
    due.push_back(p);
    return true;
  });
  for (auto& p : due)
    if (NetworkIdentity* identity = p.identity.Get(); identity && identity->Manager() == this)
      DestroyNow(*identity, DestroyReason::RequestedToDestroy);
}

void NetGameManager::DestroyNow(NetworkIdentity& identity, DestroyReason reason) {
  // The message goes out first, since Unspawn clears both the subscribers and the id it needs.
  NetWriter& w = Begin(NetMessageIds::kDestroy);
  w.WritePackedUInt(identity.objectId_);
  w.WriteByte(static_cast<uint8_t>(reason));
  for (ConnectionId c : identity.subscribers_) SendFrame(c, Delivery::ReliableOrdered, w);
  // A hook may free the object, so this handle, not the reference, tells whether it is still
  // there.
  const Ref<NetworkIdentity> alive(&identity);
  identity.ForEachBehaviour("OnNetworkDestroy", [reason](NetworkBehaviour& b) { b.OnNetworkDestroy(reason); });
  if (!alive || identity.Manager() != this) return;  // a hook destroyed the object itself
  const bool scene = identity.IsSceneObject();
  Unspawn(identity);
  GameObject& go = identity.GetGameObject();
  if (scene) go.SetActive(false);
  else GetWorld().Destroy(&go);
}

// The game destroyed a spawned object itself: the peers still have to hear of it.
void NetGameManager::IdentityDestroyed(NetworkIdentity& identity) {
  // A client's copy is just unspawned, as is an object that goes while the server is no longer
  // running. OnNetworkDestroy is not raised on this path.
  if (identity.spawnedByServer_ && serverRunning_) {
    NetWriter& w = Begin(NetMessageIds::kDestroy);
    w.WritePackedUInt(identity.objectId_);
    w.WriteByte(static_cast<uint8_t>(DestroyReason::RequestedToDestroy));
    for (ConnectionId c : identity.subscribers_) SendFrame(c, Delivery::ReliableOrdered, w);
  }
  Unspawn(identity);
}

bool NetGameManager::SetOwner(NetworkIdentity& identity, ConnectionId owner) {
  if (!serverRunning_ || identity.Manager() != this || !identity.spawnedByServer_) return false;
  if (owner != kNoConnection && !connections_.count(owner)) return false;
  if (identity.owner_ == owner) return true;
  // The owner changes before any message or hook, so all that follows sees the new one.
  // Subscribers at this point get the owner change; those the rebuild adds read the owner from
  // their spawn message.
  SetOwnerIndexed(identity, owner);
  NetWriter& w = Begin(NetMessageIds::kOwnerChange);
  w.WritePackedUInt(identity.objectId_);
  w.WritePackedLong(owner);
  for (ConnectionId c : identity.subscribers_) SendFrame(c, Delivery::ReliableOrdered, w);
  RaiseOwnerState(identity);
  // Must be read before the rebuild, which adds a ready owner to the subscribers. A newcomer gets
  // its state with the spawn message; one that was there before has just the owner change, and so
  // needs the extra state message.
  const bool wasSubscriber = owner != kNoConnection && identity.subscribers_.count(owner) > 0;
  RebuildSubscribers(identity, false);
  // The new owner had the object already: it now needs the owner-only data too.
  if (wasSubscriber && identity.IsSpawned() && !connections_[owner].local) {
    NetWriter& s = Begin(NetMessageIds::kObjectState);
    s.WritePackedUInt(identity.objectId_);
    WriteState(s, identity, owner, false);
    SendFrame(owner, Delivery::ReliableOrdered, s);
  }
  return true;
}

// Every behaviour has to agree, and after the first no the rest are not asked. An object without
// behaviours is open to all ready connections.
bool NetGameManager::Votes(NetworkIdentity& identity, ConnectionId connection) {
  bool yes = true;
  identity.ForEachBehaviour("ShouldAddSubscriber", [&](NetworkBehaviour& b) {
    if (!yes) return;
    yes = false;  // a hook that throws votes no
    yes = b.ShouldAddSubscriber(connection);
  });
  return yes;
}

void NetGameManager::RebuildSubscribers(NetworkIdentity& identity, bool initialize) {
  if (!serverRunning_ || identity.Manager() != this) return;
  std::unordered_set<ConnectionId> next;
  bool custom = false;
  identity.ForEachBehaviour("RebuildSubscribers", [&](NetworkBehaviour& b) {
    // All the hooks fill the same set, and one that returns true is enough to make it count. If
    // none does, whatever they put in is thrown away and the votes decide.
    if (b.RebuildSubscribers(next, initialize)) custom = true;
  });
  if (!custom) {
    next.clear();
    for (const auto& [id, c] : connections_)
      if (c.ready && Votes(identity, id)) next.insert(id);
  }
  // A hook may name connections that are not ready, or are gone, and these must not be sent a
  // spawn.
  std::erase_if(next, [&](ConnectionId c) { return !IsReady(c); });
  if (IsReady(identity.owner_)) next.insert(identity.owner_);  // the owner always sees its object

  // The differences are gathered first because adding and removing change subscribers_ itself.
  // From {1, 2} to {2, 3}, connection 1 is sent a destroy, 3 a spawn and 2 nothing. Sorting gives
  // a steady send order, which the unordered sets do not.
  std::vector<ConnectionId> removed, added;
  for (ConnectionId c : identity.subscribers_)
    if (!next.count(c)) removed.push_back(c);
  for (ConnectionId c : next)
    if (!identity.subscribers_.count(c)) added.push_back(c);
  std::sort(removed.begin(), removed.end());
  std::sort(added.begin(), added.end());
  for (ConnectionId c : removed) RemoveSubscriber(identity, c);
  for (ConnectionId c : added) AddSubscriber(identity, c);
}

void NetGameManager::AddSubscriber(NetworkIdentity& identity, ConnectionId connection) {
  auto it = connections_.find(connection);
  // An existing subscriber stops here, so it gets no second spawn message, which a remote client
  // would reject as a duplicate.
  if (it == connections_.end() || !identity.InsertSubscriber(connection)) return;
  // HandleSpawn reads these fields in the same order with the matching packed or fixed-size calls,
  // so a change here needs the same change there.
  NetWriter& w = Begin(NetMessageIds::kSpawn);
  w.WritePackedUInt(identity.objectId_);
  w.WriteInt32(identity.assetId_);
  w.WritePackedLong(identity.owner_);
  w.WriteUInt32(identity.sceneId_);
  const Transform& t = identity.GetTransform();
  w.Write(t.Position());
  w.Write(t.Rotation());
  // Zero is a state with no entries, so the message keeps its usual shape.
  if (it->second.local) w.WritePackedUInt(0);  // a host's own client shares the object and its state
  else WriteState(w, identity, connection, true);
  SendFrame(connection, Delivery::ReliableOrdered, w);
}

void NetGameManager::RemoveSubscriber(NetworkIdentity& identity, ConnectionId connection) {
  if (!identity.EraseSubscriber(connection)) return;
  NetWriter& w = Begin(NetMessageIds::kDestroy);
  w.WritePackedUInt(identity.objectId_);
  // This reason tells the receiver that the object lives on at the server; a host's client then
  // hides it instead of treating it as destroyed.
  w.WriteByte(static_cast<uint8_t>(DestroyReason::RemovedFromSubscribing));
  SendFrame(connection, Delivery::ReliableOrdered, w);
}

// State: a packed count of entries, each (behaviour index, element index, value). A removed
// behaviour adds no entries, so the reader needs nothing new and an object with all its
// behaviours writes what it always did.
void NetGameManager::WriteState(NetWriter& w, NetworkIdentity& identity, ConnectionId to, bool spawn) {
  struct Item {
    uint32_t behaviour;
    SyncElement* element;
  };
  // Collected before writing because the count goes ahead of the entries. Elements that do not
  // reach this receiver under the current owner are left out, as are held-back ones in a spawn.
  std::vector<Item> items;
  for (const Ref<NetworkBehaviour>& ref : identity.behaviours_) {
    NetworkBehaviour* b = ref.Get();
    if (!b) continue;
    for (SyncElement* e : b->syncElements_)
      if (e->Reaches(to, identity.owner_) && !(spawn && e->holdInitial)) items.push_back({b->behaviourIndex_, e});
  }
  w.WritePackedUInt(items.size());
  // The writer carries the receiver and owner just while the elements write, and is reset
  // afterwards so that later writes do not inherit them.
  w.SetTarget(to, identity.owner_);
  for (const Item& item : items) {
    w.WritePackedUInt(item.behaviour);
    w.WritePackedUInt(item.element->index_);
    item.element->WriteState(w);
  }
  w.SetTarget(kNoConnection, kNoConnection);
  // A held-back value follows at its first send.
  if (spawn)
    for (const Ref<NetworkBehaviour>& ref : identity.behaviours_) {
      NetworkBehaviour* b = ref.Get();
      if (!b) continue;
      for (SyncElement* e : b->syncElements_)
        if (e->holdInitial && !e->IsList()) {
          // Flagged as if the value had changed, and the object is scheduled so that the
          // after-frame send looks at it.
          e->dirty_ = true;
          sendSchedule_.Mark(identity.objectId_);
        }
    }
}

void NetGameManager::ReadState(NetReader& r, NetworkIdentity& identity, bool initial) {
  const uint64_t n = r.ReadPackedULong();
  // The count comes from the sender, so it is checked before the loop relies on it. Entries take
  // effect as they are read, so those ahead of a bad one have already been applied when the error
  // is thrown.
  r.CheckCount(n, 3);
  for (uint64_t i = 0; i < n; ++i) {
    // Values carry no length: past an entry for a removed behaviour nothing more can be read.
    NetworkBehaviour* b = ReadBehaviour(r, identity, "the rest of the state");
    if (!b) return;
    SyncElement& e = ReadElement(r, *b);
    e.ReadState(r, initial);
  }
}

NetworkIdentity& NetGameManager::ReadIdentity(NetReader& r) {
  const uint32_t id = r.ReadPackedUInt();
  NetworkIdentity* identity = FindSpawned(id);
  // For messages that make no sense without their object: the error ends the handler and the
  // message counts as malformed. HandleDestroy uses FindSpawned instead, since there a missing
  // object is normal.
  if (!identity) throw DecodeError("no spawned object " + std::to_string(id));
  return *identity;
}

// A slot emptied here is no fault of the sender, which cannot know of it: dropped and logged, but
// not counted as malformed.
NetworkBehaviour* NetGameManager::ReadBehaviour(NetReader& r, NetworkIdentity& identity, std::string_view what) {
  const uint32_t i = r.ReadPackedUInt();
  // With three slots and the second emptied, index 1 returns null and index 3 throws.
  if (i >= identity.behaviours_.size()) throw DecodeError("no behaviour " + std::to_string(i) + " on the object");
  NetworkBehaviour* b = identity.behaviours_[i].Get();
  if (!b)
    log.Info("dropped " + std::string(what) + " for behaviour " + std::to_string(i) + " of object " +
             std::to_string(identity.objectId_) + ": that behaviour was removed");
  return b;
}

SyncElement& NetGameManager::ReadElement(NetReader& r, NetworkBehaviour& behaviour) {
  const uint32_t i = r.ReadPackedUInt();
  if (i >= behaviour.syncElements_.size()) throw DecodeError("no synced element " + std::to_string(i));
  return *behaviour.syncElements_[i];
}

void NetGameManager::HandleSpawn(NetMessage& m) {
  NetReader& r = m.reader;
  const uint32_t objectId = r.ReadPackedUInt();
  const int32_t assetId = r.ReadInt32();
  const ConnectionId owner = r.ReadPackedLong();
  const uint32_t sceneId = r.ReadUInt32();
  const Vector3 position = r.Read<Vector3>();
  const Quaternion rotation = r.Read<Quaternion>();
  // Zero stands for "not spawned", so an object set up under it would count as having no id.
  if (objectId == 0) throw DecodeError("object id 0");

  if (serverRunning_) {  // a host: the object is the server's own
    NetworkIdentity* identity = FindSpawned(objectId);
    // The server may have destroyed the object before its own client read this message, and a
    // repeated one must not raise the hook twice.
    if (!identity || identity->hostVisible_) return;
    identity->hostVisible_ = true;
    identity->ForEachBehaviour("OnServerSubscribingAdded", [](NetworkBehaviour& b) { b.OnServerSubscribingAdded(); });
    RaiseOwnerState(*identity);
    return;
  }
  if (FindSpawned(objectId)) throw DecodeError("object " + std::to_string(objectId) + " is spawned already");

  NetworkIdentity* identity = nullptr;
  // A scene id picks an object that is already in this world, gathered by CollectSceneObjects;
  // zero means that a template has to build one.
  if (sceneId != 0) {
    auto it = sceneObjects_.find(sceneId);
    identity = it == sceneObjects_.end() ? nullptr : it->second.Get();
    if (!identity) {
      log.Warning("no scene object with scene id " + std::to_string(sceneId) + " to spawn");
      return;
    }
    identity->GetGameObject().SetActive(true);
  } else {
    auto it = templates_.find(assetId);
    if (it == templates_.end()) {
      log.Error("no template registered for asset id " + std::to_string(assetId));
      return;
    }
    GameObject* go = it->second(GetWorld());
    identity = go ? go->GetComponent<NetworkIdentity>() : nullptr;
    if (!identity) {
      log.Error("the template of asset id " + std::to_string(assetId) + " built no NetworkIdentity");
      // The factory did build something, so it is removed rather than left in the world without a
      // network identity.
      if (go) GetWorld().DestroyImmediate(go);
      return;
    }
    identity->assetId_ = assetId;
  }
  // Placed before SetUp, so the setup hooks already find the object where the server has it.
  identity->GetTransform().SetPositionAndRotation(position, rotation);
  // Has to precede ReadState, which finds behaviours through the list made here. The owner hooks
  // wait until after it, so they see the synced values.
  SetUp(*identity, objectId, owner, false);
  try {
    ReadState(r, *identity, true);
  } catch (...) {
    // Undoes the half-made spawn; otherwise the id would stay taken and a later spawn under it
    // would be rejected. The error is passed on so that the message still counts as malformed.
    const bool scene = identity->IsSceneObject();
    Unspawn(*identity);
    if (scene) identity->GetGameObject().SetActive(false);
    else GetWorld().DestroyImmediate(&identity->GetGameObject());
    throw;
  }
  RaiseOwnerState(*identity);
  onObjectSetUp.Invoke(*identity);
}

void NetGameManager::HandleDestroy(NetMessage& m) {
  const uint32_t objectId = m.reader.ReadPackedUInt();
  const uint8_t reasonByte = m.reader.ReadByte();
  // Checked before the cast, taking RemovedFromSubscribing as the highest reason: one added after
  // it would be rejected here.
  if (reasonByte > static_cast<uint8_t>(DestroyReason::RemovedFromSubscribing))
    throw DecodeError("destroy reason " + std::to_string(reasonByte));
  const auto reason = static_cast<DestroyReason>(reasonByte);
  NetworkIdentity* identity = FindSpawned(objectId);
  if (!identity) return;  // a host's object the server destroyed already, or never spawned here
  if (serverRunning_) {
    // Here the server side does the real destroying, so its own client just hides an object it may
    // no longer see. The flag keeps the hook from running twice.
    if (reason == DestroyReason::RemovedFromSubscribing && identity->hostVisible_) {
      identity->hostVisible_ = false;
      identity->ForEachBehaviour("OnServerSubscribingRemoved",
                                 [](NetworkBehaviour& b) { b.OnServerSubscribingRemoved(); });
    }
    return;
  }
  const Ref<NetworkIdentity> alive(identity);
  identity->ForEachBehaviour("OnNetworkDestroy", [reason](NetworkBehaviour& b) { b.OnNetworkDestroy(reason); });
  if (!alive || identity->Manager() != this) return;  // a hook destroyed the object itself
  const bool scene = identity->IsSceneObject();
  Unspawn(*identity);
  if (scene) identity->GetGameObject().SetActive(false);
  else GetWorld().Destroy(&identity->GetGameObject());
}

void NetGameManager::HandleOwnerChange(NetMessage& m) {
  NetworkIdentity& identity = ReadIdentity(m.reader);
  const ConnectionId owner = m.reader.ReadPackedLong();
  // On a host SetOwner has already changed the shared object, so just the hooks may be left to
  // raise.
  if (!serverRunning_) SetOwnerIndexed(identity, owner);
  RaiseOwnerState(identity);
}

void NetGameManager::HandleObjectState(NetMessage& m) {
  NetworkIdentity& identity = ReadIdentity(m.reader);
  // A host's object already holds the server's values, so there is nothing to read into it.
  if (serverRunning_) return;
  ReadState(m.reader, identity, false);
}

void NetGameManager::SpawnSceneObjects() {
  std::unordered_set<uint32_t> seen;
  for (NetworkIdentity* identity : GetWorld().FindObjectsOfType<NetworkIdentity>()) {
    if (!identity->IsSceneObject() || identity->IsSpawned()) continue;
    // Clients look a scene object up by its scene id alone, so of two with the same id just the
    // first found is spawned.
    if (!seen.insert(identity->sceneId_).second) {
      log.Error("two scene objects share scene id " + std::to_string(identity->sceneId_) + "; " + identity->Name() +
                " is not spawned");
      continue;
    }
    SpawnSceneObject(*identity);
  }
}

void NetGameManager::CollectSceneObjects() {
  sceneObjects_.clear();
  // Fills the map that HandleSpawn searches, so it must run before the server's spawn messages are
  // handled. If two objects share a scene id, the last one found is kept.
  for (NetworkIdentity* identity : GetWorld().FindObjectsOfType<NetworkIdentity>(true)) {
    if (!identity->IsSceneObject() || identity->IsSpawned()) continue;
    sceneObjects_[identity->sceneId_] = Ref<NetworkIdentity>(identity);
    identity->GetGameObject().SetActive(false);  // until the server spawns it
  }
}

void NetGameManager::ReleaseClientObjects() {
  std::vector<NetworkIdentity*> all;
  // Copied out first because Unspawn erases from spawned_, which must not happen while the loop
  // walks it.
  for (auto& [id, ref] : spawned_) all.push_back(ref.Get());
  spawned_.clear();  // freed objects leave empty handles behind; the live ones unspawn below
  owned_.clear();
  for (NetworkIdentity* identity : all) {
    if (!identity) continue;
    const bool scene = identity->IsSceneObject();
    Unspawn(*identity);
    if (!scene) GetWorld().Destroy(&identity->GetGameObject());
  }
  // Gives the scene back the objects that CollectSceneObjects switched off, including those the
  // server never spawned.
  for (auto& [sid, ref] : sceneObjects_)
    if (NetworkIdentity* identity = ref.Get()) identity->GetGameObject().SetActive(true);
  sceneObjects_.clear();
}

void NetGameManager::ReleaseServerObjects() {
  std::vector<NetworkIdentity*> all;
  for (auto& [id, ref] : spawned_) all.push_back(ref.Get());
  spawned_.clear();
  owned_.clear();
  for (NetworkIdentity* identity : all) {
    if (!identity) continue;
    const bool scene = identity->IsSceneObject();
    // Objects not spawned by this server are unspawned but left in the world, as are scene
    // objects.
    const bool ours = identity->spawnedByServer_;
    Unspawn(*identity);
    if (ours && !scene) GetWorld().Destroy(&identity->GetGameObject());
  }
  // A scene object spawned again after a restart would pass the checks in ProcessPendingDestroys,
  // so an old entry left here could destroy it.
  pendingDestroys_.clear();
}

}  // namespace Engine
