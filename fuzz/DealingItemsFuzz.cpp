// A trade's offers as an owner reads them from the server: the count, then per entry the slot
// and the item's network form. What decodes must encode back to offers that decode the same.

#include <cstdlib>
#include <span>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "entities/player/DealingCharacterItems.h"

namespace {
struct ItemWorld {
  Engine::World world;
  Engine::World::Scope scope{world};
  ItemWorld() {
    Fuzz::QuietLog();
    Fuzz::RegisterFuzzItems();
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ItemWorld items;
  Varkendel::DealingCharacterItems decoded;
  try {
    Engine::NetReader r(std::span<const uint8_t>(data, size));
    decoded.Deserialize(r);
  } catch (const Engine::DecodeError&) {
    return 0;
  }
  Engine::NetWriter w;
  decoded.Serialize(w);
  Engine::NetReader again(w.Bytes());
  Varkendel::DealingCharacterItems twice;
  twice.Deserialize(again);
  if (!again.AtEnd() || !(twice == decoded)) std::abort();
  return 0;
}
