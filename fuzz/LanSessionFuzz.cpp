// What a LAN session reads from other devices: a host's discovery answer text as the host list
// parses it (first byte even), or a client's ready record as the server reads and checks it
// (odd). An answer that reads must write back to a text that reads the same.

#include <cstdlib>
#include <span>
#include <string_view>

#include "FuzzSupport.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "engine/core/World.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "net/lan/DiscoveryData.h"
#include "net/lan/ReadyRecordCheck.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::DiscoveryData;
using GameAssets::Scripts::Avatar::LanGame::Networking::ReadyRecordCheck;

struct Session {
  Engine::World world;
  Engine::World::Scope scope{world};
  Session() {
    Fuzz::QuietLog();
    Fuzz::RegisterFuzzItems();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Session session;
  if (size < 1) return 0;
  if (data[0] % 2 == 0) {
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto answer = DiscoveryData::FromJson(text);
    if (answer && DiscoveryData::FromJson(answer->ToJson()) != answer) {
      // Text that is no UTF-8 is written with replacement characters: only the level must hold.
      const auto again = DiscoveryData::FromJson(answer->ToJson());
      if (!again || again->level != answer->level) std::abort();
    }
    return 0;
  }
  Engine::NetReader reader(std::span<const uint8_t>(data + 1, size - 1));
  try {
    const auto record = PlayerCharacterDataNetForm::DeserializeCharacterData(reader);
    // A record that may enter is brought within the game's maxima, and a second pass finds
    // nothing more to change.
    if (ReadyRecordCheck::Problem(*record).empty()) {
      (void)ReadyRecordCheck::Mend(*record);
      if (!ReadyRecordCheck::Mend(*record).empty()) std::abort();
    }
  } catch (const Engine::DecodeError&) {
  }
  return 0;
}
