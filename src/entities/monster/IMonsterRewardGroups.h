#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Varkendel {

class BasePlayerCharacterEntity;

// What a monster's kill reward split asks of the game's network manager: a player's party and
// its sharing, a guild member's share of experience, and the guild's experience. The game's
// network manager answers through MonsterRewardGroups::Of; a test registers its own as the
// world's single instance of this interface.
class IMonsterRewardGroups {
 public:
  struct Party {
    bool shareExp = false;
    bool shareItem = false;
    // Every member, online or not.
    int32_t memberCount = 0;
    // The members online as player entities, in the party's member order.
    std::vector<BasePlayerCharacterEntity*> onlineMembers;
  };

  virtual ~IMonsterRewardGroups() = default;
  // False when no such party is known.
  virtual bool TryGetParty(int32_t partyId, Party& party) = 0;
  // The member's share of experience in percent; false when no such guild is known.
  virtual bool TryGetGuildShare(int32_t guildId, const std::string& characterId, uint8_t& percentage) = 0;
  virtual void IncreaseGuildExp(BasePlayerCharacterEntity& player, int32_t exp) = 0;
};

class MonsterRewardGroups {
 public:
  // The world's registered groups, else the game's network manager; null when neither exists.
  static IMonsterRewardGroups* Of(Engine::World& world);
};

}  // namespace Varkendel
