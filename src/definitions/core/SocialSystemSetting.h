#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "base/utils/GraphCalculator.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "definitions/stats/GameDataHelpers.h"
#include "definitions/stats/ItemAmount.h"
#include "engine/assets/DataAsset.h"

class IPlayerCharacterData;

struct GuildRoleData {
  std::string roleName;
  bool canInvite = false;
  bool canKick = false;
  uint8_t shareExpPercentage = 0;

  template <class V>
  void Fields(V& v) {
    v("roleName", roleName);
    v("canInvite", canInvite);
    v("canKick", canKick);
    v("shareExpPercentage", shareExpPercentage);
  }
};

// Party and guild limits, roles and the guild experience table.
class SocialSystemSetting : public Engine::DataAsset {
 public:
  int32_t maxPartyMember = 8;
  bool partyMemberCanInvite = false;
  bool partyMemberCanKick = false;
  int32_t maxGuildMember = 50;
  int32_t minGuildNameLength = 2;
  int32_t maxGuildNameLength = 16;
  int32_t minGuildRoleNameLength = 2;
  int32_t maxGuildRoleNameLength = 16;
  int32_t maxGuildMessageLength = 140;
  std::vector<GuildRoleData> guildMemberRoles = {
      {"Master", true, true, 0},     {"Member 1", false, false, 0}, {"Member 2", false, false, 0},
      {"Member 3", false, false, 0}, {"Member 4", false, false, 0}, {"Member 5", false, false, 0},
  };
  uint8_t maxShareExpPercentage = 20;
  std::vector<ItemAmount> createGuildRequireItems;
  int32_t createGuildRequiredGold = 1000;
  // Experience a guild needs to leave each level: entry i is for level i + 1.
  std::vector<int32_t> guildExpTree;
  // Editor inputs for filling guildExpTree from a curve; at run time only the table counts.
  int16_t guildMaxLevel = 0;
  Int32GraphCalculator guildExpCalculator;
  bool guildCalculateExp = false;

  int32_t MaxPartyMember() const { return maxPartyMember; }
  bool PartyMemberCanInvite() const { return partyMemberCanInvite; }
  bool PartyMemberCanKick() const { return partyMemberCanKick; }
  int32_t MaxGuildMember() const { return maxGuildMember; }
  int32_t MinGuildNameLength() const { return minGuildNameLength; }
  int32_t MaxGuildNameLength() const { return maxGuildNameLength; }
  int32_t MinGuildRoleNameLength() const { return minGuildRoleNameLength; }
  int32_t MaxGuildRoleNameLength() const { return maxGuildRoleNameLength; }
  int32_t MaxGuildMessageLength() const { return maxGuildMessageLength; }
  const std::vector<GuildRoleData>& GuildMemberRoles() const { return guildMemberRoles; }
  uint8_t MaxShareExpPercentage() const { return maxShareExpPercentage; }
  int32_t CreateGuildRequiredGold() const { return createGuildRequiredGold; }

  // The founding items combined by item (entries without an item skipped); built on first use.
  const ItemDictionary& CacheCreateGuildRequireItems() {
    if (!cacheCreateGuildRequireItemsBuilt_) {
      cacheCreateGuildRequireItemsBuilt_ = true;
      GameDataHelpers::CombineItems(createGuildRequireItems, cacheCreateGuildRequireItems_);
    }
    return cacheCreateGuildRequireItems_;
  }

  // The experience table; with none (an empty one counts as none) the table {0} is stored and
  // returned, under which no guild ever levels.
  std::vector<int32_t>& GuildExpTree() {
    if (guildExpTree.empty()) guildExpTree = {0};
    return guildExpTree;
  }
  // A missing table is ignored.
  void SetGuildExpTree(const std::vector<int32_t>* tree) {
    if (tree) guildExpTree = *tree;
  }

  // Founding a guild: the gameplay rule must find the currency enough (else NotEnoughGold), then
  // every required item must be carried, equipment not counted (else NotEnoughItems).
  bool CanCreateGuild(const IPlayerCharacterData& character) const;
  bool CanCreateGuild(const IPlayerCharacterData& character, GameMessage::Type& message) const;
  // Takes the required items out of the carried items and lets the gameplay rule take the
  // currency. Trusts a passed CanCreateGuild.
  void DecreaseCreateGuildResource(IPlayerCharacterData& character) const;

  int32_t GetNextLevelExp(int16_t level) { return GetNextLevelExp(GuildExpTree(), level); }
  // The experience needed to leave `level`; 0 below level 1 and past the table.
  static int32_t GetNextLevelExp(const std::vector<int32_t>& expTree, int16_t level) {
    if (level < 1 || static_cast<size_t>(level) > expTree.size()) return 0;
    return expTree[static_cast<size_t>(level - 1)];
  }

  // Raises the level while the experience covers the next level's need (a need of 0 or less
  // stops it), one skill point per level. True when at least one level was gained.
  static bool CalculateIncreasedGuildExp(const std::vector<int32_t>& expTree, int16_t level, int32_t exp,
                                         int16_t skillPoint, int16_t& resultLevel, int32_t& resultExp,
                                         int16_t& resultSkillPoint) {
    bool leveled = false;
    int32_t need = GetNextLevelExp(expTree, level);
    while (need > 0 && exp >= need) {
      level = static_cast<int16_t>(level + 1);
      skillPoint = static_cast<int16_t>(skillPoint + 1);
      exp -= need;
      need = GetNextLevelExp(expTree, level);
      leveled = true;
    }
    resultLevel = level;
    resultExp = exp;
    resultSkillPoint = skillPoint;
    return leveled;
  }

  // Adds experience to a guild record (its `level`, `exp` and `skillPoint`) and levels it up in
  // place. The sum stops at the int32 range rather than wrapping into a negative total.
  template <class Guild>
  Guild& IncreaseGuildExp(Guild& guild, int32_t exp) {
    const int64_t sum = static_cast<int64_t>(guild.exp) + exp;
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    const int32_t total = static_cast<int32_t>(sum < lowest ? lowest : (sum > highest ? highest : sum));
    int16_t level = 0;
    int32_t remaining = 0;
    int16_t skillPoint = 0;
    CalculateIncreasedGuildExp(GuildExpTree(), guild.level, total, guild.skillPoint, level, remaining, skillPoint);
    guild.level = level;
    guild.exp = remaining;
    guild.skillPoint = skillPoint;
    return guild;
  }

  template <class V>
  void Fields(V& v) {
    v("maxPartyMember", maxPartyMember);
    v("partyMemberCanInvite", partyMemberCanInvite);
    v("partyMemberCanKick", partyMemberCanKick);
    v("maxGuildMember", maxGuildMember);
    v("minGuildNameLength", minGuildNameLength);
    v("maxGuildNameLength", maxGuildNameLength);
    v("minGuildRoleNameLength", minGuildRoleNameLength);
    v("maxGuildRoleNameLength", maxGuildRoleNameLength);
    v("maxGuildMessageLength", maxGuildMessageLength);
    v("guildMemberRoles", guildMemberRoles);
    v("maxShareExpPercentage", maxShareExpPercentage);
    v("createGuildRequireItems", createGuildRequireItems);
    v("createGuildRequiredGold", createGuildRequiredGold);
    v("guildExpTree", guildExpTree);
    v("guildMaxLevel", guildMaxLevel);
    v("guildExpCalculator", guildExpCalculator);
    v("guildCalculateExp", guildCalculateExp);
  }

 private:
  ItemDictionary cacheCreateGuildRequireItems_;
  bool cacheCreateGuildRequireItemsBuilt_ = false;
};
