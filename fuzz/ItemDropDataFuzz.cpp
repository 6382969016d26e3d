// The synced record of an item drop as a client reads it from the server: the flag byte and the
// packed data id, level and amount. What decodes must encode back to a record that decodes the same.

#include <cstdlib>
#include <span>

#include "FuzzSupport.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "entities/drops/ItemDropData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  Varkendel::ItemDropData decoded;
  try {
    Engine::NetReader r(std::span<const uint8_t>(data, size));
    decoded.Deserialize(r);
  } catch (const Engine::DecodeError&) {
    return 0;
  }
  Engine::NetWriter w;
  decoded.Serialize(w);
  Engine::NetReader again(w.Bytes());
  Varkendel::ItemDropData twice;
  twice.Deserialize(again);
  if (!(twice == decoded)) std::abort();
  return 0;
}
