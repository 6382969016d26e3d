#pragma once

#include <cstdint>
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Varkendel {

// One offer of a trade: the carried-items slot it comes from and a copy of that slot's item,
// taken when the offer was made, with the offered amount.
struct DealingCharacterItem {
  int32_t nonEquipIndex = 0;
  CharacterItemPtr characterItem;
};

// One side's offers in a trade, with the network form the owner calls carry: an int32 count,
// then per entry the int32 slot and the item's network form. Reading clears the list first and
// makes a new item per entry; a short or oversized form raises Engine::DecodeError.
class DealingCharacterItems {
 public:
  std::vector<DealingCharacterItem> items;

  void Serialize(Engine::NetWriter& w) const;
  void Deserialize(Engine::NetReader& r);

  bool operator==(const DealingCharacterItems& other) const;
};

}  // namespace Varkendel
