#pragma once

#include "definitions/character/net/CharacterNetSerializers.h"
#include "engine/net/SyncField.h"
#include "engine/net/SyncList.h"

// Replicated items and weapon sets. Each operation is written once per receiving connection:
// only the connection that owns the entity gets item ids, lock timers, durability and item
// experience; every other one gets data id, level, amount, slot and, where the item has them,
// ammunition and sockets. The reader takes the owner flag from the bytes.

class SyncListCharacterItem : public Engine::SyncList<CharacterItemPtr> {
 public:
  explicit SyncListCharacterItem(Engine::NetworkBehaviour* owner) : SyncList(owner) { perReceiverWrite = true; }
};

class SyncListEquipWeapons : public Engine::SyncList<EquipWeaponsPtr> {
 public:
  explicit SyncListEquipWeapons(Engine::NetworkBehaviour* owner) : SyncList(owner) { perReceiverWrite = true; }
};

// One replicated weapon set. Every assignment counts as a change and is sent, because a set is
// changed inside (its hands) without being replaced.
class SyncFieldEquipWeapons : public Engine::SyncField<EquipWeaponsPtr> {
 public:
  explicit SyncFieldEquipWeapons(Engine::NetworkBehaviour* owner) : SyncField(owner) {
    perReceiverWrite = true;
    equals = [](const EquipWeaponsPtr&, const EquipWeaponsPtr&) { return false; };
  }
  using SyncField::operator=;
};
