/*
 * Holds the tunable rules for parties and guilds as one data asset, with in-class defaults that
 * apply until a visitor passed to Fields overwrites them. Fields copies nothing and checks
 * nothing, so pairs such as the minimum and maximum name lengths must already agree in the data.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/stats/ItemAmount.h"
#include "engine/assets/DataAsset.h"

// The default role list fills this struct by position, so reordering its members changes what
// those braces mean.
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
  // Index 0 is the one default role that may invite and kick; the five after it have neither
  // right. The last number in each row is shareExpPercentage, 0 throughout, which is within the
  // default maximum of 20.
  std::vector<GuildRoleData> guildMemberRoles = {
      {"Master", true, true, 0},    {"Member 1", false, false, 0}, {"Member 2", false, false, 0},
      {"Member 3", false, false, 0}, {"Member 4", false, false, 0}, {"Member 5", false, false, 0},
  };
  uint8_t maxShareExpPercentage = 20;
  std::vector<ItemAmount> createGuildRequireItems;
  int32_t createGuildRequiredGold = 1000;
  // Empty by default, so code that indexes it must check the size first.
  std::vector<int32_t> guildExpTree;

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
  }
};
