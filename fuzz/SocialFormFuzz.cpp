// The network forms of the social group records: the first byte picks the record (a plain group,
// a party, a guild), the rest is its form. A form that reads must write back to the bytes it was
// read from (as far as the read went) and read again to the same record; one that fails must
// leave the record as it was.

#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "net/social/GuildData.h"
#include "net/social/PartyData.h"

namespace {

std::unique_ptr<Varkendel::SocialGroupData> Make(uint8_t kind) {
  switch (kind % 3) {
    case 0: return std::make_unique<Varkendel::SocialGroupData>(77, "keep");
    case 1: return std::make_unique<Varkendel::PartyData>(77, "keep");
    default: return std::make_unique<Varkendel::GuildData>(77, "Kept", "keep");
  }
}

std::vector<uint8_t> Form(const Varkendel::SocialGroupData& group) {
  Engine::NetWriter w;
  group.Serialize(w);
  return {w.Data(), w.Data() + w.Length()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  if (size < 1) return 0;
  Engine::World world;
  Engine::World::Scope scope(world);
  std::unique_ptr<Varkendel::SocialGroupData> group = Make(data[0]);
  const std::vector<uint8_t> before = Form(*group);
  Engine::NetReader reader(std::span<const uint8_t>(data + 1, size - 1));
  try {
    group->Deserialize(reader);
  } catch (const Engine::DecodeError&) {
    if (Form(*group) != before) std::abort();
    return 0;
  }
  const std::vector<uint8_t> written = Form(*group);
  std::unique_ptr<Varkendel::SocialGroupData> again = Make(data[0]);
  Engine::NetReader second(written);
  again->Deserialize(second);
  if (!second.AtEnd() || Form(*again) != written) std::abort();
  return 0;
}
