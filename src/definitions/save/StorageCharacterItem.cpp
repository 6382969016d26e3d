/*
 * Sends one stored item over the network and reads it back in the same order: storage type, owner
 * id, item.
 */
#include "definitions/save/StorageCharacterItem.h"

#include "definitions/character/net/CharacterNetForm.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Varkendel {

const StorageCharacterItem& StorageCharacterItem::Empty() {
  static const StorageCharacterItem empty;
  return empty;
}

void StorageCharacterItem::Serialize(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(storageType));
  writer.WriteString(storageOwnerId);
  // A null item is sent as the empty item, so the reader finds an item form in either case.
  CharacterNetForm::Write(writer, characterItem ? *characterItem : CharacterItem::Empty());
}

void StorageCharacterItem::Deserialize(Engine::NetReader& reader) {
  const auto type = static_cast<StorageType>(reader.ReadByte());
  std::string owner = reader.ReadString();
  auto item = std::make_shared<CharacterItem>();
  CharacterNetForm::Read(reader, *item);
  // Members change only after all three reads are done; a read that throws leaves the old entry
  // whole.
  storageType = type;
  storageOwnerId = std::move(owner);
  characterItem = std::move(item);
}

}  // namespace Varkendel
