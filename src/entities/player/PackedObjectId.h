#pragma once

#include <cstdint>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Varkendel {

// An object id a remote call sends in the variable-length unsigned form.
struct PackedObjectId {
  uint32_t value = 0;

  void Serialize(Engine::NetWriter& w) const { w.WritePackedUInt(value); }
  void Deserialize(Engine::NetReader& r) { value = r.ReadPackedUInt(); }
};

}  // namespace Varkendel
