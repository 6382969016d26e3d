#pragma once

#include "definitions/save/StorageCharacterItem.h"
#include "definitions/save/StorageSaveData.h"
#include "engine/storage/SaveAdapters.h"

namespace Varkendel {

// One storage entry, its item's fields stored flat: "storageType", "storageId", "id", "dataId",
// "level", "amount", "durability", "exp", "lockRemainsDuration", "ammo", "sockets". Optional on
// reading: "id" (a new random id when missing or empty) and "sockets". The equip slot is not
// stored (a stored item comes back with slot 0).
class StorageCharacterItemSerializationSurrogate final : public Engine::SaveAdapter<StorageCharacterItem> {
 public:
  void GetObjectData(const StorageCharacterItem& record, Engine::SaveRecord& values) const override;
  void SetObjectData(StorageCharacterItem& record, const Engine::SaveRecord& values) const override;
};

// The list "storageItems".
class StorageSaveDataSerializationSurrogate final : public Engine::SaveAdapter<StorageSaveData> {
 public:
  void GetObjectData(const StorageSaveData& record, Engine::SaveRecord& values) const override;
  void SetObjectData(StorageSaveData& record, const Engine::SaveRecord& values) const override;
};

// The storage file's adapter set: value types, then the two adapters above.
void AddStorageSaveSurrogates(Engine::SaveAdapters& adapters);

}  // namespace Varkendel
