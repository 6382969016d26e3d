// Synced fields and lists, and remote calls: who sends what to whom, and the checks on receipt.
#include <algorithm>
#include <limits>

#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetMessageIds.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"

namespace Engine {

// Only the objects whose fields changed, or whose held-back or always-sent fields are due, are
// looked at: the schedule hears of every change from the field itself.
void NetGameManager::SendDirtyFields() {
  // One clock reading serves the whole pass, so the schedule and the interval tests of all due
  // objects work from the same time.
  const double now = Now();
  sendSchedule_.TakeDue(now, dueObjects_);
  for (uint32_t oid : dueObjects_) {
    // An id can outlive its object in the schedule; a despawned one is skipped and not scheduled
    // again.
    NetworkIdentity* identity = FindSpawned(oid);
    if (!identity) continue;
    const double next = SendDueFields(*identity, now);
    // Infinity means no field is waiting on time, so the object stays out of the schedule until
    // something else puts it back.
    if (next != std::numeric_limits<double>::infinity()) sendSchedule_.ScheduleAt(oid, next);
  }
}

// Sends what may go now and returns the earliest time at which a field still waiting is due, or
// infinity when none is. The server writes for objects it spawned; a pure client writes only for
// objects it owns, and then only relay fields.
double NetGameManager::SendDueFields(NetworkIdentity& identity, double now) {
  double next = std::numeric_limits<double>::infinity();
  const bool server = serverRunning_ && identity.spawnedByServer_;
  const bool owner = !serverRunning_ && identity.IsOwnerClient();
  if (!server && !owner) return next;  // a change of owner looks at the object again
  for (const Ref<NetworkBehaviour>& behaviourRef : identity.behaviours_) {
    NetworkBehaviour* b = behaviourRef.Get();
    if (!b) continue;
    for (SyncElement* e : b->syncElements_) {
      if (e->IsList()) continue;
      if (owner && e->mode != SyncMode::OwnerToServerRelay) continue;
      if (!e->dirty_ && !e->alwaysSync) continue;
      // A change inside the interval stays dirty and is held back unless sendNow_ is set. With
      // lastSent_ 10.0, sendInterval 0.5 and now 10.2, nothing goes out and next becomes at most
      // 10.5.
      if (!e->sendNow_ && now - e->lastSent_ < e->sendInterval) {
        next = std::min(next, e->lastSent_ + e->sendInterval);
        continue;
      }
      SendField(identity, *e, owner);
      // The flags are cleared even when SendField found no receiver.
      e->dirty_ = false;
      e->sendNow_ = false;
      e->lastSent_ = now;
      // An always-sent field comes due again without a change: sent at 10.0 with an interval of
      // 0.5, it asks for 10.5.
      if (e->alwaysSync) next = std::min(next, now + e->sendInterval);
    }
  }
  return next;
}

// Writes the header once, then the value behind it, either for the server or for each subscriber
// the field reaches. The header order of object, behaviour and element is the order in which the
// two field handlers read it.
void NetGameManager::SendField(NetworkIdentity& identity, SyncElement& e, bool toServer) {
  NetWriter& w = Begin(NetMessageIds::kSyncField);
  w.WritePackedUInt(identity.objectId_);
  w.WritePackedUInt(e.Owner().behaviourIndex_);
  w.WritePackedUInt(e.index_);
  // Marks the end of the header, so that a value can be cut off and rewritten without writing the
  // header again.
  const size_t head = w.Length();
  if (toServer) {
    w.SetTarget(kNoConnection, identity.owner_);
    e.WriteState(w);
    SendFrameToServer(e.delivery, w);
    return;
  }
  bool written = false;
  for (ConnectionId c : identity.subscribers_) {
    auto it = connections_.find(c);
    if (it == connections_.end() || it->second.local) continue;  // a host's client shares the value
    if (!e.Reaches(c, identity.owner_)) continue;
    // The owner already holds a value that came from it, so it is left out of the relay.
    if (e.mode == SyncMode::OwnerToServerRelay && e.lastFromOwner_ && c == identity.owner_) continue;
    // Without perReceiverWrite, three receivers share one WriteState; with it, the value is cut
    // back to the header and written three times, each with its own target.
    if (!written || e.perReceiverWrite) {
      w.Truncate(head);
      w.SetTarget(c, identity.owner_);
      e.WriteState(w);
      written = true;
    }
    SendFrame(c, e.delivery, w);
  }
  // The target belongs to this send only, so it is cleared before the writer is used for anything
  // else.
  w.SetTarget(kNoConnection, kNoConnection);
}

// Sends a list change at once, without the schedule or an interval. The operation itself comes
// from the callback, which runs once per receiver when perReceiverWrite is set and otherwise once
// for all of them, so it must be repeatable.
void NetGameManager::SendListOperation(SyncElement& list, const WriteFn& write) {
  NetworkBehaviour& owner = list.Owner();
  NetworkIdentity* identity = owner.identity_.Get();
  // Changes made off the server, or before the object is set up and spawned under this manager,
  // send nothing. The null test must come before the identity is asked for its manager.
  if (!serverRunning_ || !owner.setUp_ || !identity || identity->Manager() != this || !identity->spawnedByServer_)
    return;
  NetWriter& w = Begin(NetMessageIds::kSyncList);
  w.WritePackedUInt(identity->objectId_);
  w.WritePackedUInt(list.Owner().behaviourIndex_);
  w.WritePackedUInt(list.index_);
  const size_t head = w.Length();
  bool written = false;
  for (ConnectionId c : identity->subscribers_) {
    auto it = connections_.find(c);
    if (it == connections_.end() || it->second.local) continue;
    if (!list.Reaches(c, identity->owner_)) continue;
    if (!written || list.perReceiverWrite) {
      w.Truncate(head);
      w.SetTarget(c, identity->owner_);
      write(w);
      written = true;
    }
    SendFrame(c, list.delivery, w);
  }
  w.SetTarget(kNoConnection, kNoConnection);
}

void NetGameManager::HandleSyncFieldAtServer(NetMessage& m) {
  NetworkIdentity* identity = FindSpawned(m.reader.ReadPackedUInt());
  if (!identity) return;  // gone meanwhile
  NetworkBehaviour* b = ReadBehaviour(m.reader, *identity, "a synced value");
  if (!b) return;
  SyncElement& e = ReadElement(m.reader, *b);
  // Only the current owner may write, and only a relay field. This refusal is logged but, unlike a
  // value ReadFromOwner rejects, not counted as malformed.
  if (e.IsList() || e.mode != SyncMode::OwnerToServerRelay || identity->owner_ != m.connection) {
    log.Warning("refused a synced value from connection " + std::to_string(m.connection) + " for object " +
                std::to_string(identity->objectId_) + ": not its owner's to write");
    return;
  }
  if (!e.ReadFromOwner(m.reader)) {
    log.Warning("dropped a synced value from connection " + std::to_string(m.connection) + " for object " +
                std::to_string(identity->objectId_) + ": out of what the field takes");
    NoteMalformed(true, m.connection);
  }
}

void NetGameManager::HandleSyncFieldAtClient(NetMessage& m) {
  NetworkIdentity* identity = FindSpawned(m.reader.ReadPackedUInt());
  // Where the server runs too, its client shares the server's objects, so the value is already in
  // place.
  if (!identity || serverRunning_) return;
  NetworkBehaviour* b = ReadBehaviour(m.reader, *identity, "a synced value");
  if (!b) return;
  SyncElement& e = ReadElement(m.reader, *b);
  if (e.IsList()) throw DecodeError("a field value for a list");
  // The owner writes relay fields itself; an echo of its own value is not taken back.
  if (e.mode == SyncMode::OwnerToServerRelay && identity->IsOwnerClient()) return;
  e.ReadState(m.reader, false);
}

void NetGameManager::HandleSyncListAtClient(NetMessage& m) {
  NetworkIdentity* identity = FindSpawned(m.reader.ReadPackedUInt());
  if (!identity || serverRunning_) return;
  NetworkBehaviour* b = ReadBehaviour(m.reader, *identity, "a list operation");
  if (!b) return;
  SyncElement& e = ReadElement(m.reader, *b);
  e.ReadOperation(m.reader);
}

// Both remote call handlers read these three numbers in this order before the arguments. The
// behaviour must have an identity, as it is used unchecked.
void NetGameManager::WriteCallHeader(NetWriter& w, NetworkBehaviour& behaviour, uint32_t index) {
  w.WritePackedUInt(behaviour.identity_->objectId_);
  w.WritePackedUInt(behaviour.behaviourIndex_);
  w.WritePackedUInt(index);
}

// Runs the call here or sends it on, by its direction and this side's role. False means it could
// not go: no connection, no owner, or a side that may not make it.
bool NetGameManager::RouteCall(NetworkBehaviour& behaviour, const RemoteCalls::Entry& entry, uint32_t index,
                               std::span<const uint8_t> args) {
  NetworkIdentity* identity = behaviour.identity_.Get();
  // A local run decodes the same argument bytes a remote receiver would get.
  auto runHere = [&] {
    NetReader r(args);
    entry.invoke(r);
  };
  switch (entry.direction) {
    case RemoteCallDirection::ToServer:
      if (serverRunning_ && identity->spawnedByServer_) {
        runHere();
        return true;
      }
      if (!IsClientConnected()) return false;
      {
        NetWriter& w = Begin(NetMessageIds::kRemoteCall);
        WriteCallHeader(w, behaviour, index);
        w.WriteBytes(args);
        return SendFrameToServer(entry.delivery, w);
      }
    case RemoteCallDirection::ToAllClients:
      if (serverRunning_ && identity->spawnedByServer_) {
        NetWriter& w = Begin(NetMessageIds::kRemoteCall);
        WriteCallHeader(w, behaviour, index);
        w.WriteBytes(args);
        // Local connections are not skipped as they are for fields: a call is no shared state, so
        // a host's client gets it as a message and the server does not run it as well.
        for (ConnectionId c : identity->subscribers_) SendFrame(c, entry.delivery, w);
        if (!clientRunning_) runHere();  // a server without a client of its own runs it too
        return true;
      }
      if (!IsClientConnected()) return false;
      {
        NetWriter& w = Begin(NetMessageIds::kRemoteCall);
        WriteCallHeader(w, behaviour, index);
        w.WriteBytes(args);
        // A client does not run the call itself; the server checks it and relays it to the
        // subscribers.
        return SendFrameToServer(entry.delivery, w);
      }
    case RemoteCallDirection::ToOwner: {
      if (!serverRunning_ || !identity->spawnedByServer_) {
        log.Warning("remote call " + entry.name + " goes to the owner: only the server makes it");
        return false;
      }
      if (identity->owner_ == kNoConnection) return false;
      NetWriter& w = Begin(NetMessageIds::kRemoteCall);
      WriteCallHeader(w, behaviour, index);
      w.WriteBytes(args);
      return SendFrame(identity->owner_, entry.delivery, w);
    }
  }
  return false;
}

// Takes calls only from the object's owner. A to-server call runs at once; a to-all call passes
// the argument check and the ServerAcceptsRelay hook before it is sent on.
void NetGameManager::HandleRemoteCallAtServer(NetMessage& m) {
  NetReader& r = m.reader;
  NetworkIdentity* identity = FindSpawned(r.ReadPackedUInt());
  if (!identity) return;  // gone meanwhile
  NetworkBehaviour* behaviour = ReadBehaviour(r, *identity, "a remote call");
  if (!behaviour) return;
  NetworkBehaviour& b = *behaviour;
  const uint32_t index = r.ReadPackedUInt();
  const RemoteCalls::Entry* entry = b.calls_.At(index);
  if (!entry) throw DecodeError("no remote call " + std::to_string(index));
  if (entry->direction == RemoteCallDirection::ToOwner) throw DecodeError("a to-owner call sent to the server");
  if (identity->owner_ != m.connection) {
    log.Info("remote call " + entry->name + " from connection " + std::to_string(m.connection) +
             " not run: it does not own object " + std::to_string(identity->objectId_));
    return;
  }
  if (entry->direction == RemoteCallDirection::ToServer) {
    entry->invoke(r);
    return;
  }
  // To all clients, from the owner: checked, then relayed.
  {
    // The check and the hook each get a reader of their own, so r still stands at the first
    // argument for the relay and the local run. The check's result is not used; only an exception
    // from it stops the call.
    NetReader check(r.RemainingBytes());
    entry->check(check);
  }
  {
    NetReader args(r.RemainingBytes());
    bool accepted = false;  // a hook that throws drops the call
    Guarded(&b, "ServerAcceptsRelay", [&] { accepted = b.ServerAcceptsRelay(*entry, args); });
    if (!accepted) return;
  }
  std::vector<uint8_t> frame;
  {
    NetWriter& w = Begin(NetMessageIds::kRemoteCall);
    WriteCallHeader(w, b, index);
    w.WriteBytes(r.RemainingBytes());
    // The finished message is copied out of the writer, so the loop below queues the same bytes
    // for each subscriber.
    frame.assign(w.Data(), w.Data() + w.Length());
  }
  // The calling owner is not left out: if it subscribes, its own call comes back and runs there,
  // since RouteCall did not run it.
  for (ConnectionId c : identity->subscribers_) {
    auto it = connections_.find(c);
    if (it == connections_.end()) continue;
    Connection& to = it->second;
    Enqueue(to.outbox, *to.transport, to.peer, entry->delivery, frame);
  }
  if (!clientRunning_) entry->invoke(r);
}

void NetGameManager::HandleRemoteCallAtClient(NetMessage& m) {
  NetReader& r = m.reader;
  NetworkIdentity* identity = FindSpawned(r.ReadPackedUInt());
  // There is no early return for a running server here, unlike the synced values: this is where a
  // host's client runs its calls.
  if (!identity) return;
  NetworkBehaviour* behaviour = ReadBehaviour(r, *identity, "a remote call");
  if (!behaviour) return;
  NetworkBehaviour& b = *behaviour;
  const uint32_t index = r.ReadPackedUInt();
  const RemoteCalls::Entry* entry = b.calls_.At(index);
  if (!entry) throw DecodeError("no remote call " + std::to_string(index));
  if (entry->direction == RemoteCallDirection::ToServer) throw DecodeError("a to-server call sent to a client");
  entry->invoke(r);
}

}  // namespace Engine
