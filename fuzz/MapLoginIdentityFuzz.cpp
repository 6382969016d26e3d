// The login identity a player's client sends a map server in its ready message: an identity that
// reads must write back to the same bytes; one that does not fails as a decode error and nothing
// else.

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/messages/MmoLoginIdentity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  const std::span<const uint8_t> bytes(data, size);
  Varkendel::MMO::MapLoginIdentity identity;
  Engine::NetReader reader(bytes);
  try {
    identity.Deserialize(reader);
  } catch (const Engine::DecodeError&) {
    return 0;
  }
  Engine::NetWriter writer;
  identity.Serialize(writer);
  if (!std::equal(bytes.begin(), bytes.end(), writer.Data(), writer.Data() + writer.Length())) std::abort();
  return 0;
}
