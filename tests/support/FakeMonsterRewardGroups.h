#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "entities/monster/IMonsterRewardGroups.h"
#include "entities/player/BasePlayerCharacterEntity.h"

namespace TestSupport {

// Stands in for the network manager's parties and guilds in a monster's reward split: parties and
// guild shares set by the test, guild experience recorded. It registers as its world's groups
// while it lives.
class FakeMonsterRewardGroups : public Varkendel::IMonsterRewardGroups {
 public:
  std::map<int32_t, Party> parties;
  // Per guild id, the share of experience (percent) of every member.
  std::map<int32_t, uint8_t> guildShares;
  std::vector<std::pair<std::string, int32_t>> guildExp;  // character id, experience

  explicit FakeMonsterRewardGroups(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IMonsterRewardGroups>(this);
  }
  ~FakeMonsterRewardGroups() override { world_.UnregisterSingle<Varkendel::IMonsterRewardGroups>(this); }
  FakeMonsterRewardGroups(const FakeMonsterRewardGroups&) = delete;
  FakeMonsterRewardGroups& operator=(const FakeMonsterRewardGroups&) = delete;

  bool TryGetParty(int32_t partyId, Party& party) override {
    const auto it = parties.find(partyId);
    if (it == parties.end()) return false;
    party = it->second;
    return true;
  }
  bool TryGetGuildShare(int32_t guildId, const std::string&, uint8_t& percentage) override {
    const auto it = guildShares.find(guildId);
    if (it == guildShares.end()) return false;
    percentage = it->second;
    return true;
  }
  void IncreaseGuildExp(Varkendel::BasePlayerCharacterEntity& player, int32_t exp) override {
    guildExp.emplace_back(player.Id(), exp);
  }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
