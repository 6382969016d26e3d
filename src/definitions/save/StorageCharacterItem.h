#pragma once

#include <memory>
#include <string>

#include "base/records/StorageId.h"
#include "definitions/character/CharacterItem.h"

namespace Engine {
class NetReader;
class NetWriter;
}  // namespace Engine

namespace Varkendel {

// An item kept in a storage, with the storage it is kept in.
class StorageCharacterItem {
 public:
  StorageType storageType = StorageType::None;
  std::string storageOwnerId;
  std::shared_ptr<CharacterItem> characterItem;

  static const StorageCharacterItem& Empty();

  virtual ~StorageCharacterItem() = default;
  // Storage type as one byte, owner id as text, then the item in its owner network form.
  virtual void Serialize(Engine::NetWriter& writer) const;
  virtual void Deserialize(Engine::NetReader& reader);
};

}  // namespace Varkendel
