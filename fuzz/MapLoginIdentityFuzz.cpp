// The login identity a player's client sends a map server in its ready message: an identity that
// reads keeps within its caps and writes back to bytes of the same length that read again to the
// same identity and write the same; one that does not fails as a decode error and nothing else.
// The bytes themselves come back only when all three strings are set: the wire reads any count
// below zero as the empty text, which writes back as a count of zero.

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/messages/MmoLoginIdentity.h"

namespace {

using Varkendel::MMO::MapLoginIdentity;

std::vector<uint8_t> Written(const MapLoginIdentity& identity) {
  Engine::NetWriter writer;
  identity.Serialize(writer);
  return {writer.Data(), writer.Data() + writer.Length()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  const std::span<const uint8_t> bytes(data, size);
  MapLoginIdentity identity;
  Engine::NetReader reader(bytes);
  try {
    identity.Deserialize(reader);
  } catch (const Engine::DecodeError&) {
    return 0;
  }
  if (identity.userId.size() > MapLoginIdentity::kMaxUserIdBytes ||
      identity.accessToken.size() > MapLoginIdentity::kMaxAccessTokenBytes ||
      identity.characterId.size() > MapLoginIdentity::kMaxCharacterIdBytes)
    std::abort();
  const std::vector<uint8_t> written = Written(identity);
  if (written.size() != bytes.size()) std::abort();
  if (identity.IsComplete() && !std::equal(bytes.begin(), bytes.end(), written.begin())) std::abort();
  MapLoginIdentity again;
  Engine::NetReader rereader(written);
  again.Deserialize(rereader);
  if (!(again == identity) || Written(again) != written) std::abort();
  return 0;
}
