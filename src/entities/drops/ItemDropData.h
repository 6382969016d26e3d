#pragma once

#include <cstdint>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Varkendel {

// What every peer knows of an item drop: whether it lies on a placeholder (a dropped item shown
// with the item's own drop model) and the first item's data id, level and amount.
struct ItemDropData {
  bool putOnPlaceholder = false;
  int32_t dataId = 0;
  int16_t level = 0;
  int16_t amount = 0;

  bool operator==(const ItemDropData&) const = default;
  // One byte for the flag, then the data id, level and amount as packed signed integers.
  void Serialize(Engine::NetWriter& w) const;
  void Deserialize(Engine::NetReader& r);
};

}  // namespace Varkendel
