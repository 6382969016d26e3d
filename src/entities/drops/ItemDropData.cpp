/*
 * Writes and reads a drop's synced fields; both methods must keep the same order and packing,
 * because only bare values are written.
 */
#include "entities/drops/ItemDropData.h"

namespace Varkendel {

void ItemDropData::Serialize(Engine::NetWriter& w) const {
  w.WriteBool(putOnPlaceholder);
  w.WritePackedInt(dataId);
  w.WritePackedShort(level);
  w.WritePackedShort(amount);
}

void ItemDropData::Deserialize(Engine::NetReader& r) {
  putOnPlaceholder = r.ReadBool();
  dataId = r.ReadPackedInt();
  level = r.ReadPackedShort();
  amount = r.ReadPackedShort();
}

}  // namespace Varkendel
