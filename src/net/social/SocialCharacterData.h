#pragma once

#include <cstdint>
#include <string>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

class IPlayerCharacterData;

namespace Varkendel {

// One member of a party, a guild, the friend list or a search result.
struct SocialCharacterData {
  std::string id;  // the character id: the member's key in its group
  std::string characterName;
  int32_t dataId = 0;  // the character class
  int16_t level = 0;
  int32_t currentHp = 0;
  int32_t maxHp = 0;
  int32_t currentMp = 0;
  int32_t maxMp = 0;

  // Id, name, data id, level, current HP and MP of a character; the maxima stay 0.
  static SocialCharacterData Create(const IPlayerCharacterData& character);

  // Id, name, data id (int32), level (int16), current and max HP, current and max MP (int32 each).
  void Serialize(Engine::NetWriter& writer) const;
  // Reads into a new value; this one is left as it was when the read fails.
  void Deserialize(Engine::NetReader& reader);
  static SocialCharacterData Read(Engine::NetReader& reader);

  // The shortest form: two empty texts and the numbers.
  static constexpr size_t kMinFormBytes = 4 + 4 + 4 + 2 + 4 * 4;

  bool operator==(const SocialCharacterData&) const = default;
};

}  // namespace Varkendel
