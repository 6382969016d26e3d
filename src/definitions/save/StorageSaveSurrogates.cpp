/*
 * Converts storage entries and the list holding them to and from save records. The list adapter
 * passes each entry to the entry adapter through the record's adapter set, so both must be
 * registered on a serializer before it saves or loads. Key names and number widths must match
 * between the writing and reading methods, or existing files stop loading.
 */
#include "definitions/save/StorageSaveSurrogates.h"

#include <memory>

#include "base/utils/GenericUtils.h"
#include "definitions/save/SerializationInfoExtension.h"
#include "definitions/save/ValueTypeSurrogates.h"

namespace Varkendel {

void StorageCharacterItemSerializationSurrogate::GetObjectData(const StorageCharacterItem& r,
                                                               Engine::SaveRecord& v) const {
  // An entry without an item is written with the empty item's fields, so it comes back holding an
  // item object, not null.
  const CharacterItem& item = r.characterItem ? *r.characterItem : CharacterItem::Empty();
  v.AddByte("storageType", static_cast<uint8_t>(r.storageType));
  v.AddText("storageId", r.storageOwnerId);
  v.AddText("id", item.id);
  v.AddInt32("dataId", item.dataId);
  v.AddInt16("level", item.level);
  v.AddInt16("amount", item.amount);
  v.AddFloat("durability", item.durability);
  v.AddInt32("exp", item.exp);
  v.AddFloat("lockRemainsDuration", item.lockRemainsDuration);
  v.AddInt16("ammo", item.ammo);
  v.AddValue("sockets", item.sockets);
}

void StorageCharacterItemSerializationSurrogate::SetObjectData(StorageCharacterItem& r,
                                                               const Engine::SaveRecord& v) const {
  r.storageType = static_cast<StorageType>(v.GetByte("storageType"));
  r.storageOwnerId = v.GetValue<std::string>("storageId");
  auto item = std::make_shared<CharacterItem>();
  item->dataId = v.GetInt32("dataId");
  item->level = v.GetInt16("level");
  item->amount = v.GetInt16("amount");
  item->durability = v.GetFloat("durability");
  item->exp = v.GetInt32("exp");
  item->lockRemainsDuration = v.GetFloat("lockRemainsDuration");
  item->ammo = v.GetInt16("ammo");
  // Covers a record with no "id" key; the check further down covers an id stored as empty text.
  // Either way the item ends up with an id of its own.
  if (!v.TryGetValue("id", item->id)) item->id = GenericUtils::GetUniqueId();
  std::vector<int32_t> sockets;
  if (v.TryGetValue("sockets", sockets)) item->sockets = std::move(sockets);
  if (item->id.empty()) item->id = GenericUtils::GetUniqueId();
  r.characterItem = std::move(item);
}

void StorageSaveDataSerializationSurrogate::GetObjectData(const StorageSaveData& r, Engine::SaveRecord& v) const {
  // Two entries give "storageItems_Count" = 2, "storageItems_[0]" and "storageItems_[1]".
  SerializationInfoExtension::AddListValue(v, "storageItems", r.storageItems);
}

void StorageSaveDataSerializationSurrogate::SetObjectData(StorageSaveData& r, const Engine::SaveRecord& v) const {
  // The list is built in full before it is assigned, so an entry that fails to read leaves
  // `r.storageItems` unchanged.
  r.storageItems = SerializationInfoExtension::GetListValue<StorageCharacterItem>(v, "storageItems");
}

void AddStorageSaveSurrogates(Engine::SaveAdapters& adapters) {
  SurrogateSelectorExtension::AddAllValueTypeSurrogates(adapters);
  adapters.Add<StorageCharacterItem>(std::make_shared<const StorageCharacterItemSerializationSurrogate>());
  adapters.Add<StorageSaveData>(std::make_shared<const StorageSaveDataSerializationSurrogate>());
}

}  // namespace Varkendel
